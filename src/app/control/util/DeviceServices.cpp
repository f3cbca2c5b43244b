#include "app/control/util/DeviceServices.h"

#include <chrono>
#include <ctime>
#include <random>

#include "app/brevio/controls/text/NativeTextEditorWithTab.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/NativeProcess.h"
#include "platform/runtime/UrlOpener.h"

namespace vindel::control::util {

std::shared_ptr<DeviceServices> DeviceServices::system(platform::runtime::EventLoop* loop) {
    using platform::runtime::UrlOpener;
    auto d = std::make_shared<DeviceServices>();
    d->openUrl = [](std::string_view url, const std::vector<std::string>& schemes) {
        return UrlOpener(std::string(UrlOpener::DEFAULT_PROGRAM), schemes).open(url).ok();
    };
    d->fileExists = [](const std::string& path) {
        std::error_code ec;
        return !path.empty() && std::filesystem::exists(path, ec);
    };
    d->supportsNativeProcess = [] { return true; };
    d->startProcess = [loop](const std::filesystem::path& exe, const std::vector<std::string>& args,
                             std::function<void()> onExit) {
        auto process = platform::runtime::NativeProcess::start(exe, args);
        if (!process.ok()) return false;
        if (loop && onExit)
            platform::runtime::NativeProcess::watchExit(std::move(process).value(), *loop,
                                                        [onExit = std::move(onExit)](int) { onExit(); });
        return true;
    };
    // The desktop HTML view (the web view helper) shows PDF documents.
    d->htmlViewShowsPdf = [] { return true; };
    d->installDirectory = [] { return platform::runtime::Files::applicationDirectory(); };
    d->wallClockMs = [] {
        using namespace std::chrono;
        return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    };
    d->localHour = [] {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_hour;
    };
    d->random = [engine = std::make_shared<std::mt19937>(std::random_device{}())](double x) {
        return std::uniform_real_distribution<double>(0, 1)(*engine) * x;
    };
    d->textEditor = [] { return std::make_unique<brevio::controls::text::NativeTextEditorWithTab>(); };
    return d;
}

std::shared_ptr<const DeviceServices> devicesOf(platform::ioc::Container& c) {
    if (auto found = c.find<DeviceServices>()) return found;
    return DeviceServices::system(c.find<platform::runtime::EventLoop>().get());
}

}  // namespace vindel::control::util
