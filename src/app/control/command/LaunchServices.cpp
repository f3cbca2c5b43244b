#include "app/control/command/LaunchServices.h"

#include <algorithm>

#include "app/brevio/utils/Information.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/model/Model.h"
#include "app/model/apps/ExternalApp.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/NativeProcess.h"
#include "platform/runtime/UrlOpener.h"

namespace vindel::control::command {

using platform::runtime::UrlOpener;

std::function<bool(std::string_view, const std::vector<std::string>&)> LaunchServices::openUrl;
std::function<bool(const std::string&)> LaunchServices::fileExists;
std::function<bool()> LaunchServices::supportsNativeProcess;
std::function<bool(const std::filesystem::path&, const std::vector<std::string>&, std::function<void()>)>
    LaunchServices::startProcess;
std::function<bool()> LaunchServices::htmlViewShowsPdf;
std::function<std::filesystem::path()> LaunchServices::installDirectory;

namespace {
const bool kDefaults = [] {
    LaunchServices::reset();
    return true;
}();
}  // namespace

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

bool LaunchServices::openLink(std::string_view url, const model::Model* model,
                              const std::vector<std::string>& ownSchemes) {
    checkLink(url, model, ownSchemes);
    return openUrl && openUrl(url, joined(appSchemes(model), ownSchemes));
}

void LaunchServices::reset() {
    (void)kDefaults;
    openUrl = [](std::string_view url, const std::vector<std::string>& schemes) {
        return UrlOpener(std::string(UrlOpener::DEFAULT_PROGRAM), schemes).open(url).ok();
    };
    fileExists = [](const std::string& path) {
        std::error_code ec;
        return !path.empty() && std::filesystem::exists(path, ec);
    };
    supportsNativeProcess = [] { return true; };
    startProcess = [](const std::filesystem::path& exe, const std::vector<std::string>& args,
                      std::function<void()> onExit) {
        auto process = platform::runtime::NativeProcess::start(exe, args);
        if (!process.ok()) return false;
        if (auto* loop = platform::runtime::EventLoop::current(); loop && onExit)
            platform::runtime::NativeProcess::watchExit(std::move(process).value(), *loop,
                                                        [onExit = std::move(onExit)](int) { onExit(); });
        return true;
    };
    // The desktop HTML view (the web view helper) shows PDF documents.
    htmlViewShowsPdf = [] { return true; };
    installDirectory = [] { return platform::runtime::Files::applicationDirectory(); };
}

}  // namespace vindel::control::command
