// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace clubdraw {

// Writes `bytes` as the whole file at `path`, or leaves the file as it was:
// through a temporary file beside it, flushed and checked before it takes
// the file's place, since a write that fits the buffer fails only at the
// flush (a full disk). Throws RunError FileUnreadable naming the file.
void writeWholeFile(const QString& path, QByteArrayView bytes);

} // namespace clubdraw
