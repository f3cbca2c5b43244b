#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "AppRig.h"
#include "app/Main.h"
#include "app/control/command/ErrorCommand.h"
#include "app/base/Trace.h"
#include "platform/sql/SqlError.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/view/popups/AlertPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "platform/http/HttpClient.h"
#include "platform/ioc/Container.h"

using namespace vindel;
using control::event::AppEvent;
using platform::analytics::RecordedAnalyticsCall;
using startuptest::AppRig;
using view::popups::AlertPopup;

namespace {

using Kind = RecordedAnalyticsCall::Kind;

const std::string kUnexpectedMsg = "Não foi possível completar a operação. Informe a equipe da escola. \n[";

// Every uncaught error goes through the loop's dispatch boundary into Core, then the root view,
// the command table and ErrorCommand, onto the engine stage of the started app().
class UncaughtErrors : public ::testing::Test {
protected:
    // One started app for the suite: starting it is the slow part.
    static void SetUpTestSuite() {
        rig_ = new AppRig();
        started_ = rig_->start();
        if (started_) rig_->advanceMs(1500);  // the splash fade is over
    }
    static void TearDownTestSuite() {
        delete rig_;
        rig_ = nullptr;
    }
    static AppRig& app() { return *rig_; }

    void SetUp() override {
        ASSERT_TRUE(started_) << "the login screen never came up";
        app().closeAllPopups();
        alertsBefore = app().popupsOf<AlertPopup>().size();
        app().analytics->clear();
        subs.push_back(app().core->root()->on(AppEvent::REMOVE_BUSY, [this](platform::events::Event&) { ++removeBusy; }));
        subs.push_back(app().core->root()->on(AppEvent::ERROR, [this](platform::events::Event&) { ++appErrors; }));
    }

    std::vector<AlertPopup*> newAlerts() {
        auto all = app().popupsOf<AlertPopup>();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(alertsBefore, all.size())), all.end()};
    }
    // Exception reports: the desktop tracker sends them as events of the category "exception"
    // (action: the fatal flag, label: the description).
    std::vector<RecordedAnalyticsCall> exceptions() const {
        std::vector<RecordedAnalyticsCall> out;
        for (const auto& call : app().analytics->calls())
            if (call.kind == Kind::Exception || (call.kind == Kind::Event && call.category == "exception"))
                out.push_back(call);
        return out;
    }

    // Lets the alert open and lays it out, so its labels hold the texts.
    void settle() { app().advanceMs(400); }

    static inline AppRig* rig_ = nullptr;
    static inline bool started_ = false;
    std::size_t alertsBefore = 0;
    int removeBusy = 0;
    int appErrors = 0;
    std::vector<platform::events::Subscription> subs;
};

}  // namespace

TEST_F(UncaughtErrors, AThrowInABusHandlerBecomesOneAlertAndTheAppGoesOn) {
    auto& bus = app().core->root()->container()->dispatcher();
    auto boom = bus.on("test.BOOM", [](platform::events::Event&) { throw std::out_of_range("index 7 of 3"); });
    app().loop.defer([&] { bus.dispatchEventWith("test.BOOM"); });
    settle();

    auto alerts = newAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title, "Aviso!");
    EXPECT_EQ(alerts[0]->message.rfind(kUnexpectedMsg, 0), 0u) << alerts[0]->message;
    EXPECT_EQ(alerts[0]->message, kUnexpectedMsg + "Error]") << "no C++ type name reaches the pupil";
    EXPECT_EQ(removeBusy, 1);
    EXPECT_EQ(appErrors, 1);  // converted errors tell the app host about their alert
    auto reported = exceptions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].action, "false");  // not fatal
    EXPECT_EQ(reported[0].label.value_or("").rfind("UncaughtError::", 0), 0u) << reported[0].label.value_or("");

    // Still running: the next turn's error gets its own alert, and the loop keeps its frames.
    const auto frames = app().core->engine()->frameCount();
    app().loop.defer([&] { bus.dispatchEventWith("test.BOOM"); });
    settle();
    EXPECT_EQ(newAlerts().size(), 2u);
    EXPECT_EQ(exceptions().size(), 2u);
    EXPECT_GT(app().core->engine()->frameCount(), frames);
}

TEST_F(UncaughtErrors, AThrowInATimerShowsTheBundleTextsOfItsIdAndOkRunsItsCallbackAfterTheBoxIsGone) {
    int called = 0;
    std::size_t popupsAtCallback = 99;
    app().loop.setTimeout(50, [&] {
        throw control::error::VDLError("sem cache", "NoCacheObject", [&] {
            ++called;
            popupsAtCallback = newAlerts().size();
        });
    });
    settle();

    auto alerts = newAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title, "Aviso!");
    EXPECT_EQ(alerts[0]->message, "As informações requisitadas não estão disponíveis offline.");
    ASSERT_NE(alerts[0]->titleLabel(), nullptr);
    EXPECT_EQ(alerts[0]->titleLabel()->text(), "Aviso!");
    auto reported = exceptions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].label, "VDL1Error::NoCacheObject - sem cache");
    EXPECT_EQ(appErrors, 0);  // a VDLError is shown as it is

    auto* ok = alerts[0]->buttons().at(0);
    auto b = ok->bounds(nullptr);
    const platform::display::Point centre{b.x + b.width / 2, b.y + b.height / 2};
    app().stage().processTouch(0, platform::display::TouchPhase::Began, centre);
    app().stage().processTouch(0, platform::display::TouchPhase::Ended, centre);
    EXPECT_EQ(called, 0);
    app().advanceMs(500);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(popupsAtCallback, 0u);
}

TEST_F(UncaughtErrors, AThrowInAnHttpAnswerShowsTheServerFaultsCodedTexts) {
    testsupport::ScriptedAnswer answer;
    answer.body = "{}";
    app().server.answer("GET", "/fault", answer);
    platform::http::HttpClient client(app().loop);
    business::service::ServiceFault fault;
    fault.faultDetail = "004.1#Sessão expirada no servidor";
    platform::http::Request request;
    request.url = app().server.url("/fault");
    auto handle = client.send(request, {{}, [&](const std::string&) { throw control::error::ServerError(fault); }, {}});
    // The answer comes in real time: turn the loop until it has, for at most ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (newAlerts().empty() && std::chrono::steady_clock::now() < deadline) {
        app().clock.advance(1);
        app().loop.runOnce(1);
    }
    ASSERT_EQ(newAlerts().size(), 1u) << "no alert after the answer";
    settle();

    auto alerts = newAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title, "Aviso!");
    EXPECT_EQ(alerts[0]->message, "Sua sessão expirou.\nPor favor, autentique novamente.");  // key "004"
    auto reported = exceptions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].label, "ServerError::004.1 - Sessão expirada no servidor");
    EXPECT_EQ(removeBusy, 1);
}

TEST_F(UncaughtErrors, ShowFalseReportsAndRemovesTheBusyOverlayButShowsNothing) {
    app().loop.setTimeout(10, [] { throw control::error::VDLError("calado", 30, {}, false); });
    app().loop.setTimeout(20, [] { throw std::string("solto"); });
    settle();

    // Only the thrown text shows: it has no show flag, and it falls back to the generic texts.
    auto alerts = newAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->message, kUnexpectedMsg + "String]");
    EXPECT_EQ(removeBusy, 2);
    EXPECT_EQ(appErrors, 1);
    auto reported = exceptions();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].label, "VDL1Error::30 - calado");
    EXPECT_EQ(reported[1].label, "UncaughtError::String - solto");
}

// ---- The id a thrown value gets -------------------------------------------------------------------

namespace {

struct NumberedError : std::runtime_error, platform::runtime::TracedError {
    NumberedError() : std::runtime_error("null") {}
    int errorId() const override { return 1009; }
    const std::string& stackTrace() const override { return trace; }
    std::string trace = "\tat vindel::app::Menu/onResult()[Menu.cpp:120]";
};
struct Plain {};

struct IdCase {
    const char* name;
    std::exception_ptr thrown;
    std::string typeName;
    std::string what;
    int number;
    std::string id;
};

}  // namespace

// The id ends up in brackets in the alert the pupil reads: it names the kind of failure as the
// school team knows it, never the C++ type, which goes to the trace.
TEST(UncaughtErrorIds, NameTheFailureWithoutItsCppType) {
    const IdCase cases[] = {
        {"store error without a number", std::make_exception_ptr(platform::sql::SqlError(5, "step", "database is locked")),
         "vindel::platform::sql::SqlError", "step: database is locked", 0, "Error"},
        {"error with its own number", std::make_exception_ptr(NumberedError()), "NumberedError", "null", 1009, "1009"},
        {"error without a message", std::make_exception_ptr(std::runtime_error("")), "std::runtime_error", "", 0,
         "Error (0)"},
        {"text value", std::make_exception_ptr(std::string("solto")), "std::__cxx11::basic_string<char>", "solto", 0,
         "String"},
        {"number value", std::make_exception_ptr(7), "int", "7", 0, "Number"},
        {"other value", std::make_exception_ptr(Plain{}), "(anonymous namespace)::Plain", "", 0, "Object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> traced;
        control::util::ScopedTraceSink sink([&](std::string_view line) { traced.emplace_back(line); });
        auto out = control::command::ErrorCommand::convert(c.thrown, c.typeName, c.what, "", c.number);
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->id, c.id);
        EXPECT_TRUE(out.converted);
        if (c.id != "String") {
            bool named = false;
            for (const auto& line : traced) named = named || line.find(c.typeName) != std::string::npos;
            EXPECT_TRUE(named) << "the trace keeps the type";
        }
    }
}
