#pragma once
// For a test that needs what a developer's machine may lack (an X server, xdotool, the web view
// helper, a headless renderer): there it skips, saying why; under CI=true the same lack fails the
// test, so that a CI run cannot pass with a tier quietly not run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace vindel::testsupport {

inline bool underCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

}  // namespace vindel::testsupport

// Returns from the calling test (or its SetUp). `why` may be a chain: "no helper at " << path.
#define VINDEL_SKIP_OR_FAIL_UNDER_CI(why)                                              \
    switch (0)                                                                          \
    case 0:                                                                             \
    default:                                                                            \
        if (::vindel::testsupport::underCi())                                           \
            GTEST_FAIL() << why << " (CI=true: a missing tool fails the test)";         \
        else                                                                            \
            GTEST_SKIP() << why
