/*
 * Reports the platform, the processor and the debugger flag, each from an override when one is set
 * and otherwise from the build or the environment. The platform predicates go through
 * platformCode() to platformText(), so one setPlatformText() call switches them all.
 */
#include "app/brevio/utils/Information.h"

#include <cstdlib>
#include <optional>

namespace vindel::brevio::utils {

namespace {
// An empty optional means "use the real value", which keeps setDebugger(false) distinct from no
// override.
struct Overrides {
    std::optional<std::string> platformText;
    std::optional<std::string> cpuArchitecture;
    std::optional<bool> debugger;
};
// One instance for the whole process: an override stays in force for all callers until
// resetOverrides().
Overrides& overrides() {
    static Overrides o;
    return o;
}

std::string builtInPlatformText() {
#if defined(_WIN32)
    return "WIN";
#elif defined(__ANDROID__)
    return "AND";
#elif defined(__APPLE__)
    return "MAC";
#else
    return "LNX";
#endif
}
}  // namespace

std::string Information::platformText() {
    if (overrides().platformText) return *overrides().platformText;
    return builtInPlatformText() + " 1.0";
}

// A text shorter than three characters is returned whole and then matches no predicate.
std::string Information::platformCode() { return platformText().substr(0, 3); }

std::string Information::cpuArchitecture() {
    if (overrides().cpuArchitecture) return *overrides().cpuArchitecture;
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
    return "x86";
#else
    return "ARM";
#endif
}

bool Information::isDebugger() {
    if (overrides().debugger) return *overrides().debugger;
    const char* env = std::getenv("VINDEL_DEBUGGER");
    // Only the exact text "1" counts; "true" or an empty value means no debugger.
    return env != nullptr && std::string(env) == "1";
}

bool Information::isWindows() { return platformCode() == "WIN"; }
bool Information::isMac() { return platformCode() == "MAC"; }
bool Information::isAndroid() { return platformCode() == "AND"; }
bool Information::isIOS() { return platformCode() == "IOS"; }
bool Information::isLinux() { return platformCode() == "LNX"; }
bool Information::isMobile() { return isAndroid() || isIOS(); }
// An unknown code therefore counts as desktop.
bool Information::isDesktop() { return !isMobile(); }
// 1920 x 1080 passes (120 * 9 = 1080); 1366 x 768 does not (768.375), nor does a portrait 1080 x
// 1920.
bool Information::is16x9(double width, double height) { return width / 16 * 9 == height; }
bool Information::is4x3(double width, double height) { return width / 4 * 3 == height; }

void Information::setPlatformText(std::string text) { overrides().platformText = std::move(text); }
void Information::setCpuArchitecture(std::string arch) { overrides().cpuArchitecture = std::move(arch); }
void Information::setDebugger(bool on) { overrides().debugger = on; }
void Information::resetOverrides() { overrides() = {}; }

}  // namespace vindel::brevio::utils
