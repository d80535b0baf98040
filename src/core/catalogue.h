// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cataloguereader.h"
#include "club.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace clubdraw {

// The loaded catalogue: its clubs in file order, unchanged after the load.
struct Catalogue {
    std::vector<Club> clubs;

    int count() const { return static_cast<int>(clubs.size()); }

    // Reads a catalogue from the file's bytes (see CatalogueReader).
    // `source` names the file in error messages. Throws RunError
    // FileEndsInsideRecord or QuoteNeverClosed (62), FlagOutOfRange or
    // TooManyClubs (6).
    static Catalogue parse(QByteArrayView bytes, const QString& source = {});
    // The same for text, read as its UTF-8 bytes.
    static Catalogue parse(const QString& text, const QString& source = {});
};

} // namespace clubdraw
