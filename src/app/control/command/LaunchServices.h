#pragma once
// What opening contents and apps needs of the runtime, in one replaceable place: URL navigation, the
// Android install check by path, native processes and whether the HTML view can show PDF. The
// defaults use the desktop runtime; tests replace them.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::control::command {

struct LaunchServices {
    // Opens a URL (scheme, store page, web page, intent text); false when it could not be opened.
    static std::function<bool(std::string_view url)> openUrl;
    // Whether a file-system path exists on the device.
    static std::function<bool(const std::string& path)> fileExists;
    static std::function<bool()> supportsNativeProcess;
    // Starts an executable with text arguments (no shell); false when it could not be started.
    // onExit, when given, runs on the loop once the started process has ended.
    static std::function<bool(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                              std::function<void()> onExit)>
        startProcess;
    static std::function<bool()> htmlViewShowsPdf;
    // The system's own installation directory (external executables are resolved inside it).
    static std::function<std::filesystem::path()> installDirectory;

    static void reset();  // back to the runtime's defaults
};

}  // namespace vindel::control::command
