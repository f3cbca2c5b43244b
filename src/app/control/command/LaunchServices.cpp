#include "app/control/command/LaunchServices.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/NativeProcess.h"
#include "platform/runtime/UrlOpener.h"

namespace vindel::control::command {

std::function<bool(std::string_view)> LaunchServices::openUrl;
std::function<bool(const std::string&)> LaunchServices::fileExists;
std::function<bool()> LaunchServices::supportsNativeProcess;
std::function<bool(const std::filesystem::path&, const std::vector<std::string>&)> LaunchServices::startProcess;
std::function<bool()> LaunchServices::htmlViewShowsPdf;
std::function<std::filesystem::path()> LaunchServices::installDirectory;

namespace {
const bool kDefaults = [] {
    LaunchServices::reset();
    return true;
}();
}  // namespace

void LaunchServices::reset() {
    (void)kDefaults;
    openUrl = [](std::string_view url) { return platform::runtime::UrlOpener().open(url).ok(); };
    fileExists = [](const std::string& path) {
        std::error_code ec;
        return !path.empty() && std::filesystem::exists(path, ec);
    };
    supportsNativeProcess = [] { return true; };
    startProcess = [](const std::filesystem::path& exe, const std::vector<std::string>& args) {
        auto process = platform::runtime::NativeProcess::start(exe, args);
        return process.ok();
    };
    // The desktop HTML view (the web view helper) shows PDF documents.
    htmlViewShowsPdf = [] { return true; };
    installDirectory = [] { return platform::runtime::Files::applicationDirectory(); };
}

}  // namespace vindel::control::command
