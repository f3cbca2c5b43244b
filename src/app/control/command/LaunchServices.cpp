#include "app/control/command/LaunchServices.h"

#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/NativeProcess.h"
#include "platform/runtime/UrlOpener.h"

namespace vindel::control::command {

std::function<bool(std::string_view)> LaunchServices::openUrl;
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

void LaunchServices::reset() {
    (void)kDefaults;
    openUrl = [](std::string_view url) { return platform::runtime::UrlOpener().open(url).ok(); };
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
