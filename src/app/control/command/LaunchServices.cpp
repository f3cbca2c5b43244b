#include "app/control/command/LaunchServices.h"

#include <algorithm>

#include "app/brevio/utils/Information.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/model/Model.h"
#include "app/model/apps/ExternalApp.h"
#include "app/control/util/DeviceServices.h"
#include "platform/runtime/UrlOpener.h"

namespace vindel::control::command {

using platform::runtime::UrlOpener;

std::vector<std::string> LaunchServices::schemesOf(const std::vector<std::string>& urls) {
    std::vector<std::string> schemes;
    for (const auto& url : urls) {
        auto scheme = UrlOpener::schemeOf(url);
        // A web address goes by the web rule (a host is required), whoever names it.
        if (scheme.empty() || scheme == "http" || scheme == "https") continue;
        if (std::find(schemes.begin(), schemes.end(), scheme) == schemes.end()) schemes.push_back(std::move(scheme));
    }
    return schemes;
}

std::vector<std::string> LaunchServices::appSchemes(const model::Model* model) {
    std::vector<std::string> urls;
    if (!model || !model->apps) return {};
    // A store page is opened only by the device whose store it is.
    const bool android = brevio::utils::Information::isAndroid();
    const bool ios = brevio::utils::Information::isIOS();
    for (const auto& [id, entry] : *model->apps)
        if (auto app = std::dynamic_pointer_cast<view::apps::ExternalApp>(entry)) {
            urls.push_back(app->scheme);
            if (android) urls.push_back(app->androidDownload);
            if (ios) urls.push_back(app->iosDownload);
        }
    return schemesOf(urls);
}

namespace {
std::vector<std::string> joined(std::vector<std::string> schemes, const std::vector<std::string>& more) {
    schemes.insert(schemes.end(), more.begin(), more.end());
    return schemes;
}
}  // namespace

void LaunchServices::checkLink(std::string_view url, const model::Model* model,
                               const std::vector<std::string>& ownSchemes) {
    if (UrlOpener(std::string(UrlOpener::DEFAULT_PROGRAM), joined(appSchemes(model), ownSchemes)).allows(url)) return;
    // Only the scheme goes into the message: a launch URL carries the session's tokens.
    throw error::VDLError("[LaunchServices.openLink] Endereço recusado, do esquema '" + UrlOpener::schemeOf(url) + "'.",
                          std::string(error::ErrorCodes::LINK_REFUSED));
}

bool LaunchServices::openLink(const util::DeviceServices& devices, std::string_view url, const model::Model* model,
                              const std::vector<std::string>& ownSchemes) {
    checkLink(url, model, ownSchemes);
    return devices.openUrl && devices.openUrl(url, joined(appSchemes(model), ownSchemes));
}

}  // namespace vindel::control::command
