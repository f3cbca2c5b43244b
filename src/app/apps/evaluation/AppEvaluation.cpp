/*
 * Takes a question from its request through answer, confirmation and right-answer animation to the
 * next request, and ends by sliding in the end panel. Setters mainly store values and set flags;
 * draw() turns the flags into calls on the child panels, and events from those panels come back
 * through map_ to be raised again as the app's own. Steps that need the page out of the way hand a
 * continuation to showSnapshot() and go on inside it through a weak reference. The raw child
 * pointers are the shared state: null before the first full redraw and again after dispose().
 */
#include "app/apps/evaluation/AppEvaluation.h"

#include <cmath>

#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "app/apps/evaluation/InteractionPanel.h"
#include "app/apps/evaluation/ResumePanel.h"
#include "app/apps/evaluation/panel/QuestionPanel.h"
#include "app/apps/evaluation/panel/QuestionPanelWithTemplates.h"
#include "app/error/VDLError.h"
#include "app/base/Trace.h"
#include "app/base/EventPayload.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/EventLoop.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::apps::evaluation {

using platform::display::Transition;
using platform::events::Event;
using platform::skeleton::SkeletonAnimation;

namespace {
// A NaN height counts as 0 here; otherwise one such value would spread through the sums in
// resize() and layout().
double orZero(double v) { return std::isnan(v) ? 0 : v; }
}  // namespace

AppEvaluation::AppEvaluation(platform::runtime::EventLoop* loop) : loop_(loop) {}
AppEvaluation::~AppEvaluation() = default;

// ---- Fields --------------------------------------------------------------------------------------

void AppEvaluation::setData(std::string url) {
    // There is no comparison with the old value, so setting the same address again still marks
    // "app-url" and reaches the question panel at the next draw.
    data_ = std::move(url);
    invalidate(INVALIDATION_FLAG_APP_URL);
}

void AppEvaluation::setPoints(int points) {
    if (points == points_) return;
    points_ = points;
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppEvaluation::setProgressData(std::shared_ptr<platform::controls::ListCollection> data) {
    // Stored without comparison, so the same list handed in again after its items changed still
    // gets to the interaction panel.
    progressData_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

std::string AppEvaluation::chosenAlternative() const { return questionPanel_ ? questionPanel_->alternative() : std::string(); }

// Gives the question panel, held through its interface, as a control that can be sized, moved and
// hidden. Null before the children exist and after dispose(), so callers test it or questionPanel_
// first.
platform::controls::Control* AppEvaluation::questionControl() const {
    return questionPanel_ ? &questionPanel_->asControl() : nullptr;
}

void AppEvaluation::raise(const std::string& type) { dispatchEvent(AppEvaluationEvent(type)); }

void AppEvaluation::raise(const std::string& type, std::shared_ptr<control::error::VDLError> error) {
    dispatchEvent(AppEvaluationEvent(type, false, std::move(error)));
}

void AppEvaluation::raise(const std::string& type, std::string redirectTarget) {
    dispatchEvent(AppEvaluationEvent(type, false, std::move(redirectTarget)));
}

// ---- Draw ----------------------------------------------------------------------------------------

void AppEvaluation::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool url = isInvalid(INVALIDATION_FLAG_APP_URL), data = isInvalid(INVALIDATION_FLAG_DATA);
    const bool layoutFlag = isInvalid(INVALIDATION_FLAG_LAYOUT), size = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool state = isInvalid(INVALIDATION_FLAG_STATE);
    const bool activate = !all && isInvalid(INVALIDATION_FLAG_APP_ACTIVATE);
    const bool deactivate = !all && isInvalid(INVALIDATION_FLAG_APP_DEACTIVATE);
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);

    // Children come first because the steps below use their pointers. In a draw without the full
    // flag before that, the pointers are null and those steps skip themselves.
    if (all) createChildren();
    if (activate) {
        prepareActivation();
        requestData();
    }
    if (data && interactionPanel_) {
        interactionPanel_->setPoints(points_);
        interactionPanel_->setProgressData(progressData_);
    }
    // Placed after the activation step, so when one draw carries both flags the question panel is
    // activated before it receives its address.
    if (url && questionPanel_) questionPanel_->setData(data_.empty() ? std::string() : data_);
    // resize() has to run before layout(), which reads the height given here to the strip
    // background to place it at the bottom edge.
    if (size || state || activate || data) resize();
    if (size || state || layoutFlag || data || activate) layout();
    if (deactivate) prepareToClose();
}

void AppEvaluation::createChildren() {
    // Full redraws can come more than once. Without this guard a second one would add another set
    // of panels and map their events again.
    if (childrenCreated_) return;
    childrenCreated_ = true;
    if (bgOption) {
        bgOption->setTouchable(false);
        // The display list takes ownership and the public bgOption is left empty; bgOption_ only
        // points to the added child.
        bgOption_ = &addChild(std::move(bgOption));
    }

    std::unique_ptr<panel::QuestionPanel> made =
        useTemplates ? std::make_unique<panel::QuestionPanelWithTemplates>(loop_) : std::make_unique<panel::QuestionPanel>(loop_);
    // ratioWidth alone decides whether the pair is passed on: with 2 and 2 both setters run, with
    // 1 the panel keeps its own values.
    if (ratioWidth > 1) {
        made->setRatioWidth(ratioWidth);
        made->setRatioHeight(ratioHeight);
    }
    made->addStyleName(QUESTION_PANEL_NAME);
    auto& question = addChild(std::move(made));
    questionPanel_ = &question;
    map_.addMap(question, AppEvaluationEvent::ALL_LOADED_EVENT, "loaded", [this](Event&) { onQuestionLoaded(); });
    map_.addMap(question, AppEvaluationEvent::ALTERNATIVE_SELECTED_EVENT, "selected", [this](Event&) { onAlternativeSelected(); });
    map_.addMap(question, AppEvaluationEvent::ERROR_EVENT, "error", [this](Event& e) {
        onQuestionError(e, AppEvaluationEvent::ERROR_EVENT, "[AppEvaluation.onQuestionError] ");
    });
    map_.addMap(question, AppEvaluationEvent::TITLE_ERROR_EVENT, "titleError", [this](Event& e) {
        onQuestionError(e, AppEvaluationEvent::TITLE_ERROR_EVENT, "[AppEvaluation.onQuestionTitleError] ");
    });
    map_.addMap(question, AppEvaluationEvent::REDIRECT_ERROR, "redirect", [this](Event& e) { onRedirect(e); });

    auto resume = std::make_unique<ResumePanel>();
    // Stays hidden until finalize() brings it in from the right edge.
    resume->setVisible(false);
    resumePanel_ = &addChild(std::move(resume));
    map_.addMap(*resumePanel_, AppEvaluationEvent::ACHIEVEMENTS_EVENT, "achievements", [this](Event& e) { onAchievements(e); });

    auto interaction = std::make_unique<InteractionPanel>();
    interaction->addStyleName(INTERACTION_PANEL_NAME);
    interactionPanel_ = &addChild(std::move(interaction));
    map_.addMap(*interactionPanel_, AppEvaluationEvent::CONFIRM_EVENT, "confirm", [this](Event&) { onConfirm(); });
    map_.addMap(*interactionPanel_, AppEvaluationEvent::CANCEL_EVENT, "cancel", [this](Event&) { onCancel(); });
    map_.addMap(*interactionPanel_, AppEvaluationEvent::BACK_TO_MENU_EVENT, "back", [this](Event& e) { onBack(e); });
}

void AppEvaluation::prepareActivation() {
    for (platform::controls::Control* c : {questionControl(), static_cast<platform::controls::Control*>(interactionPanel_)}) {
        if (!c) continue;
        // Brings back panels that an earlier step may have hidden, such as the question hidden by
        // onEndPanelIn().
        c->setAlpha(1);
        c->setVisible(true);
    }
    if (questionPanel_) questionPanel_->activate();
    if (interactionPanel_) interactionPanel_->activate();
    // Built once, and only when the texture and both texts are present. If reading fails,
    // feedback_ stays null, the next activation tries again, and playFeedback() goes straight on
    // to the next question.
    if (!feedback_ && feedbackTexture && !feedbackXML.empty() && !feedbackJSON.empty()) {
        std::string error;
        auto atlas = platform::display::TextureAtlas::parse(feedbackXML, feedbackTexture, &error);
        // A failed atlas gives an empty result, so both kinds of failure meet in the else branch,
        // where atlas tells which error text to trace.
        auto read = atlas ? SkeletonAnimation::readData(feedbackJSON, atlas, static_cast<float>(FEEDBACK_SCALE))
                          : platform::skeleton::SkeletonReadResult{};
        if (read.data) {
            auto anim = std::make_unique<SkeletonAnimation>(read.data);
            anim->setVisible(false);
            anim->setTouchable(false);
            feedback_ = &addChild(std::move(anim));
        } else {
            control::util::trace("[AppEvaluation]", atlas ? read.error : error);
        }
    }
    if (resumePanel_) resumePanel_->activate();
}

void AppEvaluation::requestData() { raise(AppEvaluationEvent::REQUEST_EVALUATION_EVENT); }

void AppEvaluation::resize() {
    const double w = actualWidth() - paddingLeft() - paddingRight();
    // The area runs down to the bottom edge. With a height of 800, top padding 20, strip 100 and
    // notification 40, h is 780 and the question gets 640. If the interaction panel's top padding
    // is also 20, layout() puts the question at y 60, so it ends at 700, where the strip
    // background starts.
    const double h = actualHeight() - paddingTop();
    const double optionH = interactionPanel_ ? orZero(interactionPanel_->optionExplicitHeight) : 0;
    const double notificationH = interactionPanel_ ? orZero(interactionPanel_->notificationExplicitHeight) : 0;
    if (resumePanel_) resumePanel_->setSize(w, h);
    if (interactionPanel_) interactionPanel_->setSize(w, h);
    if (auto* q = questionControl()) q->setSize(w, h - optionH - notificationH);
    if (bgOption_) {
        bgOption_->setWidth(actualWidth());
        bgOption_->setHeight(optionH);
    }
}

void AppEvaluation::layout() {
    if (bgOption_) bgOption_->setPosition(0, actualHeight() - bgOption_->height());
    if (interactionPanel_) interactionPanel_->setPosition(paddingLeft(), paddingTop());
    if (resumePanel_) resumePanel_->setPosition(paddingLeft(), paddingTop());
    if (auto* q = questionControl())
        q->setPosition(paddingLeft(), interactionPanel_ ? interactionPanel_->paddingTop() + orZero(interactionPanel_->notificationExplicitHeight) : 0);
    // The animation is given the centre of the whole app, paddings not counted.
    if (feedback_) feedback_->setPosition(actualWidth() / 2, actualHeight() / 2);
}

// ---- Host operations -----------------------------------------------------------------------------

void AppEvaluation::deactivate() {
    // Touch goes off at once, but the closing itself waits for the next draw, which calls
    // prepareToClose().
    invalidate(INVALIDATION_FLAG_APP_DEACTIVATE);
    setTouchable(false);
}

void AppEvaluation::prepareToClose() {
    setTouchable(false);
    auto* q = questionControl();
    // A hidden question, as after the end panel has come in, has no page to swap out, so the app
    // reports ready at once.
    if (q && q->visible()) {
        // The picture may be ready only after the app is gone. The weak reference then yields null
        // and nothing is raised; capturing this would leave a dangling pointer.
        questionPanel_->showSnapshot([self = weakRef()] {
            if (auto* me = dynamic_cast<AppEvaluation*>(self.get())) me->raise(AppEvaluationEvent::CLOSE_READY_EVENT);
        });
    } else {
        raise(AppEvaluationEvent::CLOSE_READY_EVENT);
    }
}

void AppEvaluation::showQuestion() {
    if (questionPanel_) questionPanel_->showWebView();
    // Ends the lock set by postConfirm(), which stays on through the feedback until the next
    // question is shown.
    if (interactionPanel_) interactionPanel_->unlock();
}

void AppEvaluation::forceDataInvalid() {
    if (interactionPanel_) interactionPanel_->forceDataInvalid();
}

void AppEvaluation::onAppError() {
    if (questionPanel_) questionPanel_->setError();
}

// ---- The question --------------------------------------------------------------------------------

void AppEvaluation::onQuestionLoaded() {
    raise(AppEvaluationEvent::CONTENT_READY_EVENT);
    // Start of the answer time read in onConfirm(). It is taken after the event has been raised,
    // so work done while raising it does not count.
    questionStartMs_ = (loop_ ? loop_->nowMs() : 0);
}

void AppEvaluation::onAlternativeSelected() {
    if (interactionPanel_) interactionPanel_->showOptions();  // a no-op while the strip is up
}

void AppEvaluation::onQuestionError(Event& e, const std::string& type, const char* where) {
    // Stays empty when the event carries no QuestionFailure; the error then holds only the prefix
    // in where. With the text "no page" it reads "[AppEvaluation.onQuestionError] no page".
    std::string text;
    if (const auto* failure = mediator::payloadAs<panel::QuestionFailure>(e.data)) text = failure->text;
    raise(type, std::make_shared<control::error::VDLError>(where + text));
}

void AppEvaluation::onRedirect(Event& e) {
    std::string target;
    if (const auto* text = mediator::payloadAs<std::string>(e.data)) target = *text;
    raise(AppEvaluationEvent::REDIRECT_ERROR, target);
}

void AppEvaluation::onConfirm() {
    // Measured before the snapshot is asked for, so the time the picture takes is left out. A
    // question ready at 5000 and confirmed at 12500 gives 7500.
    elapsedTime = (loop_ ? loop_->nowMs() : 0) - questionStartMs_;
    if (!questionPanel_) {
        raise(AppEvaluationEvent::CONFIRM_EVENT);
        return;
    }
    questionPanel_->showSnapshot([self = weakRef()] {
        if (auto* me = dynamic_cast<AppEvaluation*>(self.get())) me->raise(AppEvaluationEvent::CONFIRM_EVENT);
    });
}

void AppEvaluation::onCancel() {
    if (!interactionPanel_) return;
    // The panel is locked while the strip slides, and cancel() reaches the question only when the
    // strip is down.
    interactionPanel_->lock();
    slideStripDown([this] {
        interactionPanel_->unlock();
        if (questionPanel_) questionPanel_->cancel();
    });
}

// Runs then once, when the strip reports that it is hidden. Without an interaction panel it
// returns and then does not run.
void AppEvaluation::slideStripDown(std::function<void()> then) {
    if (!interactionPanel_) return;
    static const std::string key = "stripDown";
    // Drops a continuation still waiting from an earlier call, so only the latest one runs.
    map_.removeMap(*interactionPanel_, InteractionPanel::HIDE_OPTION_COMPLETED_EVENT, key);
    map_.addMap(*interactionPanel_, InteractionPanel::HIDE_OPTION_COMPLETED_EVENT, key,
                [this, then = std::move(then)](Event&) {
                    auto next = then;  // removing the listener destroys this closure
                    map_.removeMap(*interactionPanel_, InteractionPanel::HIDE_OPTION_COMPLETED_EVENT, key);
                    next();
                });
    // Asked for after the listener is in place, so a completion raised during this very call is
    // still caught.
    interactionPanel_->hideOptions(true);
}

// isCorrect must be set before this call and kept until the strip is down and the picture is
// ready: it is read here for the question panel and again in the continuation to choose between
// animation and next question.
void AppEvaluation::postConfirm() {
    if (!interactionPanel_) return;
    interactionPanel_->lock();
    if (questionPanel_) questionPanel_->confirm(isCorrect);
    raise(AppEvaluationEvent::REFRESH_DATA_EVENT);
    slideStripDown([this] {
        auto next = [self = weakRef()] {
            auto* me = dynamic_cast<AppEvaluation*>(self.get());
            if (!me) return;
            if (me->isCorrect) me->playFeedback();
            else me->feedbackOver();
        };
        // A live native page lies above the stage and would cover the animation, so its picture
        // takes its place first.
        if (questionPanel_) questionPanel_->showSnapshot(next);
        else next();
    });
}

void AppEvaluation::playFeedback() {
    if (!feedback_) {
        feedbackOver();
        return;
    }
    feedback_->setVisible(true);
    // Clears the pose left by an earlier run before the animation starts again.
    feedback_->skeleton().setToSetupPose();
    // Without this, a listener left from an earlier run would call feedbackOver() a second time
    // and request two questions.
    feedback_->removeEventListeners(SkeletonAnimation::ANIMATION_END);
    feedback_->addEventListener(SkeletonAnimation::ANIMATION_END, [this](Event&) { feedbackOver(); });
    feedback_->state().setAnimation(0, FEEDBACK_ANIMATION, platform::skeleton::Loop::Once);
    // Time advances through the stage's juggler; the test avoids adding an animation that is
    // already there.
    if (auto* s = stage(); s && !s->juggler().contains(feedback_)) s->juggler().add(*feedback_);
}

// Common end of a round: reached after the animation, directly after a wrong answer, or when there
// is no animation. Hiding, clearing and leaving the juggler make the animation ready for another
// run.
void AppEvaluation::feedbackOver() {
    if (feedback_) {
        feedback_->setVisible(false);
        feedback_->removeEventListeners(SkeletonAnimation::ANIMATION_END);
        feedback_->state().clearTracks();
        if (auto* s = stage()) s->juggler().remove(feedback_);
    }
    raise(AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT);
}

// ---- End panel -----------------------------------------------------------------------------------

void AppEvaluation::onBack(Event& e) {
    // Locked before the event goes out, so listeners already find the panel locked.
    if (interactionPanel_) interactionPanel_->lock();
    auto copy = e.clone();
    dispatchEvent(*copy);
}

void AppEvaluation::onAchievements(Event& e) {
    auto copy = e.clone();
    dispatchEvent(*copy);
}

void AppEvaluation::finalize(bool hasAchievements, const std::string& strAchievement, bool complete) {
    // Touch stays off through the slide and the end panel's own animation; onEndAnimation() turns
    // it on again.
    setTouchable(false);
    if (resumePanel_) {
        // The values are handed over before the slide, well ahead of the show() call in
        // onEndPanelIn().
        resumePanel_->points = points_;
        resumePanel_->hasAchievements = hasAchievements;
        resumePanel_->strAchievement = strAchievement;
        resumePanel_->moduleCompleted = complete;
    }
    auto slide = [self = weakRef()] {
        auto* me = dynamic_cast<AppEvaluation*>(self.get());
        // The app can still be alive but disposed when the picture arrives; its panel pointers are
        // null then and the slide is dropped.
        if (!me || !me->questionPanel_ || !me->interactionPanel_ || !me->resumePanel_) return;
        auto* s = me->stage();
        auto& question = *me->questionControl();
        me->resumePanel_->setX(me->actualWidth());
        me->resumePanel_->setVisible(true);
        // Without a stage there is no juggler to run tweens, so the end state is applied directly.
        if (!s) {
            me->onEndPanelIn();
            return;
        }
        if (me->bgOption_) s->juggler().tween(*me->bgOption_, SLIDE_SECONDS).fadeTo(0);
        // With a width of 1000 and side paddings of 20, the question is 960 wide and leaves to x
        // -960, while the end panel comes from 1000 to 20.
        s->juggler().tween(question, SLIDE_SECONDS, Transition::EaseOut).animate("x", -question.width());
        s->juggler().tween(*me->interactionPanel_, SLIDE_SECONDS, Transition::EaseOut).animate("x", -me->interactionPanel_->width());
        // All these tweens last SLIDE_SECONDS, so the completion of this one stands for the whole
        // slide.
        s->juggler().tween(*me->resumePanel_, SLIDE_SECONDS, Transition::EaseOut)
            .animate("x", me->paddingLeft())
            .onComplete([self] {
                if (auto* app = dynamic_cast<AppEvaluation*>(self.get())) app->onEndPanelIn();
            });
    };
    if (questionPanel_) questionPanel_->showSnapshot(slide);
    else slide();
}

void AppEvaluation::onEndPanelIn() {
    if (auto* q = questionControl()) q->setVisible(false);
    if (questionPanel_) questionPanel_->clear();
    // The interaction panel is still off to the left here. Its options are hidden without
    // animation before it returns to its place in resume state; onEndAnimation() shows them again.
    interactionPanel_->hideOptions(false);
    interactionPanel_->setX(paddingLeft());
    interactionPanel_->setToResumeState();
    if (bgOption_) bgOption_->setVisible(false);
    // Listening starts before show(), so an end raised during that call is not missed.
    map_.addMap(*resumePanel_, ResumePanel::END_ANIMATION_EVENT, "endAnimation", [this](Event&) { onEndAnimation(); });
    resumePanel_->show();
}

void AppEvaluation::onEndAnimation() {
    // The listener serves one showing; the next onEndPanelIn() maps it afresh.
    map_.removeMap(*resumePanel_, ResumePanel::END_ANIMATION_EVENT, "endAnimation");
    setTouchable(true);
    interactionPanel_->showOptions();
}

void AppEvaluation::showQuestionPanel() {
    if (!questionPanel_ || !interactionPanel_ || !resumePanel_) return;
    auto* s = stage();
    // Unlike finalize(), this does nothing without a stage, and touch keeps its current state.
    if (!s) return;
    auto& question = *questionControl();
    // The reverse of finalize(): the question starts just past the left edge and moves right while
    // the other two panels leave on the right.
    question.setX(-question.width());
    question.setVisible(true);
    if (bgOption_) {
        bgOption_->setVisible(true);
        s->juggler().tween(*bgOption_, SLIDE_SECONDS).fadeTo(1);
    }
    s->juggler().tween(question, SLIDE_SECONDS, Transition::EaseOut).animate("x", paddingLeft());
    s->juggler().tween(*interactionPanel_, SLIDE_SECONDS, Transition::EaseOut).animate("x", actualWidth());
    s->juggler().tween(*resumePanel_, SLIDE_SECONDS, Transition::EaseOut).animate("x", actualWidth()).onComplete([self = weakRef()] {
        auto* me = dynamic_cast<AppEvaluation*>(self.get());
        if (!me) return;
        me->setTouchable(true);
        me->resumePanel_->setVisible(false);
        // Done once the panel is out of view, so the change to question state is not seen during
        // the slide.
        me->interactionPanel_->hideOptions(false);
        me->interactionPanel_->setX(me->paddingLeft());
        me->interactionPanel_->setToQuestionState();
    });
}

void AppEvaluation::dispose() {
    // Goes first, while the panels are still there to be unhooked, so none of the mapped handlers
    // runs during the rest of the teardown.
    map_.removeAllMappedEvents();
    // Must happen before feedback_ is nulled and the base class disposes; otherwise the juggler
    // would keep a reference to the animation.
    if (auto* s = stage(); s && feedback_) s->juggler().remove(feedback_);
    data_.clear();
    progressData_.reset();
    bgOption.reset();
    feedbackTexture = nullptr;
    feedbackXML.clear();
    feedbackJSON.clear();
    // These pointers own nothing. Nulling them makes the null checks in the methods above, and in
    // continuations that arrive late, stop the work.
    questionPanel_ = nullptr;
    interactionPanel_ = nullptr;
    resumePanel_ = nullptr;
    bgOption_ = nullptr;
    feedback_ = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::apps::evaluation
