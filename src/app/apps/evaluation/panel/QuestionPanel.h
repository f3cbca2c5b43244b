#pragma once
// One server question page in a native web view, loaded by URL under a watchdog of three attempts.
//
// Ready: the page's bridge reports DEVICE_READY and the page title does not hold "Erro" (case
// matters). Each failure (time-out, title, native load error other than 3228) takes an attempt
// and gives the same load 15 s more (15, 30, 45 s); the delay never goes back during the panel's
// life. The last failure blanks the panel and raises ERROR_EVENT, or TITLE_ERROR_EVENT when it was
// a title failure, with a QuestionFailure as data. The pupil's pick ("as_select") raises
// ALTERNATIVE_SELECTED_EVENT. showSnapshot() swaps the native view for its picture before stage
// content covers the page, and runs its handler once the picture is up.

#include <memory>
#include <optional>
#include <string>

#include "app/apps/evaluation/panel/IQuestionPanel.h"
#include "app/brevio/core/BrevioControl.h"
#include "platform/display/Image.h"
#include "platform/events/Subscription.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::brevio::controls { class QuestionWebView; }

namespace vindel::apps::evaluation::panel {

// The data of the panel's error events.
struct QuestionFailure {
    std::string kind;  // TIMEOUT_ERROR, ERROTITLE_ERROR, or "WebViewErrorEvent" for a native load error
    int errorID = 0;   // native load errors only
    std::string text;
};

class QuestionPanel : public brevio::core::BrevioControl, public IQuestionPanel {
public:
    static constexpr const char* ALL_LOADED_EVENT = "QuestionPanel.ALL_LOADED_EVENT";
    static constexpr const char* ALTERNATIVE_SELECTED_EVENT = "QuestionPanel.ALTERNATIVE_SELECTED_EVENT";
    static constexpr const char* ERROR_EVENT = "apps.evaluation.ERROR_EVENT";
    static constexpr const char* TITLE_ERROR_EVENT = "apps.evaluation.TITLE_ERROR_EVENT";
    static constexpr const char* REDIRECT_ERROR = "apps.evaluation.REDIRECT_ERROR";
    static constexpr const char* TIMEOUT_ERROR = "QuestionTimeoutError";
    static constexpr const char* ERROTITLE_ERROR = "QuestionTitleError";
    static constexpr const char* INVALIDATION_FLAG_SNAPSHOT = "snapshot";
    static constexpr const char* INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static constexpr int HTTP_REDIRECT_301 = 301;
    static constexpr int HTTP_REDIRECT_307 = 307;
    static constexpr int IGNORED_LOAD_ERROR = 3228;

    static constexpr int LOAD_ATTEMPTS = 3;
    static constexpr int TIMEOUT = 15000;        // ms, first watchdog delay
    static constexpr int TIMEOUT_DELTA = 15000;  // ms, added per failed attempt

    // Its watchdog (and its web view) run on `loop`; none: no watchdog.
    explicit QuestionPanel(platform::runtime::EventLoop* loop);
    ~QuestionPanel() override;

    // ---- Skin --------------------------------------------------------------------------------
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    platform::display::DisplayObject* background() const { return background_; }
    int border = 0;  // px around the page

    // ---- IQuestionPanel ----------------------------------------------------------------------
    void showSnapshot(Handler readyHandler) override;
    void showWebView() override;
    void confirm(bool isCorrect, Handler callback = {}) override;
    void cancel(Handler callback = {}) override;
    void clear() override;
    void setError() override { errorAlertOpen_ = true; }
    void activate() override { invalidate(INVALIDATION_FLAG_APP_ACTIVATE); }
    std::string alternative() const override { return alternative_; }
    std::optional<double> ratioWidth() const override { return ratioWidth_; }
    void setRatioWidth(double v) override { ratioWidth_ = v; }
    std::optional<double> ratioHeight() const override { return ratioHeight_; }
    void setRatioHeight(double v) override { ratioHeight_ = v; }
    std::string data() const override { return data_; }
    void setData(const std::string& value) override;  // always marks the data changed
    platform::controls::Control& asControl() override { return *this; }

    // ---- For owners and tests ----------------------------------------------------------------
    brevio::controls::QuestionWebView* webView() const { return webView_.get(); }
    platform::display::Image* snapshotImage() const { return snapshotImage_; }
    int attemptsLeft() const { return attemptsLeft_; }
    int watchdogDelayMs() const { return delayMs_; }
    bool isWatchdogRunning() const;
    bool isShowingPicture() const { return showingPicture_; }

    void dispose() override;

protected:
    void draw() override;
    virtual int loadAttempts() const { return LOAD_ATTEMPTS; }
    virtual int timeoutDelta() const { return TIMEOUT_DELTA; }
    // Load error ids that take no attempt.
    virtual bool ignoresLoadError(int errorID) const { return errorID == IGNORED_LOAD_ERROR; }
    virtual void load();
    virtual void resize();
    virtual void layout();
    virtual void reset();             // watchdog stopped, attempts back to full
    virtual void retry() {}           // after a failure with attempts left, before the watchdog restarts
    virtual void clearContent() { data_.clear(); }
    void createParts();
    void swap();
    void fail(const QuestionFailure& failure);
    void startWatchdog();
    void stopWatchdog();
    // The content size (w, h) and the content origin, as the draw computed them.
    double contentWidth() const;
    double contentHeight() const;
    bool isDense() const { return ratioWidth_.value_or(1) > 1; }

    std::string data_;
    std::string alternative_;
    std::optional<double> ratioWidth_, ratioHeight_;
    std::unique_ptr<brevio::controls::QuestionWebView> webView_;
    platform::display::Image* snapshotImage_ = nullptr;
    platform::display::DisplayObject* background_ = nullptr;
    bool backgroundAdded_ = false;
    int attemptsLeft_ = 3;
    int delayMs_ = 0;
    bool watchdogCreated_ = false;

private:
    void onDeviceReady();
    void onLoadComplete();
    void onLoadError(platform::events::Event& e);
    void onResponseStatus(platform::events::Event& e);
    void onSnapshotReady();
    bool titleHasError() const;
    void runPending();

    platform::runtime::EventLoop* loop_ = nullptr;
    platform::runtime::TimerId watchdog_ = 0;
    Handler pending_;
    platform::events::Subscription snapshotSub_;
    std::vector<platform::events::Subscription> subs_;
    bool showingPicture_ = false, disposed_ = false, errorAlertOpen_ = false;
};

}  // namespace vindel::apps::evaluation::panel
