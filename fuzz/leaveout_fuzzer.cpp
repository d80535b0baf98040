// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the reader of the list of clubs left out; aborts when
// an invariant breaks.
#include "fuzzsupport.h"

#include "core/leaveoutlist.h"
#include "core/runerror.h"

#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace clubdraw;
using fuzzing::check;

namespace {

const QString source = QStringLiteral("/fuzz/left-out.txt");

std::optional<LeaveOutList> parse(QByteArrayView bytes) {
    try {
        return LeaveOutList::parse(bytes, source);
    } catch (const RunError& error) {
        check(error.number() == RunError::MalformedLine ||
                  error.number() == RunError::QuoteNeverClosed,
              "a bad line is error 59, a quote left open error 62");
        check(error.oneLine().contains(source), "an error names the file");
    } catch (...) {
        check(false, "every failure is a RunError");
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<LeaveOutList> list =
        parse(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!list)
        return 0;
    QSet<ClubIdentity> seen;
    bool quoteInText = false;
    for (const ClubIdentity& identity : list->lines()) {
        // A club of no nation is drawn through its division; a club has a name.
        check(!identity.name.isEmpty(), "no empty club");
        check(!seen.contains(identity), "a club is listed once");
        seen.insert(identity);
        quoteInText = quoteInText || !LeaveOutList::whyNotWritable(identity).isEmpty();
    }
    // The file the window writes reads back as the list it holds; a club no
    // line can hold is refused before it is ever written.
    if (!quoteInText) {
        const std::optional<LeaveOutList> again = parse(QByteArrayView(list->toBytes()));
        check(again.has_value() && *again == *list, "a list written reads back the same");
    }
    return 0;
}
