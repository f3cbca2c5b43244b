/*
 * Assembles a working menu application around a server process and gives tests blocking helpers to
 * log in, send events and wait. The constructor wires model, services, mediator and commands into
 * one container, start() puts the menu on the stage, and logIn() can only follow that. Waiting
 * goes through runUntil(), which turns the event loop and ticks the container's bindings. Bus
 * traffic and uncaught errors are collected in plain vectors that tests read afterwards.
 */
#include "NavRig.h"

#include <chrono>
#include <thread>

#include "EndpointCheckStandIn.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/control/command/LoginCommand.h"
#include "app/control/command/RequestCommands.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/model/Constants.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/panels/BusyPanel.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "app/view/AppFrameMaker.h"
#include "doubles/analytics/RecordingAnalyticsBackend.h"

namespace vindel::menutest {

using business::service::ServiceFault;
using business::service::ServiceResponder;
using business::service::ServiceResult;
using model::Constants;
namespace ev = control::event;

// The server member is constructed before this body runs, so its base URL is available for the
// global Constants. Those are reset first because they are static and may hold values from an
// earlier test.
NavRig::NavRig(std::vector<std::string> serverArgs) : server(std::move(serverArgs)) {
    Constants::reset();
    Constants::ENDPOINT = server.baseUrl();
    Constants::APP_VERSION_LABEL = "4.0.7";
    Constants::SERVICE_REQUEST_ATTEMPTS = 1;
    Constants::DATA_REFRESH_TIME = 15000;  // the configuration's value
    model::ServiceBindings bindings = control::command::requestServiceBindings();
    control::command::addLoginServiceBindings(bindings);
    model = std::make_shared<model::Model>(bindings, &clock);
    auto endpoint = std::make_shared<view::popups::vo::ConnectionEndpointVO>();
    endpoint->ip = server.baseUrl();
    endpoint->name = "Online";
    endpoint->online = true;
    endpoint->selected = true;
    model->selectedEndpoint = endpoint;
    for (const auto& s : model->serverRouter->servers()) s->connection = true;  // the start-up check found them

    services = std::make_shared<business::service::Services>(business::service::HttpTransport{http, loop});
    tracker = std::make_shared<tracker::Tracker>(std::make_shared<platform::analytics::RecordingAnalyticsBackend>(),
                                                 clock, "arm", "AND");
    container.addBean(model);
    container.addBean(services);
    container.addBean(tracker);
    // The stage, the loop and the locale manager are owned elsewhere, so the pointers given to the
    // container have deleters that do nothing. With a normal deleter they would be freed twice.
    container.addBean(std::shared_ptr<platform::display::Stage>(stage.get(), [](auto*) {}));
    vindel::view::addCommandViews(container);
    container.addBean(std::shared_ptr<platform::runtime::EventLoop>(&loop, [](auto*) {}));
    container.addBean(std::shared_ptr<brevio::utils::LocaleManager>(theme->locale, [](auto*) {}));
    // dirs_ is still empty at this point and is filled by start(), so the options get a function
    // that reads it later instead of a copy of its value.
    mediator::MenuMediator::install(container, {.stores = storeOptions([this] { return dirs_; })});
    control::command::registerRequestCommands(container);
    control::command::registerLoginCommands(container);

    container.mapHandler(this, ev::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT, [this](platform::events::Event& e) {
        apptest::answerEndpointCheck(dynamic_cast<ev::CheckEndpointStatusEvent&>(e), *model, *services, loop);
    });
    loop.setUncaughtErrorHandler([this](const platform::runtime::UncaughtError& error) { uncaught.push_back(error.message); });

    // Each listed type is logged in the order heard. A newer confirm event replaces the stored
    // handlers, so lastConfirmOk and lastConfirmCancel belong to the latest question.
    for (const std::string* type :
         {&ev::ConfirmEvent::CONFIRM_EXIT_EVENT, &ev::ConfirmEvent::CONFIRM_MODULE_RESET_EVENT,
          &ev::ConfirmEvent::CONFIRM_DIGNOSTIC_OPENING, &ev::LoginEvent::LOGOUT_EVENT, &ev::AppEvent::MENU_READY,
          &ev::OpenAppEvent::OPEN_APP_EVENT, &ev::MenuEvent::SHOW_MODULE, &ev::navigation::GetIndicationsEvent::ID})
        subs_.push_back(container.dispatcher().on(*type, [this](platform::events::Event& e) {
            busLog.push_back(e.type());
            if (auto* c = dynamic_cast<ev::ConfirmEvent*>(&e)) {
                lastConfirmOk = c->okHandler;
                lastConfirmCancel = c->cancelHandler;
            }
            if (auto* o = dynamic_cast<ev::OpenAppEvent*>(&e)) openedApps.push_back(o->app);
        }));
    container.start();
    // Requests made during start-up are dropped, so paths() and lastBody() begin with what the
    // test itself causes.
    server.clearLog();
}

// The subscriptions and the error handler capture this, so they go first. The views are disposed
// while the container is still up, and the Constants are reset last for the next test.
NavRig::~NavRig() {
    subs_.clear();
    loop.setUncaughtErrorHandler({});
    stage->removeChildren(platform::display::Dispose::Yes);
    container.shutdown();
    Constants::reset();
}

// idle(), logIn() and select() dereference menu, so this has to run before them. The stage owns
// the view; menu is a plain pointer into it.
void NavRig::start(const settings::StoreDirectories& dirs) {
    mediator = container.find<mediator::MenuMediator>().get();
    dirs_ = dirs;  // the stores open in the view's set-up
    menu = &stage->addChild(std::make_unique<view::menus::Menu>());
    container.viewAdded(*menu);
    settle(50);
}

// A refused login sets answered but not ok, so the wait ends at once and false is returned without
// running out the timeout. ACTIVATE is sent only after loginUser is set, and success also needs an
// idle menu with an active screen.
bool NavRig::logIn(const std::string& login, const std::string& password) {
    bool answered = false, ok = false;
    auto responder = std::make_shared<ServiceResponder>();
    responder->result = [&](const ServiceResult&) { answered = ok = true; };
    responder->fault = [&](const ServiceFault&) { answered = true; };
    ev::LoginEvent e(ev::LoginEvent::LOGIN_EVENT, login, password, responder);
    dispatch(e);
    if (!runUntil([&] { return answered; }) || !ok) return false;
    model->loginUser = login;
    ev::MenuEvent activate(ev::MenuEvent::ACTIVATE);
    dispatch(activate);
    return runUntil([this] { return idle() && menu->navigator->activeScreen(); });
}

bool NavRig::runUntil(const std::function<bool()>& pred, std::int64_t timeoutMs) {
    // While a request is out a turn takes its 16 ms of real time, so that a server slowed down by
    // a busy machine meets the app's idle time-outs and these waits in real time.
    const auto end = loop.nowMs() + timeoutMs;
    // The condition is tested before each turn and once more after the deadline, so one that comes
    // true during the last turn still counts. settle() uses a condition that never holds and
    // therefore runs the full time.
    while (loop.nowMs() < end) {
        if (pred()) return true;
        const auto turnEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(http.activeCount() > 0 ? 16 : 2);
        loop.runUntil([] { return false; }, 16, 16);
        container.tickBindings();
        std::this_thread::sleep_until(turnEnd);
    }
    return pred();
}

void NavRig::dispatch(platform::events::Event& e) {
    loop.atBoundary([&] { container.dispatcher().dispatchEvent(e); });
}

// Right after the dispatch the menu may still look idle, as a request or transition need not have
// begun. The 100 ms of settling comes first so that the wait for idle does not end too early.
void NavRig::select(const std::string& type, std::any data, ev::MenuEvent::Extra extra) {
    ev::MenuEvent e(type, false, std::move(data));
    e.extra = std::move(extra);
    dispatch(e);
    settle(100);
    runUntil([this] { return idle(); });
}

bool NavRig::idle() {
    auto& busy = mediator::AbstractMediator::sharedBusyPanel(*stage);
    return !busy.active() && menu->touchable() && !menu->navigator->isTransitionActive();
}

std::vector<std::string> NavRig::paths() {
    std::vector<std::string> out;
    for (const auto& entry : nlohmann::json::parse(server.requestLog())) out.push_back(entry.value("path", ""));
    return out;
}

// Later matches overwrite earlier ones, so the newest request to the path wins. The result is a
// null JSON value if the path was never requested, and a discarded one if the body does not parse,
// since exceptions are switched off.
nlohmann::json NavRig::lastBody(const std::string& path) {
    nlohmann::json found;
    for (const auto& entry : nlohmann::json::parse(server.requestLog()))
        if (entry.value("path", "") == path) found = nlohmann::json::parse(entry.value("body", "{}"), nullptr, false);
    return found;
}

// Only the types subscribed to in the constructor reach busLog; for any other type the count is 0.
int NavRig::count(const std::string& type) const {
    return static_cast<int>(std::count(busLog.begin(), busLog.end(), type));
}

const std::string& NavRig::activeScreen() const { return menu->navigator->activeScreenID(); }

}  // namespace vindel::menutest
