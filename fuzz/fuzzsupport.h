// SPDX-License-Identifier: GPL-3.0-or-later
// What every harness shares: how a broken invariant ends the run, and a
// hash so that clubs go in a QSet.
#pragma once

#include "core/club.h"

#include <QHashFunctions>

#include <cstdio>
#include <cstdlib>

namespace clubdraw {

inline size_t qHash(const Club& r, size_t seed = 0) noexcept {
    return qHashMulti(seed, r.nation, r.division, r.divisionSuffix, r.databaseFlag, r.name);
}

namespace fuzzing {

// Aborts, naming the invariant, so the fuzzer keeps the input.
inline void check(bool holds, const char* invariant) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", invariant);
    std::abort();
}

} // namespace fuzzing
} // namespace clubdraw
