#pragma once
// One web address in a native web view laid over the panel, under a load watchdog.
//
// The watchdog starts at TIMEOUT and grows by TIMEOUT_MULTIPLIER at each failure that asks the
// user, for the panel's whole life. A failure is a native load error (except 3228), a completed
// page whose title holds "Erro" (case matters), or the watchdog's expiry. The first two failures of
// a load raise ERROR_TIMEOUT_EVENT with a ConfirmEvent whose okHandler waits on and whose
// cancelHandler gives up; the third blanks the view and raises ERROR_EVENT. Once a load failed for
// good or the user gave up, its later notices are ignored until the next load.
//
// The native view lies above the stage: before the panel asks the user (a popup will cover the
// page) and when it closes, a visible page is swapped for its snapshot picture first, and the
// panel goes on in the snapshot-ready callback. The web view stays hidden until show().
//
// activate() must come before the address: a url set while there is no web view is kept, not loaded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/apps/contentviewer/panel/PanelFailure.h"
#include "app/brevio/core/BrevioControl.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/events/Subscription.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::brevio::controls { class QuestionWebView; }

namespace vindel::apps::contentviewer::panel {

class WebPanel : public brevio::core::BrevioControl {
public:
    using Handler = std::function<void()>;

    static constexpr const char* COMPLETE_EVENT = "COMPLETE_EVENT";
    static constexpr const char* ERROR_TIMEOUT_EVENT = "ERROR_TIMEOUT_EVENT";  // data: shared_ptr<ConfirmEvent>
    static constexpr const char* ERROR_EVENT = "ERROR_EVENT";                  // data: PanelFailure
    static constexpr const char* CANCEL_CONFIRM_USER_EVENT = "CANCEL_CONFIRM_USER_EVENT";
    static constexpr const char* TIMEOUT_ERROR = "TIMEOUT_ERROR";
    static constexpr const char* ERROTITLE_ERROR = "ERROTITLE_ERROR";
    static constexpr const char* INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static constexpr int IGNORED_LOAD_ERROR = 3228;
    static constexpr int FINAL_FAILURE = 3;
    static constexpr double CLOSE_DELAY_SECONDS = 0.25;

    static constexpr int TIMEOUT = 20000;             // ms, first watchdog delay
    static constexpr int TIMEOUT_MULTIPLIER = 20000;  // ms added per failure that asks
    static constexpr int LOAD_ATTEMPTS = 0;           // failure count a load starts from

    // Its watchdog (and its web view) run on `loop`; none: no watchdog.
    explicit WebPanel(platform::runtime::EventLoop* loop);
    ~WebPanel() override;

    // ---- Skin --------------------------------------------------------------------------------
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    platform::display::DisplayObject* background() const { return background_; }
    int border = 0;  // px between the background's edge and the page, each side

    // ---- Operations --------------------------------------------------------------------------
    const std::string& url() const { return url_; }
    void setUrl(const std::string& url);  // a different value invalidates "data"
    void activate() { invalidate(INVALIDATION_FLAG_APP_ACTIVATE); }
    void refreshData();
    void show();
    void clear();
    void close(Handler readyHandler);
    void dispose() override;

    // ---- For owners and tests ----------------------------------------------------------------
    bool isCompleted() const { return isCompleted_; }
    brevio::controls::QuestionWebView* webView() const { return webView_.get(); }
    platform::display::Image* snapshotImage() const { return snapshotImage_; }
    int failureCount() const { return failures_; }
    int watchdogDelayMs() const { return delayMs_; }
    bool isWatchdogRunning() const;
    bool isShowingPicture() const { return snapshotImage_ && snapshotImage_->visible(); }

protected:
    void draw() override;

private:
    void activation();
    void resize();
    void layout();
    void reset();
    void startWatchdog();
    void stopWatchdog();
    void onComplete();
    void onNativeError(platform::events::Event& e);
    void fail(const PanelFailure& failure);
    void askUser();
    void onContinue();
    void onGiveUp();
    bool isOver() const { return cancelled_ || failures_ >= FINAL_FAILURE; }
    // Hides a visible page behind its picture, then runs next (at once when nothing shows).
    void swapToPicture(Handler next);
    void swapToPage();
    void showPicture();
    void later(double seconds, Handler fn);

    std::string url_;
    platform::display::DisplayObject* background_ = nullptr;
    platform::display::Image* snapshotImage_ = nullptr;
    std::unique_ptr<brevio::controls::QuestionWebView> webView_;
    std::vector<platform::events::Subscription> subs_;
    platform::events::Subscription snapshotSub_;
    std::vector<Handler> afterPicture_;  // run once the picture being taken stands in for the page
    std::vector<std::shared_ptr<platform::display::DelayedCall>> delayed_;
    platform::runtime::EventLoop* loop_ = nullptr;
    platform::runtime::TimerId watchdog_ = 0;
    bool watchdogMade_ = false;
    int delayMs_ = 0;
    int failures_ = 0;
    bool isCompleted_ = false;
    bool cancelled_ = false;
    bool askingOverPicture_ = false;  // the page was swapped out for the prompt
    bool disposed_ = false;
};

}  // namespace vindel::apps::contentviewer::panel
