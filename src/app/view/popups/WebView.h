#pragma once
// The web-view control the popups place over the display: the runtime's native web view (through
// the app's QuestionWebView wrapper), laid over the control's rectangle in native stage pixels and
// shown once the page has loaded while the control is on the stage. It follows the control every
// frame (the popup box animates in), and leaves the screen with it.
//
// Events: "complete" (the page loaded) and "error" (it did not; data: the reason as text). Without
// a native stage (QuestionWebView::STAGE) a load reports an error on the next loop turn.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::brevio::controls { class QuestionWebView; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::view::popups {

class WebView : public platform::controls::Control {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";

    // When set, answers loadURL() in place of the native view (through view.reportComplete() /
    // view.reportError()). Static: the view is made inside the credits popup, which only tests
    // open, and no container or maker reaches it.
    static std::function<void(WebView& view, const std::string& url)> loader;

    // The native view and its reports run on `loop`.
    explicit WebView(platform::runtime::EventLoop* loop);
    ~WebView() override;

    void loadURL(std::string url);
    const std::string& location() const { return location_; }
    int loadCount() const { return loads_; }
    void reportComplete();
    void reportError(const std::string& reason);

    // The native view's rectangle in stage pixels; empty = not shown.
    const platform::display::Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(platform::display::Rectangle r) { viewPort_ = r; }

    brevio::controls::QuestionWebView* nativeView() const { return native_.get(); }
    bool isShowingPage() const;
    // Takes the page off the screen for good (it stays loaded): the native view cannot follow a
    // closing animation.
    void hidePage();
    void dispose() override;

protected:
    void draw() override;

private:
    void openNative();
    void place();
    void showIfReady();
    void releaseNative();

    platform::runtime::EventLoop* loop_;
    std::string location_;
    int loads_ = 0;
    bool loaded_ = false, onStage_ = false, hidden_ = false;
    platform::display::Rectangle viewPort_;
    std::unique_ptr<brevio::controls::QuestionWebView> native_;
    std::vector<platform::events::Subscription> nativeSubs_;
    platform::events::Subscription addedSub_, removedSub_, frameSub_;
};

}  // namespace vindel::view::popups
