#pragma once
// What the app asks of the device besides the window and the loop: opening a URL outside the app,
// whether a path exists, starting an outside program, whether the HTML view shows PDF, the install
// directory, the wall clock, the local hour, random numbers and the text editor of the kit. One
// bean: Main registers the system's (system()); a test rig puts its own in the container, where
// the commands, mediators and makers that need one find it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::platform::controls { class TextEditor; }
namespace vindel::platform::ioc { class Container; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::control::util {

struct DeviceServices {
    // The system opener, given the app schemes it may open besides web addresses (the system's
    // checks them again); false when the URL could not be opened.
    using OpenUrl = std::function<bool(std::string_view url, const std::vector<std::string>& appSchemes)>;
    OpenUrl openUrl;
    // Whether a file-system path exists on the device.
    std::function<bool(const std::string& path)> fileExists;
    std::function<bool()> supportsNativeProcess;
    // Starts an executable with text arguments (no shell); false when it could not be started.
    // onExit, when given, runs on the loop once the started process has ended.
    std::function<bool(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                       std::function<void()> onExit)>
        startProcess;
    std::function<bool()> htmlViewShowsPdf;
    // The system's own installation directory (external executables are resolved inside it).
    std::function<std::filesystem::path()> installDirectory;
    // The device's wall clock, ms since the epoch (the login compares it with the server's).
    std::function<double()> wallClockMs;
    // The local hour 0..23 and random(x), uniform in [0, x) (the login background's sky and weather).
    std::function<int()> localHour;
    std::function<double(double x)> random;
    // The kit's default text editor (a NativeTextEditorWithTab).
    std::function<std::unique_ptr<platform::controls::TextEditor>()> textEditor;

    // The system's: the desktop runtime's opener, files and processes; an ended process is told on
    // `loop` (null: never).
    static std::shared_ptr<DeviceServices> system(platform::runtime::EventLoop* loop);
};

// The container's, or the system's on the container's loop when it holds none.
std::shared_ptr<const DeviceServices> devicesOf(platform::ioc::Container& c);

}  // namespace vindel::control::util
