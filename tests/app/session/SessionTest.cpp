/*
 * Drives whole question sessions through their public interface, with the test in the part of the
 * host. The usual path is activate, setData to load a page, the page's ready message,
 * showQuestion, a choice sent by the page, a tap on confirm and postConfirm with the verdict;
 * other tests branch off to cancelling, a load error, closing, the end panel and the review
 * variant. Slides, snapshots and animations take time on the manual clock, so each advanceMs is
 * matched to the step being waited for, and checks before and after it fix the order of events.
 */
#include <gtest/gtest.h>

#include "FakePage.h"
#include "SessionRig.h"
#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "app/apps/evaluation/AppEvaluationReview.h"
#include "app/apps/evaluation/InteractionPanel.h"
#include "app/apps/evaluation/ResumePanel.h"
#include "app/apps/evaluation/panel/QuestionPanel.h"
#include "app/error/VDLError.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/skeleton/SkeletonAnimation.h"

using namespace vindel;
using apps::evaluation::AppEvaluation;
using apps::evaluation::AppEvaluationEvent;
using apps::evaluation::AppEvaluationReview;
using apps::evaluation::panel::QuestionPanel;
using nlohmann::json;
using sessiontest::item;
using sessiontest::SessionRig;
using sessiontest::trail;
using webviewtest::pageCall;
namespace vo = business::service::vo::evaluation;

namespace {

// Loads are compared by prefix: rfind(kUrl, 0) == 0 holds only if the loaded address starts with
// this text, and leaves whatever follows it open.
constexpr const char* kUrl = "http://school/question/forevaluation?id=77";

class Session : public ::testing::Test {
protected:
    // Activation through the first ready question page, as the host drives it.
    AppEvaluation& openFirstQuestion() {
        // The order is part of the protocol. The page is loaded by the redraw after setData, so
        // the clock must move before the page can report ready, and showQuestion follows that
        // report. The 120 points set here are what the end panel test counts down later.
        auto& app = rig.addApp();
        app.activate();
        rig.advanceMs(32);
        app.setPoints(120);
        app.setProgressData(trail({item(1, vo::GraphicItemDataVO::TYPE_CORRECT, 2), item(2, vo::GraphicItemDataVO::TYPE_NEW, 2, 0, 0, "C")}));
        app.setData(kUrl);
        rig.advanceMs(32);
        rig.page().setTitle("Questão");
        rig.pageSends(pageCall("___onDeviceReady", json::array(), 0));
        app.showQuestion();
        rig.advanceMs(32);
        return app;
    }
    // Needs a question on show. The wait leaves the strip at rest and touchable, so its buttons
    // can be tapped at once.
    void choose(const std::string& alternative, int id) {
        rig.pageSends(pageCall("as_select", json::array({alternative}), id));
        rig.advanceMs(600);  // the strip's slide up
    }
    SessionRig rig;
};

TEST_F(Session, RunsFromActivationThroughAConfirmedAnswerToTheNextQuestion) {
    auto& app = rig.addApp();
    EXPECT_EQ(rig.count(AppEvaluationEvent::REQUEST_EVALUATION_EVENT), 0);  // the first draw does not activate
    ASSERT_NE(app.optionBackground(), nullptr);                             // skinned for the exact class
    app.activate();
    rig.advanceMs(32);
    // Compares the whole list, so a second request or any other recorded event this early would
    // fail too.
    EXPECT_EQ(rig.heard, std::vector<std::string>{AppEvaluationEvent::REQUEST_EVALUATION_EVENT});
    ASSERT_NE(app.feedbackAnimation(), nullptr);

    app.setPoints(120);
    app.setProgressData(trail({item(1, vo::GraphicItemDataVO::TYPE_CORRECT, 2), item(2, vo::GraphicItemDataVO::TYPE_NEW, 2)}));
    app.setData(kUrl);
    rig.advanceMs(32);
    ASSERT_EQ(rig.page().loads().size(), 1u);
    EXPECT_EQ(rig.page().loads()[0].content.rfind(kUrl, 0), 0u);
    EXPECT_EQ(app.interactionPanel()->notification()->valueLabel()->text(), "120");

    rig.advanceMs(1500);  // time under the busy overlay does not count
    rig.page().setTitle("Questão");
    rig.pageSends(pageCall("___onDeviceReady", json::array(), 0));
    EXPECT_EQ(rig.heard.back(), AppEvaluationEvent::CONTENT_READY_EVENT);
    app.showQuestion();
    rig.advanceMs(32);
    EXPECT_TRUE(rig.page().isAttached());
    rig.snapshot("session-question");
    {
        // The points number stands under its title, both inside the points box.
        auto* n = app.interactionPanel()->notification();
        const auto title = n->titleLabel()->bounds(nullptr), value = n->valueLabel()->bounds(nullptr),
                   box = n->bgPoints()->bounds(nullptr);
        // One unit of slack on each edge allows for rounding in the layout.
        EXPECT_LE(title.bottom(), value.y + 1) << "the number covers its title";
        EXPECT_GE(title.y, box.y - 1);
        EXPECT_LE(value.bottom(), box.bottom() + 1);
    }

    rig.pageSends(pageCall("as_select", json::array({"A"}), 1));
    auto* option = app.interactionPanel()->option();
    EXPECT_TRUE(option->visible());
    EXPECT_FALSE(option->touchable());  // while it slides up
    rig.advanceMs(600);
    EXPECT_TRUE(option->touchable());
    // The strip is at rest here. A second choice must replace the first without moving it, so the
    // position is compared again one 16 ms step later.
    const double restY = option->y();
    rig.pageSends(pageCall("as_select", json::array({"B"}), 2));  // no second slide
    rig.advanceMs(16);
    EXPECT_EQ(option->y(), restY);
    EXPECT_EQ(app.chosenAlternative(), "B");
    rig.snapshot("session-confirm-strip");

    // The tap alone must not raise an event: CONFIRM_EVENT comes only when the snapshot is done,
    // and by then the page is detached.
    const auto before = rig.heard.size();
    rig.tapCentreOf(*option->confirmButton());
    EXPECT_EQ(rig.heard.size(), before);  // waits for the snapshot
    rig.advanceMs(32);
    EXPECT_EQ(rig.heard.back(), AppEvaluationEvent::CONFIRM_EVENT);
    EXPECT_FALSE(rig.page().isAttached());
    // 648 ms: 32 after showQuestion, 600 for the slide and 16 after the second choice. Neither the
    // 1500 ms before the page was ready nor the 32 ms after the tap is included.
    EXPECT_EQ(app.elapsedTime, 32 + 600 + 16);

    // The host's answer: a right answer.
    auto answered = trail({item(1, vo::GraphicItemDataVO::TYPE_CORRECT, 2), item(2, vo::GraphicItemDataVO::TYPE_NEW, 2)});
    // The verdict has to be set before postConfirm(), which raises REFRESH_DATA_EVENT before it
    // returns. The host answers that event by replacing the current item in the same list and
    // calling forceDataInvalid().
    app.setProgressData(answered);
    app.isCorrect = true;
    app.postConfirm();
    EXPECT_EQ(rig.heard.back(), AppEvaluationEvent::REFRESH_DATA_EVENT);
    // Same id and level as the item it replaces; only the type changes, and the flag asks the
    // progress line for its burst.
    auto right = item(2, vo::GraphicItemDataVO::TYPE_CORRECT, 2);
    right->showFeedback = true;
    answered->setItemAt(right, 1);
    app.forceDataInvalid();
    rig.advanceMs(250);
    EXPECT_FALSE(app.interactionPanel()->notification()->touchable());  // locked from the verdict on
    rig.advanceMs(400);  // strip down, then the snapshot
    EXPECT_FALSE(option->visible());
    EXPECT_TRUE(app.feedbackAnimation()->visible());
    EXPECT_FALSE(right->showFeedback);  // the small burst took it
    // By now 650 ms have passed since the verdict. A right answer holds the request back until the
    // large animation has ended, a wrong one does not.
    EXPECT_EQ(rig.count(AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT), 0);  // only after "anim1"
    rig.snapshot("session-feedback");
    rig.advanceMs(1000);
    EXPECT_FALSE(app.feedbackAnimation()->visible());
    EXPECT_EQ(rig.count(AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT), 1);

    // The next question: the panel is unlocked at showQuestion.
    app.setData(kUrl);
    rig.advanceMs(32);
    rig.pageSends(pageCall("___onDeviceReady", json::array(), 3));
    app.showQuestion();
    EXPECT_TRUE(app.interactionPanel()->notification()->touchable());
    // Moving on to another question does not ask for the evaluation again; the single request
    // dates from activation.
    EXPECT_EQ(rig.count(AppEvaluationEvent::REQUEST_EVALUATION_EVENT), 1);
}

TEST_F(Session, WrongAnswerAsksTheNextQuestionAsSoonAsTheStripIsDown) {
    auto& app = openFirstQuestion();
    choose("D", 5);
    rig.tapCentreOf(*app.interactionPanel()->option()->confirmButton());
    rig.advanceMs(32);
    app.isCorrect = false;
    app.postConfirm();
    // Enough for the strip to slide down. With no animation to wait for, the request has already
    // been raised by then.
    rig.advanceMs(560);
    EXPECT_EQ(rig.count(AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT), 1);
    EXPECT_FALSE(app.feedbackAnimation()->visible());
}

TEST_F(Session, CancelSlidesTheStripDownAndWithdrawsTheChoice) {
    auto& app = openFirstQuestion();
    choose("A", 5);
    // Counted before the tap, so that the search below starts with the scripts that cancelling
    // produces.
    const auto scripts = rig.page().scripts().size();
    rig.tapCentreOf(*app.interactionPanel()->option()->cancelButton());
    // The panel is locked only while the strip moves. Unlike after a verdict, it is released again
    // once the strip is down, since the question is still open.
    EXPECT_FALSE(app.interactionPanel()->notification()->touchable());
    rig.advanceMs(600);
    EXPECT_FALSE(app.interactionPanel()->option()->visible());
    EXPECT_TRUE(app.interactionPanel()->notification()->touchable());
    EXPECT_EQ(app.chosenAlternative(), "");
    bool cancelled = false;
    for (auto& s : webviewtest::sent(rig.page(), scripts))
        if (s.kind == webviewtest::AppScript::Kind::Call && s.call["method"] == "js_cancel") cancelled = true;
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(rig.count(AppEvaluationEvent::CONFIRM_EVENT), 0);
}

TEST_F(Session, LoadErrorIsRetriedByAFullRedrawWithTheSamePage) {
    auto& app = rig.addApp();
    app.activate();
    rig.advanceMs(32);
    app.setData(kUrl);
    rig.advanceMs(32);
    // The waits grow by 15 s per attempt, 90 s in all, and the extra 100 ms carries the clock past
    // the last one. Only then is an error raised, and just once.
    rig.advanceMs(15000 + 30000 + 45000 + 100);  // three watchdog attempts
    ASSERT_EQ(rig.count(AppEvaluationEvent::ERROR_EVENT), 1);
    // any_cast on a pointer gives null if the payload has another type, so the next line checks
    // both the cast and the shared pointer inside. Reading back() also requires the error to be
    // the latest event.
    auto* error = std::any_cast<std::shared_ptr<control::error::VDLError>>(&rig.heardData.back());
    ASSERT_TRUE(error && *error);
    EXPECT_EQ((*error)->message.rfind("[AppEvaluation.onQuestionError] ", 0), 0u);

    // Retry: the host's plain invalidate() loads the same page again, and asks nothing new.
    const auto loads = rig.page().loads().size();
    // setData is not called again, so the app must have kept the address. The load count is
    // compared with the one before, as the failed attempts may have loaded too.
    app.invalidate();
    rig.advanceMs(32);
    ASSERT_EQ(rig.page().loads().size(), loads + 1);
    EXPECT_EQ(rig.page().loads().back().content.rfind(kUrl, 0), 0u);
    EXPECT_EQ(rig.count(AppEvaluationEvent::REQUEST_EVALUATION_EVENT), 1);
    EXPECT_EQ(rig.count(AppEvaluationEvent::CLOSE_READY_EVENT), 0);
    rig.pageSends(pageCall("___onDeviceReady", json::array(), 0));
    EXPECT_EQ(rig.heard.back(), AppEvaluationEvent::CONTENT_READY_EVENT);
}

TEST_F(Session, ClosingDuringAQuestionWaitsForTheSnapshotAndReportsOnce) {
    auto& app = openFirstQuestion();
    // Input is cut off at once, but the report waits: 16 ms are too few for the snapshot, a
    // further 64 are enough.
    app.deactivate();
    EXPECT_FALSE(app.touchable());
    rig.advanceMs(16);
    EXPECT_EQ(rig.count(AppEvaluationEvent::CLOSE_READY_EVENT), 0);
    rig.advanceMs(64);
    EXPECT_EQ(rig.count(AppEvaluationEvent::CLOSE_READY_EVENT), 1);
    EXPECT_FALSE(rig.page().isAttached());
    app.invalidate();  // a later full redraw does not close again
    rig.advanceMs(64);
    EXPECT_EQ(rig.count(AppEvaluationEvent::CLOSE_READY_EVENT), 1);
}

TEST_F(Session, EndPanelCountsThePointsDownAndLeadsBackToTheMenu) {
    auto& app = openFirstQuestion();
    // With these arguments the panel shows the name in its message, the points and the achievement
    // button. The call without arguments, in the next test, shows neither points nor button.
    app.finalize(true, "Sabiá", true);
    EXPECT_FALSE(app.touchable());
    rig.advanceMs(32);  // snapshot
    rig.advanceMs(550);  // the slide
    auto* end = app.resumePanel();
    // The panel has come to rest at the left padding, and the question and the notification it
    // replaces are hidden.
    EXPECT_EQ(end->x(), app.paddingLeft());
    EXPECT_FALSE(app.questionPanel()->asControl().visible());
    EXPECT_FALSE(app.interactionPanel()->notification()->visible());
    ASSERT_NE(end->skeleton(), nullptr);
    rig.advanceMs(32);
    EXPECT_TRUE(end->skeleton()->visible());
    rig.advanceMs(600);  // "intro"
    // Track 0 runs "intro", then "loop" for as long as the points count down, then "out1". The
    // waits follow that chain, so changing one duration shifts every later check.
    EXPECT_EQ(end->skeleton()->state().current(0)->name(), "loop");
    rig.advanceMs(1000);  // half the count-down
    const int shown = std::stoi(end->animationPointsLabel()->text());
    // Only a value strictly between the ends is required, because the exact number halfway depends
    // on the frames and the course of the count-down.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 120);
    // 2100 ms in total, just past the end of the count-down at 2000.
    rig.advanceMs(1100);
    EXPECT_FALSE(end->animationPointsLabel()->visible());
    EXPECT_EQ(end->skeleton()->state().current(0)->name(), "out1");
    rig.advanceMs(600 + 600 + 1100);  // out1, message slide, points box
    EXPECT_NE(end->messageLabel()->text().find("Sabiá"), std::string::npos);
    EXPECT_TRUE(end->pointsBox()->visible());
    // The count-down runs in a label of its own, so this one still shows the full 120.
    EXPECT_EQ(end->pointsLabel()->text(), "120");
    EXPECT_LE(end->pointsBox()->bounds(nullptr).right(), end->messageLabel()->bounds(nullptr).x)
        << "the points box covers the start of the message";
    EXPECT_TRUE(end->achievementButton()->visible());
    // Locked since finalize(), the app takes input again only when the panel's whole sequence is
    // over.
    EXPECT_TRUE(app.touchable());  // "endAnimation"
    rig.advanceMs(600);            // the back strip slides up
    auto* back = app.interactionPanel()->option()->backButton();
    EXPECT_TRUE(back->visible());
    rig.snapshot("session-end-panel");

    rig.tapCentreOf(*end->achievementButton());
    EXPECT_EQ(rig.heard.back(), AppEvaluationEvent::ACHIEVEMENTS_EVENT);
    rig.tapCentreOf(*back);
    EXPECT_EQ(rig.heard.back(), AppEvaluationEvent::BACK_TO_MENU_EVENT);
    // Locked by the tap, so the way back to the menu cannot be asked for twice.
    EXPECT_FALSE(app.interactionPanel()->option()->touchable());

    // Closing from the end panel needs no snapshot.
    app.deactivate();
    rig.advanceMs(16);
    EXPECT_EQ(rig.count(AppEvaluationEvent::CLOSE_READY_EVENT), 1);
}

TEST_F(Session, NextTimeMessageHasNoAnimationAndNoPoints) {
    auto& app = openFirstQuestion();
    app.finalize();
    // The snapshot, the slide, one redraw and the message, 1214 ms together. Without animation and
    // count-down the panel is finished much sooner than in the test above.
    rig.advanceMs(32 + 550 + 32 + 600);
    auto* end = app.resumePanel();
    EXPECT_FALSE(end->skeleton()->visible());
    EXPECT_FALSE(end->pointsBox()->visible());
    EXPECT_FALSE(end->achievementButton()->visible());
    EXPECT_TRUE(end->messageLabel()->visible());
    EXPECT_TRUE(app.touchable());
    // The box stands centred on the panel (less the top padding).
    auto* box = end->messageBox();
    // For a panel 600 high, a box 200 high and a top padding of 20, y would be 180.
    EXPECT_NEAR(box->y(), (end->height() - box->height()) / 2 - end->paddingTop(), 1);
    rig.snapshot("session-end-panel-next");
}

TEST_F(Session, ReviewVariantTakesNoScreenSkinAndStopsAfterTheVerdict) {
    // The skin is registered for the exact class, so this derived one gets no option background
    // and, later, no feedback animation.
    auto& app = rig.addApp<AppEvaluationReview>();
    EXPECT_EQ(app.optionBackground(), nullptr);
    app.activate();
    rig.advanceMs(32);
    EXPECT_EQ(rig.heard, std::vector<std::string>{AppEvaluationEvent::REQUEST_REVIEW_EVENT});
    EXPECT_EQ(app.feedbackAnimation(), nullptr);
    app.setData("http://school/question/fornavigation?Identifier=Q1");
    rig.advanceMs(32);
    rig.pageSends(pageCall("___onDeviceReady", json::array(), 0));
    app.showQuestion();
    choose("A", 1);
    rig.tapCentreOf(*app.interactionPanel()->option()->confirmButton());
    rig.advanceMs(32);
    app.isCorrect = true;
    app.postConfirm();
    // Far longer than a normal session needs to ask for the next question, so the zero counts
    // below mean that the request never comes and not that it is late.
    rig.advanceMs(2000);
    EXPECT_FALSE(app.interactionPanel()->option()->visible());
    // Stays locked, as no further showQuestion follows the verdict.
    EXPECT_FALSE(app.interactionPanel()->notification()->touchable());
    EXPECT_EQ(rig.count(AppEvaluationEvent::REFRESH_DATA_EVENT), 0);
    EXPECT_EQ(rig.count(AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT), 0);
    // Never added to a stage. Its showSnapshot must not run the callback during the call.
    AppEvaluationReview bare(&rig.loop);
    bool called = false;
    bare.showSnapshot([&] { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
