// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the reader of the list of clubs left out; aborts when
// an invariant breaks.
#include "core/leaveoutlist.h"
#include "core/runerror.h"

#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace clubdraw;

namespace {

void check(bool holds, const char* invariant) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", invariant);
    std::abort();
}

const QString source = QStringLiteral("/fuzz/left-out.txt");

std::optional<LeaveOutList> parse(QByteArrayView bytes) {
    try {
        return LeaveOutList::parse(bytes, source);
    } catch (const RunError& error) {
        check(error.number() == RunError::MalformedLine, "a bad line is error 62");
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
        check(!identity.nation.isEmpty() && !identity.name.isEmpty(), "no empty nation or club");
        check(!seen.contains(identity), "a club is listed once");
        seen.insert(identity);
        quoteInText = quoteInText || identity.nation.contains(u'"') || identity.name.contains(u'"');
    }
    // The file the window writes reads back as the list it holds. A quote
    // inside a text cannot be written in the file's quoting.
    if (!quoteInText) {
        const std::optional<LeaveOutList> again = parse(QByteArrayView(list->toBytes()));
        check(again.has_value() && *again == *list, "a list written reads back the same");
    }
    return 0;
}
