/*
 * Checks that detect() fills in plausible values on the Linux machine running the tests, and that
 * hasTracer finds a nonzero TracerPid in the text handed to it.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Capabilities.h"

using namespace vindel::platform::runtime;

TEST(Capabilities, DescribesThisLinuxMachine) {
    Capabilities c = Capabilities::detect();
    EXPECT_EQ(c.version.substr(0, 4), "LNX ");
    EXPECT_EQ(c.version, "LNX 1,0,0,0");
    EXPECT_EQ(c.os.substr(0, 6), "Linux ");
    EXPECT_EQ(c.os.find('-'), std::string::npos) << c.os;
    EXPECT_FALSE(c.cpuArchitecture.empty());
    EXPECT_GT(c.screenDpi, 0);
    EXPECT_GT(c.screenResolutionX, 0);
    EXPECT_GT(c.screenResolutionY, 0);
    EXPECT_TRUE(c.touchscreenType == "none" || c.touchscreenType == "finger") << c.touchscreenType;
    EXPECT_FALSE(c.engineName.empty());
}

TEST(Capabilities, TracerPidMarksADebugger) {
    EXPECT_FALSE(Capabilities::hasTracer("Name:\ttest\nTracerPid:\t0\nUid:\t0\n"));
    EXPECT_TRUE(Capabilities::hasTracer("Name:\ttest\nTracerPid:\t4711\nUid:\t0\n"));
    // The field counts even with no line before it and no newline after it; text without it means
    // no tracer.
    EXPECT_TRUE(Capabilities::hasTracer("TracerPid:\t12"));
    EXPECT_FALSE(Capabilities::hasTracer("Name:\ttest\n"));
}
