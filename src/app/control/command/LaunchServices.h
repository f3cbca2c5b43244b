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
    // only web addresses, the schemes of appSchemes(model) and `ownSchemes`, the schemes of the
    // addresses the one caller opens on behalf of a content that names its own app ("vindelcm" of
    // "vindelcm://abrir"). Anything else throws the "LinkRefused" error, which shows the pupil its
    // alert, and never reaches openUrl. False when the opener could not open it.
    static bool openLink(std::string_view url, const model::Model* model = nullptr,
                         const std::vector<std::string>& ownSchemes = {});
    // Throws the "LinkRefused" error when openLink would refuse the URL.
    static void checkLink(std::string_view url, const model::Model* model = nullptr,
                          const std::vector<std::string>& ownSchemes = {});
    // The schemes the catalogue's external apps are opened by on this device: each app's launch
    // scheme ("vindellumet" of "vindellumet://") and, on Android and iOS, the scheme of the store
    // page that device opens when the app is missing ("market" of `androidDownload` on Android,
    // "itms-apps" of `iosDownload` on iOS). None without a model.
    static std::vector<std::string> appSchemes(const model::Model* model);
    // The schemes of these addresses, once each; web addresses, empty texts and texts without a
    // scheme give none.
    static std::vector<std::string> schemesOf(const std::vector<std::string>& urls);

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
