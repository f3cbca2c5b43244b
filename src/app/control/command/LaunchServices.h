#pragma once
// The rules for opening a URL outside the app: which schemes may go, and the opening itself
// through the device's opener (control::util::DeviceServices, the bean that also answers the
// Android install check by path, native processes and whether the HTML view can show PDF).

#include <string>
#include <string_view>
#include <vector>

namespace vindel::model {
class Model;
}
namespace vindel::control::util { struct DeviceServices; }

namespace vindel::control::command {

struct LaunchServices {
    // Opens a URL outside the app (web page, store page, an external app's scheme, intent text):
    // only web addresses, the schemes of appSchemes(model) and `ownSchemes`, the schemes of the
    // addresses the one caller opens on behalf of a content that names its own app ("vindelcm" of
    // "vindelcm://abrir"). Anything else throws the "LinkRefused" error, which shows the pupil its
    // alert, and never reaches the opener. False when the opener could not open it.
    static bool openLink(const util::DeviceServices& devices, std::string_view url, const model::Model* model = nullptr,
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
};

}  // namespace vindel::control::command
