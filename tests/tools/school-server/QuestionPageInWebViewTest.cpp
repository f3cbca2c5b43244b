// The school server's question page answered in the real web view helper on a private X server,
// through the app's question panel: the page starts up on the bridge, a tap on an option reaches
// the app as the pupil's alternative, the server judges it, and the page shows the verdict it is
// given. Skips without the helper or an X server.

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "Xvfb.h"
#include "app/apps/evaluation/panel/QuestionPanel.h"
#include "app/brevio/controls/QuestionWebView.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeStage.h"
#include "platform/webview/ProcessWebView.h"
#include "support/SchoolServerProcess.h"
#include "support/TempDir.h"
#include "RealWebViewFixture.h"

using namespace vindel;
using apps::evaluation::panel::QuestionPanel;
using brevio::controls::QuestionWebView;
using nlohmann::json;

namespace {

constexpr int kPatienceMs = 30000;  // the engine's first start is slow on a loaded machine

class QuestionPageInWebView : public apptest::RealWebViewFixture {
protected:
    void SetUp() override {
        RealWebViewFixture::SetUp();
        if (IsSkipped()) return;
        loop_.setUncaughtErrorHandler([this](const platform::runtime::UncaughtError& e) { uncaught_.push_back(e.message); });
        server_.emplace();
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        client_->set_read_timeout(5);

        panel_ = &stage_.addChild(std::make_unique<QuestionPanel>(&loop_));
        panel_->setSize(640, 400);
        for (auto type : {QuestionPanel::ALL_LOADED_EVENT, QuestionPanel::ALTERNATIVE_SELECTED_EVENT, QuestionPanel::ERROR_EVENT,
                          QuestionPanel::TITLE_ERROR_EVENT})
            panel_->addEventListener(type, [this](platform::events::Event& e) { heard_.push_back(e.type()); });
        frames();
        panel_->activate();
        frames();
        ASSERT_NE(panel_->webView(), nullptr);
    }
    void TearDown() override {
        RealWebViewFixture::TearDown();
        panel_ = nullptr;
    }

    // Lets the stage draw the panel: a few frames of the loop.
    void frames() {
        int seen = 0;
        loop_.setFrameCallback([this, &seen](double s) {
            stage_.advanceTime(s);
            ++seen;
        });
        loop_.runUntil([&] { return seen >= 3; }, kPatienceMs);
        loop_.setFrameCallback([this](double s) { stage_.advanceTime(s); });
    }
    bool waitFor(const std::function<bool()>& pred) { return loop_.runUntil(pred, kPatienceMs); }
    int count(const std::string& type) const { return static_cast<int>(std::count(heard_.begin(), heard_.end(), type)); }

    json evaluation(const std::string& op, const json& body) {
        auto r = client_->Post(("/api/Evaluation/v1/evaluation/" + op).c_str(), body.dump(), "application/json");
        EXPECT_TRUE(r && r->status == 200);
        return r ? json::parse(r->body) : json();
    }

    // Loads the page the app loads for the question the session is at, and waits until it is ready.
    bool showEvaluationPage(int evaluationId) {
        const int before = count(QuestionPanel::ALL_LOADED_EVENT);
        panel_->setData(server_->baseUrl() + "/Viewer/v1/question/forevaluation?id=" + std::to_string(evaluationId));
        panel_->showWebView();
        return waitFor([&] { return count(QuestionPanel::ALL_LOADED_EVENT) > before; });
    }

    // A tap in the middle of the option, hit-tested as the engine would: the option has to be on the
    // page where a person sees it, not covered.
    void tap(const std::string& value) {
        panel_->webView()->loadURL(
            "javascript:(function(){var b=document.querySelector('button.option[data-value=\"" + value + "\"]');"
            "var r=b.getBoundingClientRect();var hit=document.elementFromPoint(r.left+r.width/2,r.top+r.height/2);"
            "if(hit&&hit.closest('button')===b){b.click();}else{document.title='covered '+(hit?hit.outerHTML:'nothing');}})()");
    }

    // What a person sees of the page: the status line, the class of each option, how many are off.
    // Read on the page's next turn, so after every app call sent before (the bridge runs them so).
    json pageState() {
        const std::string mark = "state " + std::to_string(++reads_) + " ";
        panel_->webView()->loadURL(
            "javascript:setTimeout(function(){var o={};var off=0;var bs=document.querySelectorAll('button.option');"
            "for(var i=0;i<bs.length;i++){o[bs[i].getAttribute('data-value')]=bs[i].className;if(bs[i].disabled){off++;}}"
            "var s=document.getElementById('status');"
            "document.title='" + mark + "'+JSON.stringify({status:s.textContent,kind:s.className,options:o,disabled:off});},0)");
        if (!waitFor([&] { return panel_->webView()->title().rfind(mark, 0) == 0; })) return json();
        return json::parse(panel_->webView()->title().substr(mark.size()));
    }

    // For a person to look at: <build>/test-output/school-server/.
    void savePicture(const std::string& name) {
        const auto& bitmap = panel_->webView()->getSnapShot();
        bitmap.savePng(testsupport::testOutputDir("school-server") / name);
    }

    std::optional<testsupport::SchoolServerProcess> server_;
    std::unique_ptr<httplib::Client> client_;
    QuestionPanel* panel_ = nullptr;
    std::vector<std::string> heard_, uncaught_;
    int reads_ = 0;
};

const json kOpen = {{"Parameters", {{"EvaluationTypeId", 1}, {"LevelIdentifier", "MAT_N3"}, {"ModuleIdentifier", "MAT_M13111"},
                                    {"HomeworkId", 0}, {"UserIndicationNodeId", 0}, {"ModuleId", 13111},
                                    {"MainQuestionIdentifier", nullptr}}}};

TEST_F(QuestionPageInWebView, APupilTapsAnOptionTheServerJudgesItAndThePageShowsTheVerdict) {
    const int id = evaluation("open", kOpen)["EvaluationId"];
    ASSERT_EQ(evaluation("next", {{"EvaluationId", id}})["MustClose"], false);
    ASSERT_TRUE(showEvaluationPage(id)) << panel_->webView()->title();
    EXPECT_EQ(panel_->webView()->title(), "Questão 1 de 4");
    EXPECT_EQ(panel_->webView()->lastMessage()->value("method", ""), QuestionWebView::ON_DEVICE_READY);
    json state = pageState();
    EXPECT_EQ(state["status"], "Toque na resposta certa.");
    EXPECT_EQ(state["disabled"], 0) << "the options open once the app answered the start-up";
    savePicture("question-page-open.png");

    // A tap reaches the app as the pupil's alternative, exactly the call the panel listens to.
    tap("A");
    ASSERT_TRUE(waitFor([&] { return panel_->alternative() == "A"; })) << panel_->webView()->title();
    EXPECT_GE(count(QuestionPanel::ALTERNATIVE_SELECTED_EVENT), 1);
    const json message = *panel_->webView()->lastMessage();
    EXPECT_EQ(message["method"], "as_select");
    EXPECT_EQ(message["arguments"], json::array({"A"}));
    EXPECT_FALSE(message.contains("callBack")) << "the page wants no answer";
    EXPECT_TRUE(message["id"].is_number_integer());
    EXPECT_EQ(pageState()["status"], "Você escolheu a alternativa A.");

    // The pupil cancels in the app: the page drops the choice; then picks another option.
    panel_->cancel();
    state = pageState();
    EXPECT_EQ(state["status"], "Toque na resposta certa.");
    EXPECT_EQ(state["options"]["A"], "option");
    tap("B");
    ASSERT_TRUE(waitFor([&] { return panel_->alternative() == "B"; })) << panel_->webView()->title();

    // The session sends the alternative to the server and hands its verdict to the page.
    const json verdict = evaluation("answer", {{"Time", 4}, {"Answer", panel_->alternative()}, {"EvaluationId", id}});
    ASSERT_EQ(verdict["IsCorrect"], true);
    bool answered = false;
    panel_->confirm(verdict["IsCorrect"].get<bool>(), [&] { answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; })) << "the page answers the verdict call";
    state = pageState();
    EXPECT_EQ(state["status"], "Resposta certa!");
    EXPECT_EQ(state["kind"], "status right");
    EXPECT_EQ(state["options"]["B"], "option chosen right");
    EXPECT_EQ(state["options"]["A"], "option");
    EXPECT_EQ(state["disabled"], 4) << "no choice after the verdict";
    savePicture("question-page-right.png");

    // The next question, answered wrong.
    ASSERT_EQ(evaluation("next", {{"EvaluationId", id}})["MustClose"], false);
    ASSERT_TRUE(showEvaluationPage(id)) << panel_->webView()->title();
    EXPECT_EQ(panel_->webView()->title(), "Questão 2 de 4");
    tap("A");
    ASSERT_TRUE(waitFor([&] { return panel_->alternative() == "A"; })) << panel_->webView()->title();
    const json wrong = evaluation("answer", {{"Time", 6}, {"Answer", panel_->alternative()}, {"EvaluationId", id}});
    ASSERT_EQ(wrong["IsCorrect"], false);
    panel_->confirm(false);
    state = pageState();
    EXPECT_EQ(state["status"], "Resposta errada.");
    EXPECT_EQ(state["kind"], "status wrong");
    EXPECT_EQ(state["options"]["A"], "option chosen wrong");
    savePicture("question-page-wrong.png");

    EXPECT_EQ(count(QuestionPanel::ERROR_EVENT) + count(QuestionPanel::TITLE_ERROR_EVENT), 0);
    EXPECT_TRUE(uncaught_.empty()) << uncaught_.front();
    EXPECT_FALSE(panel_->webView()->hasError());
}

}  // namespace
