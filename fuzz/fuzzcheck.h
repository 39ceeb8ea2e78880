// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_FUZZCHECK_H
#define HXWIDGETS_FUZZCHECK_H

#include <cstdio>
#include <cstdlib>

// An invariant of a fuzz target: on failure print it and abort, which both
// libFuzzer and the corpus replay report as a crash with the input kept.
#define HX_FUZZ_CHECK(cond)                                                                   \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (false)

#endif
