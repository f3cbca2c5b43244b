/*
 * Wires the model, services, views and commands around a running school server and plays the user
 * for the login tests. An event enters through dispatch or a touch and runs through the mapped
 * commands to the server; its traces land in events, uncaught and the server's log, which count
 * and requests read. Network answers need real time while timers and animations follow the
 * skippable clock, so runUntil waits for the server and fastForward lets loop time pass. Constants
 * are shared by the whole process, so one rig should live at a time.
 */
#include "LoginRig.h"

#include "AppResources.h"
#include "EndpointCheckStandIn.h"
#include "StageTaps.h"
#include "doubles/analytics/RecordingAnalyticsBackend.h"

#include <chrono>

#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/ServerRouter.h"
#include "app/control/command/ErrorCommand.h"
#include "app/control/command/LoginCommand.h"
#include "app/control/command/RequestCommands.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/ShowUncaughtErrorEvent.h"
#include "app/control/event/evaluation/OfflineCacheEvaluationEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/event/navigation/OfflineCacheNavigationEvent.h"
#include "app/control/event/performance/OfflineCacheReportEvent.h"
#include "app/model/Constants.h"
#include "app/settings/StoreKeys.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/LinkPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "app/view/panels/ConnectivityIndicatorPanel.h"
#include "app/view/AppFrameMaker.h"
#include "platform/controls/Button.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/TextInput.h"
#include "platform/display/AssetManager.h"

namespace vindel::logintest {

using business::service::ServiceFault;
using business::service::ServiceResponder;
using model::Constants;
namespace ev = control::event;

namespace {

using apptest::appDir;

using apptest::sharedAssets;

using apptest::sharedLocale;

// Wraps an object that something else owns, for a container that takes shared pointers. The
// deleter does nothing, so the object has to outlive the container; loop does, being declared
// before ioc in the rig.
template <class T>
std::shared_ptr<T> unowned(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

}  // namespace

// Both closures hold this and log as raw pointers, so the Answers and the list must stay alive
// while an answer can still arrive. With a log, the entry lands among the bus events in the order
// things happened; null leaves it out.
business::service::ServiceResponderPtr Answers::responder(std::vector<std::string>* log) {
    auto r = std::make_shared<ServiceResponder>();
    r->result = [this, log](const business::service::ServiceResult& answer) {
        results.push_back(answer.result);
        if (log) log->push_back("answer");
    };
    r->fault = [this, log](const ServiceFault& f) {
        faults.push_back(f);
        if (log) log->push_back("fault");
    };
    return r;
}

LoginRig::LoginRig(RigOptions options) : server(options.serverArgs) {
    Constants::reset();
    Constants::ENDPOINT = server.baseUrl();
    Constants::APP_VERSION_LABEL = "4.0.7";
    Constants::SERVICE_REQUEST_ATTEMPTS = 1;
    // Local and ThisMachine both count as local and reach the same server process; they differ in
    // the host text alone, the loopback address against localhost.
    const bool local = options.endpoint != Endpoint::Online;
    const std::string host = options.endpoint == Endpoint::ThisMachine ? "localhost" : "127.0.0.1";
    if (options.endpoint == Endpoint::ThisMachine)
        Constants::ENDPOINT = "http://localhost:" + std::to_string(server.port());
    Constants::OFFLINE = local;
    if (local) Constants::SERVICE_ADDRESS = host;
    // Looks: the common, popup, busy-overlay and login skins over the generated assets.
    theme.assets = &sharedAssets();
    theme.locale = &sharedLocale();
    theme.initialize();
    commonTheme.theme = popupsTheme.theme = busyTheme.theme = loginTheme.theme = &theme;
    busyTheme.assetsDir = loginTheme.assetsDir = appDir() / "assets";
    commonTheme.postConstruct();
    popupsTheme.postConstruct();
    busyTheme.postConstruct();
    loginTheme.postConstruct();
    loop.setFrameCallback([this](double seconds) { stage->advanceTime(seconds); });

    model::ServiceBindings bindings = control::command::requestServiceBindings();
    control::command::addLoginServiceBindings(bindings);
    model = std::make_shared<model::Model>(bindings, &clock);
    auto endpoint = std::make_shared<view::popups::vo::ConnectionEndpointVO>();
    endpoint->ip = local ? host : server.baseUrl();
    endpoint->name = local ? "Escola" : "Online";
    endpoint->online = !local;
    endpoint->selected = true;
    model->selectedEndpoint = endpoint;
    // Without a store the rig opens no settings. The key comes from a fixed path text, so a second
    // rig on the same directories gets the same key and can read what the first one saved.
    if (options.store)
        model->createSettings(settings::StoreKeys::storeKey(std::filesystem::path("/nonexistent/config.xml")),
                              *options.store);
    // The start-up check has found every service.
    for (const auto& s : model->serverRouter->servers()) s->connection = true;

    services = std::make_shared<business::service::Services>(business::service::HttpTransport{http, loop});
    tracker = std::make_shared<tracker::Tracker>(std::make_shared<platform::analytics::RecordingAnalyticsBackend>(), clock, "arm", "AND");
    mediator = std::make_shared<mediator::LoginMediator>();

    ioc.addBean(model);
    ioc.addBean(services);
    ioc.addBean(tracker);
    ioc.addBean(stage);
    vindel::view::addCommandViews(ioc);
    ioc.addBean(std::shared_ptr<vindel::control::command::ConnectivityIndicatorMaker>(
        std::make_shared<vindel::view::panels::ConnectivityIndicatorPanels>()));
    ioc.addBean(unowned(loop));
    ioc.addBean(devices);
    ioc.addBean(unowned(sharedLocale()));
    ioc.addBean(mediator);
    mediator::LoginMediator::wire(ioc, mediator.get());
    control::command::registerRequestCommands(ioc);
    control::command::registerLoginCommands(ioc);
    ioc.mapCommand<control::command::ErrorCommand>(ev::ShowUncaughtErrorEvent::UNCAUGHT_EVENT);

    // Stand-in for the server command: ping the serving service and answer whatever it found.
    ioc.mapHandler(this, ev::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT, [this](platform::events::Event& e) {
        apptest::answerEndpointCheck(dynamic_cast<ev::CheckEndpointStatusEvent&>(e), *model, *services, loop);
    });
    // The view controller's part: the hidden login view goes.
    ioc.mapHandler(this, ev::AppEvent::REMOVEVIEW, [this](platform::events::Event& e) {
        auto* object = std::any_cast<platform::display::DisplayObject*>(&e.data);
        if (!object || *object != view) return;
        platform::events::WeakRef<platform::display::DisplayObject> gone(*object);
        // Cleared at once so that the helpers stop using the view, while the removal waits for a
        // later turn: the event may come from code of that view still on the call stack. The weak
        // reference covers a view destroyed in between.
        view = nullptr;
        loop.defer([this, gone] {
            if (auto* v = gone.get()) stage->removeChild(*v, platform::display::Dispose::Yes);
        });
    });
    // The core's part: every uncaught error goes to the presenter.
    loop.setUncaughtErrorHandler([this](const platform::runtime::UncaughtError& error) {
        uncaught.push_back(error.message);
        ev::ShowUncaughtErrorEvent event(ev::UncaughtErrorInfo{std::current_exception(), error});
        ioc.dispatcher().dispatchEvent(event);
    });

    // Bus events of other types are not recorded, so count gives 0 for them however often they are
    // sent; add a type here before testing for it.
    for (const std::string* type :
         {&ev::LoginEvent::LOGIN_EVENT, &ev::LoginEvent::LOGOUT_EVENT, &ev::navigation::OfflineCacheNavigationEvent::ID,
          &ev::evaluation::OfflineCacheEvaluationEvent::ID, &ev::performance::OfflineCacheReportEvent::ID,
          &ev::navigation::GetDisciplinesEvent::ID, &ev::MenuEvent::ACTIVATE, &ev::AppEvent::REMOVEVIEW,
          &ev::AppEvent::REMOVE_BUSY})
        subs_.push_back(ioc.dispatcher().on(*type, [this](platform::events::Event& e) { events.push_back(e.type()); }));

    ioc.attachRoot(*stage, "added", "removed");
    ioc.start();
    server.clearLog();
}

// The order matters: the recording and the error handler, which use this rig, go first, then the
// views while the container can still react to their removal, then the container. Constants return
// to their defaults for the next test.
LoginRig::~LoginRig() {
    subs_.clear();
    loop.setUncaughtErrorHandler({});
    stage->removeChildren(platform::display::Dispose::Yes);
    ioc.shutdown();
    Constants::reset();
}

// The condition is tested before the deadline, so one that already holds returns true without a
// turn. The deadline is real time, but loop time also jumps by stepMs per turn: with turns of 1 ms
// and the default step it runs 11 times as fast, so 14000 ms of it pass in about 1.3 real seconds.
bool LoginRig::runUntil(const std::function<bool()>& pred, int timeoutMs, int stepMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        clock.skip(stepMs);
        loop.runOnce(1);
    }
    return true;
}

void LoginRig::fastForward(std::int64_t ms) {
    // Steps of 16 round up: 200 gives 13 turns and 208 ms. Small steps let timers and animations
    // that start on the way get their own turns, which one large skip would swallow.
    for (std::int64_t t = 0; t < ms; t += 16) {
        clock.skip(16);
        loop.runOnce(0);
    }
}

void LoginRig::dispatch(platform::events::Event& event) {
    loop.atBoundary([&] { ioc.dispatcher().dispatchEvent(event); });
}

view::Login& LoginRig::openLogin() {
    view = &stage->addChild(std::make_unique<view::Login>());
    // The entry has ended once the view takes touches again.
    runUntil([this] { return view && view->visible() && view->touchable() && view->btLogin; }, 5000);
    fastForward(500);
    return *view;
}

void LoginRig::tap(const platform::display::DisplayObject& object) {
    loop.atBoundary([&] { apptest::tapCentreOf(*stage, object); });
}

// The text goes to whichever control has the focus, so the tap must come first and hit the input.
// Nothing here clears older text; the caller does that.
void LoginRig::type(platform::controls::TextInput& input, const std::string& text) {
    tap(input);
    loop.atBoundary([&] { platform::controls::FocusManager::forStage(*stage).handleTextInput(text); });
}

void LoginRig::tapLogin() {
    if (view) tap(*view->btLogin);
}

std::vector<view::popups::AlertPopup*> LoginRig::alerts() {
    std::vector<view::popups::AlertPopup*> out;
    auto& layer = platform::controls::PopUpManager::forStage(*stage).layer();
    for (std::size_t i = 0; i < layer.numChildren(); ++i) {
        auto* box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(i));
        if (auto* alert = box ? dynamic_cast<view::popups::AlertPopup*>(box->panel()) : nullptr) out.push_back(alert);
    }
    return out;
}

void LoginRig::closeAlert(view::popups::AlertPopup& alert) {
    // The alert may go away during the 400 ms, so it is reached again through the weak reference
    // and not through the parameter.
    platform::events::WeakRef<view::popups::AlertPopup> ref(&alert);
    fastForward(400);  // the opening animation
    if (auto* a = ref.get()) tap(*a->buttons().at(0));
    fastForward(600);
}

bool LoginRig::isBusy() { return mediator::AbstractMediator::sharedBusyPanel(*stage).active(); }

int LoginRig::count(const std::string& type) const {
    return static_cast<int>(std::count(events.begin(), events.end(), type));
}

// Parses the log afresh on each call and compares the whole path, so a prefix finds nothing. No
// match gives an empty array rather than null.
nlohmann::json LoginRig::requests(const std::string& path) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& entry : nlohmann::json::parse(server.requestLog()))
        if (entry.value("path", "") == path) out.push_back(entry);
    return out;
}

}  // namespace vindel::logintest
