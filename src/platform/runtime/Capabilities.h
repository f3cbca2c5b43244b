#pragma once
// What the app may ask about the machine it runs on, gathered once by detect().
// Screen figures come from SDL when its video subsystem is up (a Window exists); before that they
// are the desktop defaults below. Nothing here changes after detect(): call it again to refresh.

#include <string>
#include <string_view>

namespace vindel::platform::runtime {

struct Capabilities {
    static constexpr std::string_view PLATFORM = "LNX";
    static constexpr std::string_view ENGINE_NAME = "Vindel Runtime";
    static constexpr std::string_view ENGINE_VERSION = "1.0.0.0";
    static constexpr int DEFAULT_DPI = 96;
    static constexpr int DEFAULT_SCREEN_WIDTH = 1024;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 768;

    std::string version;           // platform and version: "LNX 1,0,0,0"
    std::string os;                // "Linux 6.1.0" (kernel release up to its first '-')
    std::string cpuArchitecture;   // "x64", "x86", "ARM64", "ARM" or uname's machine text
    int screenDpi = DEFAULT_DPI;
    int screenResolutionX = DEFAULT_SCREEN_WIDTH;   // full-screen size in pixels
    int screenResolutionY = DEFAULT_SCREEN_HEIGHT;
    std::string touchscreenType = "none";  // "none" or "finger"
    bool isDebugger = false;       // a debugger (tracer) is attached to the process
    std::string engineName{ENGINE_NAME};
    std::string engineVersion{ENGINE_VERSION};

    static Capabilities detect();

    // TracerPid of a /proc/<pid>/status text is not 0.
    static bool hasTracer(std::string_view procStatus);
};

}  // namespace vindel::platform::runtime
