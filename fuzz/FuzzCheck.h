// FuzzCheck: the one way a fuzz target reports a broken property. It prints
// what broke and aborts, so libFuzzer keeps the input and the corpus replay
// under ctest fails; no recovery, as a sanitizer's finding would not recover.
#pragma once

#include <cstdio>
#include <cstdlib>

#define MG_FUZZ_CHECK(condition, what)                                            \
    do {                                                                          \
        if (!(condition)) {                                                       \
            std::fprintf(stderr, "fuzz: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                         \
        }                                                                         \
    } while (false)
