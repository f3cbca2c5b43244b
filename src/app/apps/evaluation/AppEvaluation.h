#pragma once
// The question session (app 1): the points and progress strip, the question page and the answer
// strip, then the end panel. It never talks to the server: it raises AppEvaluationEvent types on
// itself and the host answers through the public fields and methods below.
//
// "app-activate" and "app-deactivate" count only outside a full redraw, so the first draw and the
// host's retry (a plain invalidate(), which hands the unchanged `data` to the question panel again)
// neither activate nor close the app. Closing is the handshake: deactivate(), then
// CLOSE_READY_EVENT once the live page has been swapped for its snapshot.

#include <cstdint>
#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/events/EventMap.h"
#include "platform/display/Texture.h"

namespace vindel::platform::controls { class ListCollection; }
namespace vindel::platform::skeleton { class SkeletonAnimation; }
namespace vindel::platform::runtime { class EventLoop; }
namespace vindel::apps::evaluation::panel { class IQuestionPanel; }
namespace vindel::control::error { class VDLError; }

namespace vindel::apps::evaluation {

class InteractionPanel;
class ResumePanel;

class AppEvaluation : public brevio::core::BrevioControl {
public:
    static constexpr const char* INVALIDATION_FLAG_APP_URL = "app-url";
    static constexpr const char* INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static constexpr const char* INVALIDATION_FLAG_APP_DEACTIVATE = "app-deactivate";
    static inline const std::string QUESTION_PANEL_NAME = "vindel-apps-evaluation-question_panel";
    static inline const std::string INTERACTION_PANEL_NAME = "vindel-apps-evaluation-interaction_panel";
    static constexpr const char* FEEDBACK_ANIMATION = "anim1";
    static constexpr double FEEDBACK_SCALE = 1.5;
    static constexpr double SLIDE_SECONDS = 0.5;

    // The question panel and the answer times run on `loop` (none: every time reads 0).
    explicit AppEvaluation(platform::runtime::EventLoop* loop);
    ~AppEvaluation() override;

    // ---- Written by the host ------------------------------------------------------------------
    const std::string& data() const { return data_; }
    void setData(std::string url);  // raises "app-url"
    int points() const { return points_; }
    void setPoints(int points);     // a different value raises "data"
    // The progress line, items std::shared_ptr<GraphicItemDataVO>; the last is the current question.
    const std::shared_ptr<platform::controls::ListCollection>& progressData() const { return progressData_; }
    void setProgressData(std::shared_ptr<platform::controls::ListCollection> data);  // always raises "data"
    bool isCorrect = false;
    bool mustShowContent = false;
    double ratioWidth = 1, ratioHeight = 1;  // high-density factors, given to the panel above 1
    bool useTemplates = false;               // before the first draw: the template question panel

    // ---- Read by the host ---------------------------------------------------------------------
    std::int64_t elapsedTime = 0;  // ms from question ready to the confirm tap
    std::string chosenAlternative() const;

    // ---- Skin ---------------------------------------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> bgOption;  // strip background (taken at the first draw)
    platform::display::TexturePtr feedbackTexture;                // right-answer animation: atlas page,
    std::string feedbackXML;                                      // atlas description (text),
    std::string feedbackJSON;                                     // skeleton description (text)

    // ---- Host operations ----------------------------------------------------------------------
    void activate() { invalidate(INVALIDATION_FLAG_APP_ACTIVATE); }
    void deactivate();
    void showQuestion();
    virtual void postConfirm();
    void forceDataInvalid();
    void finalize(bool hasAchievements = false, const std::string& strAchievement = "", bool complete = false);
    void onAppError();
    void showQuestionPanel();  // back from the end panel to a question (nothing calls it)

    // ---- For tests --------------------------------------------------------------------------
    panel::IQuestionPanel* questionPanel() const { return questionPanel_; }
    InteractionPanel* interactionPanel() const { return interactionPanel_; }
    ResumePanel* resumePanel() const { return resumePanel_; }
    platform::display::DisplayObject* optionBackground() const { return bgOption_; }
    platform::skeleton::SkeletonAnimation* feedbackAnimation() const { return feedback_; }

    void dispose() override;

protected:
    void draw() override;
    virtual void requestData();
    void raise(const std::string& type);
    void raise(const std::string& type, std::shared_ptr<control::error::VDLError> error);
    void raise(const std::string& type, std::string redirectTarget);
    void slideStripDown(std::function<void()> then);

    brevio::events::EventMap map_;
    panel::IQuestionPanel* questionPanel_ = nullptr;
    InteractionPanel* interactionPanel_ = nullptr;
    ResumePanel* resumePanel_ = nullptr;
    platform::display::DisplayObject* bgOption_ = nullptr;

private:
    void createChildren();
    void prepareActivation();
    void resize();
    void layout();
    void prepareToClose();
    platform::controls::Control* questionControl() const;

    void onQuestionLoaded();
    void onAlternativeSelected();
    void onQuestionError(platform::events::Event& e, const std::string& type, const char* where);
    void onRedirect(platform::events::Event& e);
    void onConfirm();
    void onCancel();
    void onBack(platform::events::Event& e);
    void onAchievements(platform::events::Event& e);
    void playFeedback();
    void feedbackOver();
    void onEndPanelIn();
    void onEndAnimation();

    std::string data_;
    int points_ = 0;
    std::shared_ptr<platform::controls::ListCollection> progressData_;
    platform::skeleton::SkeletonAnimation* feedback_ = nullptr;
    platform::runtime::EventLoop* loop_;
    std::int64_t questionStartMs_ = 0;
    bool childrenCreated_ = false;
};

}  // namespace vindel::apps::evaluation
