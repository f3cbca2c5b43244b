#pragma once
// What opening contents and apps needs of the runtime, in one replaceable place: URL navigation, the
// Android install check by path, native processes and whether the HTML view can show PDF. The
// defaults use the desktop runtime; tests replace them.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::model {
class Model;
}

namespace vindel::control::command {

struct LaunchServices {
    // Opens a URL outside the app (web page, store page, an external app's scheme, intent text):
    // only web addresses and the URL schemes that `model`'s app catalogue names for its external
    // apps (none without a model). Anything else throws the "LinkRefused" error, which shows the
    // pupil its alert, and never reaches openUrl. False when the opener could not open it.
    static bool openLink(std::string_view url, const model::Model* model = nullptr);
    // Throws the "LinkRefused" error when openLink would refuse the URL.
    static void checkLink(std::string_view url, const model::Model* model = nullptr);
    // The schemes of the catalogue's external apps ("vindellumet" of "vindellumet://").
    static std::vector<std::string> appSchemes(const model::Model* model);

    // The system opener, given the app schemes it may open besides web addresses (the default one
    // checks them again); false when the URL could not be opened.
    static std::function<bool(std::string_view url, const std::vector<std::string>& appSchemes)> openUrl;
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
