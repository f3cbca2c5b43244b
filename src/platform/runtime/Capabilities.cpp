/*
 * Collects facts about the machine from three places: uname for the system and processor,
 * /proc/self/status for an attached tracer, and SDL for the screen and touch devices. detect()
 * starts from the defaults in the struct and overwrites a screen figure only when its query
 * succeeds with a usable value, so a failed query leaves a sensible number behind.
 */
#include "platform/runtime/Capabilities.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace vindel::platform::runtime {

namespace {

std::string versionText() {
    std::string commas(Capabilities::ENGINE_VERSION);
    std::replace(commas.begin(), commas.end(), '.', ',');
    return std::string(Capabilities::PLATFORM) + " " + commas;
}

std::string architectureOf(std::string_view machine) {
    if (machine == "x86_64" || machine == "amd64") return "x64";
    // Takes i386 to i686: an "i", any one character, then "86".
    if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return "x86";
    if (machine == "aarch64" || machine == "arm64") return "ARM64";
    // Has to follow the arm64 test, which this prefix would also match; "armv7l" ends up here.
    if (machine.substr(0, 3) == "arm") return "ARM";
    return std::string(machine);
}

}  // namespace

bool Capabilities::hasTracer(std::string_view status) {
    constexpr std::string_view key = "TracerPid:";
    for (std::size_t pos = 0; pos < status.size();) {
        std::size_t end = status.find('\n', pos);
        // A last line without a newline runs to the end of the text.
        std::string_view line = status.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (line.substr(0, key.size()) == key) {
            std::string_view value = line.substr(key.size());
            auto first = value.find_first_not_of(" \t");
            // One character is enough, since the kernel writes the pid without leading zeros:
            // "\t0" is no tracer, "\t1234" is one. A blank value counts as none.
            return first != std::string_view::npos && value.substr(first, 1) != "0";
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return false;
}

Capabilities Capabilities::detect() {
    Capabilities c;
    c.version = versionText();

    utsname uts{};
    if (::uname(&uts) == 0) {
        std::string release = uts.release;
        // "6.1.0-13-amd64" becomes "6.1.0"; without a dash find() gives npos and the whole text
        // stays.
        release = release.substr(0, release.find('-'));
        c.os = std::string(uts.sysname) + " " + release;
        c.cpuArchitecture = architectureOf(uts.machine);
    } else {
        c.os = "Linux";
    }

    std::ifstream status("/proc/self/status");
    // If the file cannot be opened the text stays empty and isDebugger comes out false.
    std::stringstream text;
    text << status.rdbuf();
    c.isDebugger = hasTracer(text.str());

    // SDL's display queries need the video subsystem, so its state is tested first. The figures
    // are those of display 0.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumVideoDisplays() > 0) {
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) c.screenDpi = static_cast<int>(std::lround(ddpi));
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            c.screenResolutionX = mode.w;
            c.screenResolutionY = mode.h;
        }
        if (SDL_GetNumTouchDevices() > 0) c.touchscreenType = "finger";
    }
    return c;
}

}  // namespace vindel::platform::runtime
