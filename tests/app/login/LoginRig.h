#pragma once
// The login road as the app wires it, against a real school server: the command table with the
// login and token commands, the error presenter, the login mediator and a real Login view on a
// themed headless stage, touched and typed into as a user would.
//
// Time: the loop runs on a clock that follows the system clock and can be pushed ahead, so the
// network answers in real time while the animations and the login time-out are fast-forwarded.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/Services.h"
#include "app/mediator/LoginMediator.h"
#include "app/model/Model.h"
#include "app/settings/StoreFiles.h"
#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "app/theme/panels/BusyPanelTheme.h"
#include "app/theme/popups/PopupsTheme.h"
#include "app/theme/views/LoginTheme.h"
#include "app/tracker/Tracker.h"
#include "app/view/Login.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/display/Stage.h"
#include "platform/events/Subscription.h"
#include "platform/http/HttpClient.h"
#include "app/control/util/DeviceServices.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "support/SchoolServerProcess.h"

namespace vindel::view::popups { class AlertPopup; }

namespace vindel::logintest {

// The system clock plus whatever the test skipped ahead.
class SkipClock final : public platform::runtime::Clock {
public:
    std::int64_t nowMs() const override { return system_.nowMs() + skippedMs_; }
    std::int64_t wallMs() const override { return system_.wallMs() + skippedMs_; }
    void skip(std::int64_t ms) { skippedMs_ += ms; }

private:
    platform::runtime::SystemClock system_;
    std::int64_t skippedMs_ = 0;
};


enum class Endpoint { Online, Local, ThisMachine };  // ThisMachine: a local server at "localhost"

struct RigOptions {
    Endpoint endpoint = Endpoint::Online;
    std::vector<std::string> serverArgs;
    std::optional<settings::StoreDirectories> store;  // open the settings store there (a restart reads it)
};

class LoginRig {
public:
    explicit LoginRig(RigOptions options = {});
    ~LoginRig();

    // ---- Driving ------------------------------------------------------------------------------
    // Turns the loop, skipping stepMs of loop time per turn, until pred() holds or timeoutMs of
    // real time passed. Answers pred().
    bool runUntil(const std::function<bool()>& pred, int timeoutMs = 20000, int stepMs = 10);  // real ms: generous for loaded CI machines
    void fastForward(std::int64_t ms);  // loop time, in frames
    void dispatch(platform::events::Event& event);

    // Adds a Login view to the stage and runs until its entry has ended.
    view::Login& openLogin();
    void type(platform::controls::TextInput& input, const std::string& text);  // tap, then type
    void tap(const platform::display::DisplayObject& object);                    // its centre
    void tapLogin();

    // ---- Looking ------------------------------------------------------------------------------
    std::vector<view::popups::AlertPopup*> alerts();
    void closeAlert(view::popups::AlertPopup& alert);  // taps its first button, runs the close
    bool isBusy();
    int count(const std::string& type) const;
    nlohmann::json requests(const std::string& path);  // logged requests to that path, in order

    // The server first: it stops after the client closed its kept-alive connections.
    testsupport::SchoolServerProcess server;
    SkipClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::http::HttpClient http{loop};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768, 0x7FB8E0);
    theme::Theme theme{*stage};
    theme::CommonTheme commonTheme;
    theme::popups::PopupsTheme popupsTheme;
    theme::panels::BusyPanelTheme busyTheme;
    theme::views::LoginTheme loginTheme;
    std::shared_ptr<model::Model> model;
    std::shared_ptr<business::service::Services> services;
    std::shared_ptr<tracker::Tracker> tracker;
    std::shared_ptr<mediator::LoginMediator> mediator;
    platform::ioc::Container ioc;
    // The device's services the mediator reads (the system's; a test may change them).
    std::shared_ptr<control::util::DeviceServices> devices = control::util::DeviceServices::system(&loop);
    view::Login* view = nullptr;

    std::vector<std::string> events;    // bus events of the login road, in order
    std::vector<std::string> uncaught;  // messages that reached the loop's boundary

private:
    std::vector<platform::events::Subscription> subs_;
};

// A responder that records what it hears, for driving the commands directly.
struct Answers {
    std::vector<business::service::ServiceAnswer> results;
    std::vector<business::service::ServiceFault> faults;
    int total() const { return static_cast<int>(results.size() + faults.size()); }
    business::service::ServiceResponderPtr responder(std::vector<std::string>* log = nullptr);
};

}  // namespace vindel::logintest
