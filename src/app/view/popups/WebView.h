#pragma once
// The web-view control the popups place over the display. Until the native web view is wired in,
// it records the address it was asked to show and reports the load's outcome through `loader`,
// which by default reports an error on the next loop turn ("no native web view here").
//
// Events: "complete" (the page loaded) and "error" (it did not; data: the reason as text).

#include <functional>
#include <string>

#include "platform/controls/Control.h"
#include "platform/display/Geometry.h"

namespace vindel::view::popups {

class WebView : public platform::controls::Control {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";

    // Called by loadURL(); answers through view.reportComplete() / view.reportError().
    static std::function<void(WebView& view, const std::string& url)> loader;

    void loadURL(std::string url);
    const std::string& location() const { return location_; }
    int loadCount() const { return loads_; }
    void reportComplete();
    void reportError(const std::string& reason);

    // The native view's rectangle in stage pixels; empty = not shown.
    const platform::display::Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(platform::display::Rectangle r) { viewPort_ = r; }

protected:
    void draw() override;

private:
    std::string location_;
    int loads_ = 0;
    platform::display::Rectangle viewPort_;
};

}  // namespace vindel::view::popups
