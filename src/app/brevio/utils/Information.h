#pragma once
// Platform detection. The runtime's platform-and-version text begins with a three-letter code
// ("WIN", "MAC", "AND", "IOS", "LNX"); every predicate reads that code. Tests may override the
// text, the processor architecture and the debugger flag to drive platform-dependent rules.

#include <string>

namespace vindel::brevio::utils {

class Information {
public:
    Information() = delete;

    static bool isWindows();
    static bool isMac();
    static bool isAndroid();
    static bool isIOS();
    static bool isLinux();
    static bool isMobile();   // Android or iOS
    static bool isDesktop();  // not mobile
    static bool is16x9(double width, double height);  // exact: width / 16 * 9 == height
    static bool is4x3(double width, double height);

    // "LNX 6.1" style text of this build's platform, unless overridden.
    static std::string platformText();
    static std::string platformCode();  // first three letters
    // "x86" on Intel processors (32 or 64 bit), else "ARM".
    static std::string cpuArchitecture();
    // A debugging runtime: VINDEL_DEBUGGER=1 in the environment, unless overridden.
    static bool isDebugger();

    // Overrides for tests; resetOverrides() restores the real values.
    static void setPlatformText(std::string text);
    static void setCpuArchitecture(std::string arch);
    static void setDebugger(bool on);
    static void resetOverrides();
};

}  // namespace vindel::brevio::utils
