// SPDX-License-Identifier: GPL-3.0-or-later
#include "wholefile.h"

#include "printable.h"
#include "runerror.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace clubdraw {

void writeWholeFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    // The && chain stops at the first failed step, so nothing is written if open fails. The flush
    // is checked because a short write can fail only there.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
    // Read before commit() or cancelWriting(), which may clear it.
    QString why = file.errorString();
    if (written) {
        if (file.commit())
            return;
        // A failed commit's own reason replaces the earlier text.
        why = file.errorString();
    } else {
        // Dropping the temporary file leaves the file at `path` as it was.
        file.cancelWriting();
    }
    throw RunError(
        RunError::FileUnreadable,
        QCoreApplication::translate("WholeFile", "Cannot write %1: %2").arg(shownPath(path), why));
}

} // namespace clubdraw
