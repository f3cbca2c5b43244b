// The question session and its review variant run by the host against the real school server:
// open, next question, the page's ready signal, answers, the end of the session, the close
// handshake, page failures, and the review bar of test builds. The question page is a scripted web
// view; the pupil's choice is sent from it as the page script would.

#include <gtest/gtest.h>

#include <algorithm>

#include "FakePage.h"
#include "HostServerRig.h"
#include "app/apps/evaluation/AppEvaluation.h"
#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "app/apps/evaluation/AppEvaluationReview.h"
#include "app/apps/evaluation/ResumePanel.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/evaluation/GraphicItemDataVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/view/panels/QuestionReviewPanel.h"
#include "app/view/panels/components/QuestionReviewPickerList.h"
#include "platform/runtime/NativeStage.h"
#include "doubles/webview/FakeWebView.h"

namespace vindel::testing {
namespace {

using apps::evaluation::AppEvaluation;
using apps::evaluation::AppEvaluationEvent;
using apps::evaluation::AppEvaluationReview;
using control::event::ConfirmEvent;
using webviewtest::pageCall;
using vo = business::service::vo::evaluation::GraphicItemDataVO;
namespace ControlEvents = platform::controls::ControlEvents;

// Builds the module through the JSON mapper, then sets the two evaluation fields by hand. With
// mustOpen true the session opens an evaluation first; with mustOpen false and id 0 there is no
// evaluation to ask questions from.
std::shared_ptr<business::service::vo::navigation::ModuloVO> moduleOf(const std::string& code, bool mustOpen,
                                                                      int evaluationId = 0) {
    auto module = record<business::service::vo::navigation::ModuloVO>(
        {{"Navigation", {{"ChildNode", {{"Code", code}, {"Name", "Adição"}, {"NodeId", 13111}}}}}});
    module->DeveAbrirAvaliacao = mustOpen;
    module->idAvaliacao = evaluationId;
    return module;
}

// The host rig with scripted question pages, the confirmations asked and the app's own events.
struct EvaluationHost : ServerHost {
    // Lent to QuestionWebView through a static pointer, which the destructor clears before this
    // member dies.
    platform::runtime::NativeStage nativeStage;
    // Copies of the events, because the tests call okHandler and cancelHandler long after the
    // dispatch has ended.
    std::vector<ConfirmEvent> confirms;
    std::vector<std::string> heard;
    // Raised before each message from the page, so no two calls in a test carry the same id. The
    // first one sent is 101.
    int pageId = 100;

    explicit EvaluationHost(bool testMode = false) {
        // A static flag shared by the whole test process, so the destructor sets it back to false
        // for the tests that follow.
        model::Constants::TEST_MODE = testMode;
        // Must be in place before an app creates its web view, or page() would have no scripted
        // view to return.
        platform::webview::FakeWebView::installFactory();
        brevio::controls::QuestionWebView::STAGE = &nativeStage;
        for (const std::string& type :
             {ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT, ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT})
            ioc.mapHandler(this, type, [this](platform::events::Event& e) {
                confirms.push_back(dynamic_cast<ConfirmEvent&>(e));
            });
    }
    ~EvaluationHost() {
        // The views are destroyed while the fake factory and the native stage are still set. The
        // base destructor clears the stage again, but by then it is empty.
        stage->removeChildren(platform::display::Dispose::Yes);
        // The frame died with the stage's children. Null makes the REMOVEVIEW handler of
        // ServerHost return early instead of touching it.
        frame = nullptr;
        brevio::controls::QuestionWebView::STAGE = nullptr;
        platform::webview::WebView::resetFactory();
        model::Constants::TEST_MODE = false;
    }

    // Opens the app, then starts listening to it. The listeners are added after open() returns, so
    // events the app sent before that point are not in heard.
    template <class App = AppEvaluation>
    App& openSession(int id, const std::string& kind) {
        // The review asks for nothing under the overlay: its questions are already at hand.
        App& app = open<App>(id, kind, false, !std::is_same_v<App, AppEvaluationReview>);
        for (const auto* type : {&AppEvaluationEvent::REFRESH_DATA_EVENT, &AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT,
                                 &AppEvaluationEvent::CLOSE_READY_EVENT})
            app.addEventListener(*type, [this](platform::events::Event& e) { heard.push_back(e.type()); });
        return app;
    }
    int count(const std::string& type) const { return static_cast<int>(std::count(heard.begin(), heard.end(), type)); }
    std::string viewer() const {
        return model->serverRouter->getServerByName(business::service::ServerRouter::VIEWER_SERVER)->url();
    }
    // The fake view created last, so a test has to wait until the app has made one before it calls
    // this.
    platform::webview::FakeWebView& page() { return *platform::webview::FakeWebView::last(); }
    void pageSends(const nlohmann::json& message) {
        // The message arrives as a navigation to a special location, run at a loop boundary. It
        // has been handled when this returns, which is why answer() can look at the chosen
        // alternative on the next line.
        loop.atBoundary([&] { page().navigate(webviewtest::pageLocation(message)); });
    }
    // The loaded page says it is ready; the host then shows the question.
    bool pageReady() {
        // Only a page the app has loaded can speak.
        if (!runUntil([&] { return !page().location().empty(); }, 5000)) return false;
        page().setTitle("Questão");
        pageSends(pageCall("___onDeviceReady", nlohmann::json::array(), ++pageId));
        // The signal alone is not enough: the result is true only if the overlay also goes away
        // and the frame takes touches again.
        return settled();
    }
    // The pupil picks an alternative in the page and confirms it; true once the app ran its
    // post-answer step.
    bool answer(AppEvaluation& app, const std::string& alternative) {
        pageSends(pageCall("as_select", nlohmann::json::array({alternative}), ++pageId));
        // If the choice did not reach the app, stop here and confirm nothing, so that no empty or
        // older answer is sent to the server.
        if (app.chosenAlternative() != alternative) return false;
        // Earlier answers have already been counted, so the wait is for an increase and not for a
        // fixed number. With one refresh heard before, it ends at the second.
        const int before = count(AppEvaluationEvent::REFRESH_DATA_EVENT);
        loop.atBoundary([&] { app.dispatchEventWith(AppEvaluationEvent::CONFIRM_EVENT); });
        return runUntil([&] { return count(AppEvaluationEvent::REFRESH_DATA_EVENT) > before; }, 5000);
    }
};

// The newest entry of the progress list, or null when the list is missing or empty. Callers that
// wait for a question therefore test for null before they read the Id.
std::shared_ptr<vo> lastItem(const AppEvaluation& app) {
    auto items = itemsOf<vo>(app.progressData());
    return items.empty() ? nullptr : items.back();
}

}  // namespace

// ---- The session ------------------------------------------------------------------------------------

TEST(HostEvaluation, OpensTheEvaluationAsksQuestionsAndEndsToShowTheContentsAfterAWrongAnswer) {
    EvaluationHost rig;
    auto module = moduleOf("MAT_M13111", true);
    rig.model->selectedModule(module);
    auto& app = rig.openSession(1, "AppEvaluation");
    EXPECT_FALSE(rig.frame->canFlatten) << "popups over the session do not flatten it";

    // The app's data is the address of the question page, so it stays empty until the server has
    // given the first question.
    ASSERT_TRUE(rig.runUntil([&] { return !app.data().empty(); }));
    const auto opens = rig.requestsTo("evaluation/open");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(json::parse(opens[0])["Parameters"].value("ModuleIdentifier", ""), "MAT_M13111");
    // Opening clears the flag and stores the new evaluation id in the module itself. The page
    // address and the answer requests below are checked against that id.
    EXPECT_FALSE(module->DeveAbrirAvaliacao);
    ASSERT_GT(module->idAvaliacao, 0);
    EXPECT_EQ(rig.requestsTo("evaluation/next").size(), 1u);
    const std::string url = rig.viewer() + "question/forevaluation?id=" + std::to_string(module->idAvaliacao);
    EXPECT_EQ(app.data(), url);
    EXPECT_TRUE(rig.busy()) << "the overlay waits for the page";
    // The address is set before the web view loads it, hence a second wait for the load itself.
    ASSERT_TRUE(rig.runUntil([&] { return !rig.page().loads().empty(); }, 2000));
    // A search that may match only at position 0 is a prefix test: the loaded content has to begin
    // with the address but may go on after it.
    EXPECT_EQ(rig.page().loads().back().content.rfind(url, 0), 0u);
    ASSERT_NE(lastItem(app), nullptr);
    EXPECT_EQ(lastItem(app)->Id, 5001);
    EXPECT_EQ(lastItem(app)->TypeId, vo::TYPE_NEW);

    ASSERT_TRUE(rig.pageReady());
    EXPECT_TRUE(rig.runUntil([&] { return rig.page().isAttached(); }, 1000)) << "showQuestion ran";

    // A right answer: the verdict lands, the app asks the next question by itself.
    ASSERT_TRUE(rig.answer(app, "B"));
    // The first answer sent, so index 0. It must name the evaluation that was opened above and
    // carry the letter picked in the page.
    auto body = json::parse(rig.requestsTo("evaluation/answer").at(0));
    EXPECT_EQ(body.value("EvaluationId", 0), module->idAvaliacao);
    EXPECT_EQ(body.value("Answer", ""), "B");
    EXPECT_TRUE(app.isCorrect);
    EXPECT_FALSE(app.mustShowContent);
    // The verdict changes the type of the existing entry from new to correct. The Id is still
    // 5001, so no second entry was added behind it.
    EXPECT_EQ(lastItem(app)->Id, 5001);
    EXPECT_EQ(lastItem(app)->TypeId, vo::TYPE_CORRECT);
    ASSERT_TRUE(rig.runUntil([&] { return rig.requestsTo("evaluation/next").size() == 2; }, 5000));
    // The request being logged does not mean its reply has been handled, so the new question is
    // awaited separately before the page speaks.
    ASSERT_TRUE(rig.runUntil([&] { return lastItem(app) && lastItem(app)->Id == 5002; }));
    ASSERT_TRUE(rig.pageReady());
    // One right answer gives 10 points. The passed session further down reports 40 after four.
    EXPECT_EQ(app.points(), 10);

    // A wrong answer with a content to see: the session ends without asking again.
    ASSERT_TRUE(rig.answer(app, "A"));
    EXPECT_FALSE(app.isCorrect);
    EXPECT_TRUE(app.mustShowContent);
    EXPECT_EQ(lastItem(app)->TypeId, vo::TYPE_CONTENT) << "the step's content follows its question";
    ASSERT_TRUE(rig.runUntil([&] { return rig.count(AppEvaluationEvent::REQUEST_NEXTQUESTION_EVENT) == 2; }, 5000));
    // Still two requests: one from the opening and one after the right answer B. The wrong answer
    // A added none.
    EXPECT_EQ(rig.requestsTo("evaluation/next").size(), 2u);
    EXPECT_TRUE(rig.host->mustUpdateContentMenu);
    EXPECT_TRUE(rig.model->animateContentList);
    ASSERT_TRUE(rig.runUntil([&] { return app.resumePanel() && app.resumePanel()->visible(); }, 3000));
    EXPECT_FALSE(app.resumePanel()->moduleCompleted);
    // The pupil did not complete the module, so no hit may report the evaluation as finished.
    for (const auto& hit : rig.analytics->hits) EXPECT_NE(hit.action, "finalizou");
    EXPECT_TRUE(rig.raised.empty());

    // Closing runs the app's handshake, then tells the menu the session is over.
    rig.bus.clear();
    // The close button is pressed only once the overlay is gone and the frame accepts touches.
    ASSERT_TRUE(rig.settled());
    rig.pressClose();
    EXPECT_TRUE(rig.bus.empty()) << "nothing moves before the app is ready";
    // The frame pointer turns null when the rig handles REMOVEVIEW and destroys the frame. From
    // here on app refers to a dead object, so the checks below read only what the rig recorded.
    ASSERT_TRUE(rig.runUntil([&] { return rig.frame == nullptr; }, 4000));
    EXPECT_EQ(rig.count(AppEvaluationEvent::CLOSE_READY_EVENT), 1) << "the app's handshake ran";
    EXPECT_NE(std::find(rig.bus.begin(), rig.bus.end(), AppEvent::EVALUATION_CLOSED), rig.bus.end());
    // Pins the literal name of the event, so changing the string fails here even if senders and
    // listeners still agree with each other.
    EXPECT_EQ(AppEvent::EVALUATION_CLOSED, "AppEvent.EVAL_CLOSED");
    EXPECT_NE(std::find(rig.bus.begin(), rig.bus.end(), MenuEvent::REFRESH_MODULE), rig.bus.end());
}

TEST(HostEvaluation, PassedSessionClosesTheEvaluationAndShowsTheBirdWon) {
    EvaluationHost rig;
    auto module = moduleOf("MAT_M13111", true);
    rig.model->selectedModule(module);
    auto& app = rig.openSession(1, "AppEvaluation");
    // The number of next requests expected before each answer. It starts at 1 because opening the
    // session already asks for the first question.
    int asked = 1;
    // The right letters in the order the questions come. A letter out of place would make its
    // question wrong and end the run at the assertion.
    for (const char* right : {"B", "D", "A", "C"}) {
        ASSERT_TRUE(rig.runUntil([&] { return rig.requestsTo("evaluation/next").size() == static_cast<std::size_t>(asked); }, 5000));
        // The overlay of the new question has to be up before the page reports ready. Otherwise
        // pageReady() could find the host already settled from the question before and return too
        // early.
        ASSERT_TRUE(rig.runUntil([&] { return rig.busy(); }, 2000));
        ASSERT_TRUE(rig.pageReady()) << right;
        ASSERT_TRUE(rig.answer(app, right)) << right;
        EXPECT_TRUE(app.isCorrect) << right;
        ++asked;
    }
    // The panel appears after the evaluation has been closed and the achievement fetched, which is
    // why the requests can be counted right below.
    ASSERT_TRUE(rig.runUntil([&] { return app.resumePanel() && app.resumePanel()->visible(); }, 8000));
    // Exactly one of each: passing must not close the evaluation or ask for the achievement twice.
    EXPECT_EQ(rig.requestsTo("evaluation/close").size(), 1u);
    EXPECT_EQ(rig.requestsTo("achievement/module").size(), 1u);
    EXPECT_TRUE(app.resumePanel()->moduleCompleted);
    EXPECT_TRUE(app.resumePanel()->hasAchievements);
    EXPECT_EQ(app.resumePanel()->strAchievement, "Pássaro da soma");
    EXPECT_EQ(rig.model->wonAchievementIdLevel, "MAT_N3");
    EXPECT_TRUE(rig.model->animateContentMenuAchievementUnlocked);
    EXPECT_TRUE(rig.model->animateContentMenuTrophyUnlocked);
    EXPECT_TRUE(rig.model->animateContentMenuNewHighScore);
    EXPECT_FALSE(rig.host->backToSkill);
    EXPECT_TRUE(rig.host->mustUpdateContentMenu);
    // Counted over all hits instead of stopping at the first, so that a finish reported twice is
    // caught.
    int finished = 0;
    for (const auto& hit : rig.analytics->hits)
        if (hit.kind == "event" && hit.category == "avaliação" && hit.action == "finalizou") {
            ++finished;
            EXPECT_EQ(hit.label.value_or(""), "id = " + std::to_string(module->idAvaliacao));
            // Four right answers at 10 points each make 40. A hit without a value reads as -1 and
            // fails.
            EXPECT_EQ(hit.value.value_or(-1), 40);
        }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(rig.settled());
    EXPECT_TRUE(rig.raised.empty());
}

TEST(HostEvaluation, AModuleWithoutAnEvaluationRaisesAnErrorWhoseAlertClosesTheApp) {
    EvaluationHost rig;
    // No evaluation to open and no id of an earlier one, so the app has nothing to request a
    // question for.
    rig.model->selectedModule(moduleOf("MAT_M13111", false));
    // The frame is built by hand because openSession() expects the overlay to appear after the
    // activation, and here the app fails before it sends a request.
    auto app = std::make_shared<view::apps::InternalApp>();
    app->id = 1;
    app->kind = "AppEvaluation";
    auto made = std::make_unique<view::App>();
    made->main = app;
    made->loop = &rig.loop;
    rig.frame = &rig.stage->addChild(std::move(made));
    rig.loop.atBoundary([&] { rig.ioc.viewAdded(*rig.frame); });
    ASSERT_TRUE(rig.runUntil([&] { return !rig.raised.empty(); }, 4000));
    // Looks for the class name inside the type name, which may carry namespaces or other
    // decoration around it.
    EXPECT_NE(rig.raised[0].typeName.find("EvaluationError"), std::string::npos) << rig.raised[0].typeName;
    EXPECT_EQ(rig.raised[0].id, "EvaluationNext");
    EXPECT_TRUE(rig.requestsTo("evaluation/next").empty());
    // Checked first, since calling an empty std::function throws.
    ASSERT_TRUE(rig.raised[0].callback);
    // Stands for the user dismissing the alert. The error's callback is what closes the app, so
    // the frame must go afterwards without a press on the close button.
    rig.loop.atBoundary([&] { rig.raised[0].callback(); });
    ASSERT_TRUE(rig.runUntil([&] { return rig.frame == nullptr; }, 4000));
}

// ---- Page failures ----------------------------------------------------------------------------------

struct PageFailure {
    const char* name;
    // Points to the event name held by its class and is read when the test runs. The string has to
    // outlive the whole suite, as the static ones used below do.
    const std::string* appEvent;
    const std::string* confirm;
};

class HostEvaluationPageFailure : public ::testing::TestWithParam<PageFailure> {};

TEST_P(HostEvaluationPageFailure, AsksToRetryAndRetryingLoadsTheSamePageWhileQuittingCloses) {
    EvaluationHost rig;
    auto module = moduleOf("MAT_M13111", true);
    rig.model->selectedModule(module);
    auto& app = rig.openSession(1, "AppEvaluation");
    // There must have been a first load, because the retry is measured against its count and its
    // address.
    ASSERT_TRUE(rig.runUntil([&] { return !rig.page().loads().empty(); }, 5000));
    // The failure is simulated by sending the app's own event, so the fake page does not have to
    // break.
    rig.loop.atBoundary([&] { app.dispatchEventWith(*GetParam().appEvent); });
    ASSERT_TRUE(rig.runUntil([&] { return !rig.confirms.empty(); }, 3000));
    EXPECT_EQ(rig.confirms[0].type(), *GetParam().confirm);
    EXPECT_FALSE(rig.busy()) << "asked after the overlay is gone";

    // Taken before the retry: with one load so far, the test waits for the second.
    const auto loads = rig.page().loads().size();
    const std::string url = rig.page().loads().back().content;
    rig.loop.atBoundary([&] { rig.confirms[0].okHandler(); });
    // The overlay is back as soon as the handler has run, before the page has loaded again.
    EXPECT_TRUE(rig.busy());
    ASSERT_TRUE(rig.runUntil([&] { return rig.page().loads().size() == loads + 1; }, 2000));
    EXPECT_EQ(rig.page().loads().back().content, url);
    EXPECT_EQ(rig.requestsTo("evaluation/next").size(), 1u) << "the same question, not a new one";
    // The retried page has to settle first, so the second failure starts from a shown question
    // just as a real one could.
    ASSERT_TRUE(rig.pageReady());

    rig.loop.atBoundary([&] { app.dispatchEventWith(*GetParam().appEvent); });
    ASSERT_TRUE(rig.runUntil([&] { return rig.confirms.size() == 2; }, 3000));
    // The second confirmation is refused. Its cancel handler alone must lead to the removal of the
    // frame.
    rig.loop.atBoundary([&] { rig.confirms[1].cancelHandler(); });
    ASSERT_TRUE(rig.runUntil([&] { return rig.frame == nullptr; }, 4000));
    EXPECT_TRUE(rig.raised.empty());
}

// Load and title errors share the retry question, while a redirect has its own. The first field
// becomes the end of the test name, so it must be unique and use only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Failures, HostEvaluationPageFailure,
                         ::testing::Values(PageFailure{"LoadError", &AppEvaluationEvent::ERROR_EVENT,
                                                       &ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT},
                                           PageFailure{"TitleError", &AppEvaluationEvent::TITLE_ERROR_EVENT,
                                                       &ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT},
                                           PageFailure{"Redirect", &AppEvaluationEvent::REDIRECT_ERROR,
                                                       &ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Review -----------------------------------------------------------------------------------------

TEST(HostReview, TheBarWalksTheReviewQuestionsAndEachStepLoadsItsPage) {
    // Test mode is on, since the review bar belongs to test builds.
    EvaluationHost rig(true);
    rig.model->selectedModule(moduleOf("MAT_M13111", false));
    // The third identifier holds a space, an ampersand and an equals sign. Put into the address
    // unescaped, it would end at "Q 3" and add a parameter x with the value 1.
    rig.model->reviewQuestions = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"Q13111-1", "Q13111-2", "Q 3&x=1"});
    // Deliberately left at the last question, so the check for 0 below proves that opening resets
    // it.
    rig.model->reviewQuestionIndex = 2;
    auto& app = rig.openSession<AppEvaluationReview>(12, "AppEvaluationReview");
    auto* bar = rig.frame->interaction()->review;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->list && bar->btnNext && bar->btnPrevious && bar->btnLoad);
    const std::string base = rig.viewer() + "question/fornavigation?Identifier=";
    ASSERT_TRUE(rig.runUntil([&] { return !app.data().empty(); }, 3000));
    EXPECT_EQ(app.data(), base + "Q13111-1") << "every review starts at the first question";
    EXPECT_EQ(rig.model->reviewQuestionIndex, 0);
    EXPECT_TRUE(bar->visible());
    // The list gets its items later than the app gets its address, so it has its own wait.
    ASSERT_TRUE(rig.runUntil([&] { return bar->list->dataProvider() && bar->list->dataProvider()->length() == 3; }, 2000));
    EXPECT_EQ(bar->list->selectedText(), "Q13111-1");

    // The press has been handled when this returns, so the model, the bar and the address can be
    // checked without waiting.
    auto press = [&](platform::controls::Button* button) {
        rig.loop.atBoundary([&] { button->dispatchEventWith(ControlEvents::TRIGGERED); });
    };
    // A step must move three things together: the index in the model, the index of the bar and the
    // selection in the list. The page address follows from them.
    press(bar->btnNext);
    EXPECT_EQ(rig.model->reviewQuestionIndex, 1);
    EXPECT_EQ(bar->index(), 1);
    EXPECT_EQ(bar->list->selectedIndex(), 1);
    EXPECT_EQ(app.data(), base + "Q13111-2");
    EXPECT_FALSE(rig.host->review().nextPreviousPressed()) << "the selection's own change was seen";

    // Goes the other way round from the buttons: here the selection changes first and the model
    // and the bar follow.
    rig.loop.atBoundary([&] { bar->list->setSelectedIndex(2); });  // picked in the list
    EXPECT_EQ(rig.model->reviewQuestionIndex, 2);
    EXPECT_EQ(bar->index(), 2);
    EXPECT_EQ(app.data(), base + "Q%203%26x%3D1") << "the identifier cannot add query parameters";

    press(bar->btnNext);  // at the last question: nothing moves
    EXPECT_EQ(rig.model->reviewQuestionIndex, 2);

    press(bar->btnPrevious);
    EXPECT_EQ(rig.model->reviewQuestionIndex, 1);
    EXPECT_EQ(bar->list->selectedIndex(), 1);
    EXPECT_EQ(app.data(), base + "Q13111-2");

    // Counts the loads whose content begins with the given address, so other pages and the
    // placeholder are left out.
    auto pages = [&](const std::string& url) {
        return std::count_if(rig.page().loads().begin(), rig.page().loads().end(),
                             [&](const auto& l) { return l.content.rfind(url, 0) == 0; });
    };
    // Q13111-2 was reached twice, by the next button and then by the previous one, yet the wait
    // ends at one load. It also gives the reload below a known start: from 1 to 2.
    ASSERT_TRUE(rig.runUntil([&] { return pages(base + "Q13111-2") == 1; }, 2000)) << "the step's page is loaded";
    press(bar->btnLoad);
    EXPECT_EQ(rig.page().loads().back().content, "<hmtl></html>") << "cleared first";
    ASSERT_TRUE(rig.runUntil([&] { return pages(base + "Q13111-2") == 2; }, 2000)) << "reload loads it again";

    // The picker: the page gives way to its snapshot, then the list opens over it; closing the list
    // brings the live page back.
    rig.page().setTitle("Questão");
    rig.pageSends(pageCall("___onDeviceReady", nlohmann::json::array(), ++rig.pageId));
    rig.loop.atBoundary([&] { app.showQuestion(); });
    // The page has to be attached before the picker opens, or finding it detached afterwards would
    // prove nothing.
    ASSERT_TRUE(rig.runUntil([&] { return rig.page().isAttached(); }, 2000));
    using Picker = view::panels::components::QuestionReviewPickerList;
    // The list does not open at once: the page is first replaced by its picture, so the test waits
    // for the list and then looks at the page.
    rig.loop.atBoundary([&] { bar->list->dispatchEventWith(Picker::BUTTON_TRIGGERED_EVENT); });
    ASSERT_TRUE(rig.runUntil([&] { return bar->list->isListOpen(); }, 2000));
    EXPECT_FALSE(rig.page().isAttached()) << "the snapshot stands in for the page";
    rig.loop.atBoundary([&] { bar->list->closeList(); });
    EXPECT_FALSE(bar->list->isListOpen());
    ASSERT_TRUE(rig.runUntil([&] { return rig.page().isAttached(); }, 2000));
    EXPECT_TRUE(rig.raised.empty());
}

TEST(HostReview, AReviewWithoutQuestionsRaisesTheNoQuestionsError) {
    EvaluationHost rig(true);
    rig.model->selectedModule(moduleOf("MAT_M13111", false));
    // An empty list, not a null pointer: the review was set up but holds no question.
    rig.model->reviewQuestions = std::make_shared<std::vector<std::string>>();
    // Built by hand as in the evaluation without an id, because the app raises its error instead
    // of reaching the state that openSession() waits for.
    auto app = std::make_shared<view::apps::InternalApp>();
    app->id = 12;
    app->kind = "AppEvaluationReview";
    auto made = std::make_unique<view::App>();
    made->main = app;
    made->loop = &rig.loop;
    rig.frame = &rig.stage->addChild(std::move(made));
    rig.loop.atBoundary([&] { rig.ioc.viewAdded(*rig.frame); });
    ASSERT_TRUE(rig.runUntil([&] { return !rig.raised.empty(); }, 4000));
    EXPECT_NE(rig.raised[0].typeName.find("VDLError"), std::string::npos) << rig.raised[0].typeName;
    // The id is text, so it is compared with the string "30" and not with a number.
    EXPECT_EQ(rig.raised[0].id, "30");
}

}  // namespace vindel::testing
