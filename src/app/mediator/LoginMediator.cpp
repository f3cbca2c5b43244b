/*
 * Runs the login screen: wires its controls, checks and sends the credentials, and hands over to
 * the menu once an answer is accepted. A login goes from onBtLoginTriggered through a LoginEvent
 * to onLoginResult or onLoginFault, and loginPending_ blocks a second attempt until handOver or
 * onLoginFault clears it. Bus events also switch the login on and off with the endpoint state. A
 * separate chain asks four services for their versions, one after the other. The service and popup
 * callbacks are wrapped in whileAlive because they can arrive after this mediator is gone.
 */
#include "app/mediator/LoginMediator.h"
#include "app/base/EventPayload.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "app/apps/common/AppHelpers.h"
#include "app/control/util/DeviceServices.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/OnlineResponseVO.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/command/PresentError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/ServiceInformationEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"
#include "app/view/Login.h"
#include "app/view/LoginSettingsCallout.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/LinkPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "app/business/service/vo/endpoint/ServiceVersionVO.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/events/LifeGuard.h"
#include "platform/ioc/Container.h"

namespace vindel::mediator {

using control::event::AppEvent;
using model::Constants;
using platform::events::Event;
using platform::events::whileAlive;
using view::popups::vo::ConnectionEndpointPtr;
namespace ce = platform::controls::ControlEvents;

namespace {

// Text of whitespace alone returns early, since substr would throw on npos. For " ana " the first
// kept index is 1 and the last is 3, so the length is 3 - 1 + 1 = 3.
std::string trimmed(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Treats an absent string and an empty one alike.
bool hasText(const std::optional<std::string>& s) { return s && !s->empty(); }

// The version-list rebuild: which event asks, and the row its answer makes. The fourth asks the
// "Intelligence" service; this list labels its row "Report".
struct VersionStep {
    // A pointer, so building the table only takes the address of the event string and does not
    // need it to be constructed yet; askServiceVersion reads it later.
    const std::string* type;
    const char* label;
};
using control::event::ServiceInformationEvent;
// The order here is both the order of the requests and the order of the rows in the list.
const std::array<VersionStep, 4> kVersionSteps = {{
    {&ServiceInformationEvent::GET_USER_SERVICE_VERSION_EVENT, "User"},
    {&ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT, "Navigation"},
    {&ServiceInformationEvent::GET_EVALUATION_SERVICE_VERSION_EVENT, "Evaluation"},
    {&ServiceInformationEvent::GET_BI_SERVICE_VERSION_EVENT, "Report"},
}};

}  // namespace

// Formats the milliseconds as UTC, not local time, after rounding down to a whole second. Months
// count from 0 and years from 1900 in tm, hence the additions. Numbers are not padded: 0 gives
// "1/1/1970 - 0h0".
std::string LoginMediator::serverDateText(double serverMs) {
    const std::time_t t = static_cast<std::time_t>(std::floor(serverMs / 1000));
    std::tm u{};
    gmtime_r(&t, &u);
    return std::to_string(u.tm_mday) + "/" + std::to_string(u.tm_mon + 1) + "/" + std::to_string(u.tm_year + 1900) +
           " - " + std::to_string(u.tm_hour) + "h" + std::to_string(u.tm_min);
}

LoginMediator::LoginMediator() = default;
LoginMediator::~LoginMediator() = default;

void LoginMediator::wire(platform::ioc::Container& c, LoginMediator* bean) {
    c.registerViewClass<view::Login>();
    c.onViewAdded(bean, &LoginMediator::viewAdded);
    c.onViewRemoved(bean, &LoginMediator::viewRemoved);
}

void LoginMediator::inject(platform::ioc::Container& c) {
    AbstractMediator::inject(c);
    // A locale set before injection is kept; the container is asked only when there is none.
    if (!locale) locale = c.find<brevio::utils::LocaleManager>();
    devices_ = control::util::devicesOf(c);
    auto on = [&](const std::string& type, std::function<void(Event&)> fn) { c.mapHandler(this, type, std::move(fn)); };
    on(AppEvent::MENU_READY, [this](Event&) { onMenuReady(); });
    on(AppEvent::LOGIN_STATE_SWITCH, [this](Event& e) {
        // Without a bool in the payload the login stays as it is.
        if (auto* b = payloadAs<bool>(e.data)) enableLogin(*b);
    });
    on(AppEvent::ENDPOINT_CONNECTED, [this](Event&) { onServerConnected(); });
    on(AppEvent::ENDPOINT_FAILED, [this](Event&) { onServerFailed(); });
    on(AppEvent::SHOW_BUSY, [this](Event&) { showBusy(); });
    on(AppEvent::REMOVE_BUSY, [this](Event&) { removeBusy(); });
    on(control::event::ShowConnectionPopupEvent::HOLD_POPUP, [this](Event& e) {
        // Remembered so that onBtLoginTriggered can close the box when a login starts.
        if (auto* box = payloadAs<view::popups::PopupBox*>(e.data)) connectionPopup = *box;
    });
    on(control::event::ShowConnectionPopupEvent::CLEAR_POPUP, [this](Event&) { connectionPopup.reset(); });
    on(ServiceInformationEvent::REFRESH_SERVICE_LIST, [this](Event& e) {
        // The function is optional; with an empty one the rebuild ends by opening the about popup.
        auto* fn = payloadAs<std::function<void()>>(e.data);
        requestServiceInformation(fn ? *fn : std::function<void()>());
    });
}

void LoginMediator::showConnectionPopup(const std::string& popupType) {
    control::event::ShowConnectionPopupEvent e(popupType);
    if (dispatcher) dispatcher->dispatchEvent(e);
}

// Gives an empty string when there is no locale.
std::string LoginMediator::text(const char* key) const { return locale ? locale->getString("locale", key) : std::string(); }

// ---- Wiring -------------------------------------------------------------------------------------

void LoginMediator::viewAdded(view::Login& v) {
    view_ = &v;
    eventMap.addMap(v, ce::INITIALIZE, this, &LoginMediator::initialize);
    if (tracker) {
        tracker->trackView("Login");
        tracker->trackEvent(tracker::TrackEventVO(std::string(tracker::TrackerEvent::CAT_INFO),
                                                  std::string(tracker::TrackerEvent::ACT_APP))
                                .withLabel("Vindel EF"));
    }
    // An already initialized view is set up at once instead of waiting for the event.
    if (v.isInitialized()) {
        Event e(ce::INITIALIZE);
        initialize(e);
    }
}

void LoginMediator::viewRemoved(view::Login&) {
    view_.reset();
    eventMap.removeAllMappedEvents();
}

void LoginMediator::initialize(Event&) {
    auto* v = view_.get();
    if (!v) return;
    auto map = [this](platform::events::EventDispatcher& target, const std::string& type, const char* key,
                      std::function<void(Event&)> fn) { eventMap.addMap(target, type, key, std::move(fn)); };
    map(*v, ce::CREATION_COMPLETE, "onCreationCompleted", [this](Event&) { onCreationCompleted(); });
    // Both transitions start by locking the screen. The activating one ends in unlock, the
    // deactivating one in a request to remove the view.
    map(*v, AppEvent::ACTIVATE_TRANSITION_INIT, "onTransitionInit", [this](Event&) { lock(); });
    map(*v, AppEvent::DEACTIVATE_TRANSITION_INIT, "onTransitionInit", [this](Event&) { lock(); });
    map(*v, AppEvent::ACTIVATE_TRANSITION_END, "onActivateTransitionEnd", [this](Event&) { onActivateTransitionEnd(); });
    map(*v, AppEvent::DEACTIVATE_TRANSITION_END, "onDeactivateTransitionEnd",
        [this](Event&) { onDeactivateTransitionEnd(); });
    map(*v->btLogin, ce::TRIGGERED, "onBtLoginTriggered", [this](Event&) { onBtLoginTriggered(); });
    // Enter in either field takes the same path as the button, with the same checks.
    for (auto* input : {v->inputUser, v->inputPass}) {
        map(*input, ce::ENTER, "onBtLoginTriggered", [this](Event&) { onBtLoginTriggered(); });
        map(*input, "tab", "onInputTabDown", [this](Event& e) { onInputTabDown(e); });
    }
    // The keyboard buttons are optional, and they are mapped only when both exist.
    if (v->btKeyboardUser && v->btKeyboardPass)
        for (auto* key : {v->btKeyboardUser, v->btKeyboardPass})
            map(*key, ce::TRIGGERED, "onVirtualKeyboardTriggered", [this](Event& e) { onVirtualKeyboardTriggered(e); });
    map(*v->btServerPopup, ce::TRIGGERED, "onBtServerPopupTriggered",
        [this](Event&) { showConnectionPopup(control::event::ShowConnectionPopupEvent::TYPE_OPTIONS); });
    // While the login is off its label says why, and a tap on it opens the settings too.
    if (v->btServerMode)
        map(*v->btServerMode, ce::TRIGGERED, "onBtServerPopupTriggered",
            [this](Event&) { showConnectionPopup(control::event::ShowConnectionPopupEvent::TYPE_OPTIONS); });
    // Each input points to the other, so Tab goes back and forth between them; onInputTabDown
    // follows these references.
    v->inputUser->nextTabFocus = v->inputPass->weakInput();
    v->inputPass->nextTabFocus = v->inputUser->weakInput();
    // The colon appears only with a build text: label "1.2" and build "7" give "1.2:7", and an
    // empty build gives "1.2".
    v->lblVersion->setText(Constants::APP_VERSION_LABEL +
                           (Constants::APP_VERSION_BUILD.empty() ? "" : ":" + Constants::APP_VERSION_BUILD));
    if (model && model->showConnectionOnStartup) {
        v->setServerName(v->textLocalMode);
        control::event::ShowConnectionPopupEvent e(control::event::ShowConnectionPopupEvent::TYPE_OPTIONS);
        if (dispatcher) dispatcher->dispatchEvent(e);
        // Cleared after the first use, so a login view that is created later does not open the
        // popup again.
        model->showConnectionOnStartup = false;
        enableLogin(false);
    } else {
        v->setServerName(modeText());
    }
}

// Chooses the text of the server label. In test mode an endpoint with a name shows that name,
// online or not. Otherwise an online endpoint gives the online text, and an offline or missing one
// gives the local text. Without a view the result is empty.
std::string LoginMediator::modeText() const {
    auto* v = view_.get();
    if (!v) return {};
    auto endpoint = model ? model->selectedEndpoint : nullptr;
    if (endpoint && endpoint->online)
        return Constants::TEST_MODE && endpoint->name ? *endpoint->name : v->textOnlineMode;
    return Constants::TEST_MODE && endpoint && endpoint->name ? *endpoint->name : v->textLocalMode;
}

// Switches the button and both inputs together, or does nothing if one of them is missing. Turning
// the login on reads the selected endpoint through modeText, so the endpoint must be in the model
// before this call.
void LoginMediator::enableLogin(bool value) {
    auto* v = view_.get();
    if (!v || !v->btLogin || !v->inputUser || !v->inputPass) return;
    for (platform::controls::Control* c : std::initializer_list<platform::controls::Control*>{v->btLogin, v->inputUser, v->inputPass})
        c->setEnabled(value);
    // A login turned off says so on the screen, and the label leads to the settings.
    if (value) v->setServerName(modeText());
    else v->setServerName(Constants::TEST_MODE ? std::string("DESCONECTADO") : v->textNoServer);
    if (v->btServerMode) v->btServerMode->setTouchable(!value);
}

void LoginMediator::lock() {
    AbstractMediator::lock();
    if (auto* v = view_.get()) v->setTouchable(false);
}

void LoginMediator::unlock() {
    if (auto* v = view_.get()) v->setTouchable(true);
}

// ---- Transitions --------------------------------------------------------------------------------

void LoginMediator::onCreationCompleted() {
    auto* v = view_.get();
    if (!v) return;
    // A stored user name selects the entrance used when coming from the menu; without one the
    // plain entrance plays.
    if (hasText(model->loginUser)) v->activateFromMenu();
    else v->activate();
    auto endpoint = model->selectedEndpoint;
    // Without a selected endpoint the login starts turned off, and onServerConnected turns it on
    // later.
    if (!endpoint || !endpoint->selected) enableLogin(false);
}

// Fills the fields from the model. With rememberUser on, a stored name is filled in, and the
// password field and an unmatched user field are left alone. With it off, the user field takes the
// stored name or becomes empty, and the password is cleared.
void LoginMediator::refresh() {
    auto* v = view_.get();
    if (!v) return;
    if (model->rememberUser) {
        if (hasText(model->loginUser)) v->inputUser->setText(*model->loginUser);
    } else {
        v->inputUser->setText(hasText(model->loginUser) ? *model->loginUser : std::string());
        v->inputPass->setText({});
    }
}

// refresh must come first, because it may clear the password field that the automatic login fills
// below.
void LoginMediator::onActivateTransitionEnd() {
    refresh();
    unlock();
    if (model->stayConnected && model->isFirstLogin) {
        // Cleared before the credentials are checked, so the automatic login is tried at most
        // once. onBtLoginTriggered clears it too, so a login by hand also rules out a later
        // automatic one.
        model->isFirstLogin = false;
        if (hasText(model->loginUser) && hasText(model->loginPassword)) {
            // onBtLoginTriggered reads the fields, not the model, so the password has to be put
            // into its input. refresh has already filled in the user name.
            if (auto* v = view_.get()) v->inputPass->setText(*model->loginPassword);
            onBtLoginTriggered();
        }
    }
}

void LoginMediator::onDeactivateTransitionEnd() {
    auto* v = view_.get();
    if (!v || !dispatcher) return;
    // The view is not removed here; the bus is asked to do it, with the view passed as a
    // DisplayObject pointer.
    AppEvent e(AppEvent::REMOVEVIEW, false, static_cast<platform::display::DisplayObject*>(v));
    dispatcher->dispatchEvent(e);
}

// Only starts the leaving transition; its end event leads to onDeactivateTransitionEnd, which asks
// for the removal.
void LoginMediator::onMenuReady() {
    if (auto* v = view_.get()) v->deactivate();
}

// ---- Endpoint state -----------------------------------------------------------------------------

void LoginMediator::onServerConnected() {
    enableLogin(true);
    if (auto* v = view_.get()) {
        v->setServerName(modeText());
        v->invalidate(view::Login::INVALIDADE_FLAG_SERVERNAME);
    }
    removeBusy();
}

void LoginMediator::onServerFailed() {
    enableLogin(false);
    removeBusy();
}

void LoginMediator::onVirtualKeyboardTriggered(Event& e) {
    auto* v = view_.get();
    if (!v) return;
    // The lower button sits on the password input, the upper one on the user input.
    auto* input = e.currentTarget() == v->btKeyboardPass ? v->inputPass : v->inputUser;
    if (input) apps::common::startVirtualKeyboard(*input);
}

void LoginMediator::onInputTabDown(Event& e) {
    // Focus moves only when the sender is a TextInput whose next input still exists. The text
    // there is selected, so typing replaces it.
    auto* input = dynamic_cast<platform::controls::TextInput*>(e.currentTarget());
    if (!input) return;
    if (auto* next = input->nextTabFocus.get()) {
        next->setFocus();
        next->selectAll();
    }
}

// ---- Login --------------------------------------------------------------------------------------

void LoginMediator::onBtLoginTriggered() {
    // The checks that throw all run before loginPending_ is set, so a rejected attempt leaves the
    // next one free to start.
    auto* v = view_.get();
    if (!v || loginPending_) return;
    const std::string user = trimmed(v->inputUser->text());
    const std::string pass = trimmed(v->inputPass->text());
    // The trimmed texts are written back, so the fields show exactly what is sent. onLoginResult
    // later reads the user name from its field.
    v->inputUser->setText(user);
    v->inputPass->setText(pass);
    removeFocus();
    if (user.empty() || pass.empty()) throw control::error::VDLError("login/senha vazio!", "LoginEmpty");
    if (Constants::OFFLINE && Constants::SERVICE_ADDRESS.empty()) {
        // The callback captures the dispatcher pointer rather than this, because it runs after the
        // exception has left this method.
        platform::events::EventDispatcher* bus = dispatcher;
        throw control::error::VDLError("Nenhum servidor está configurado!", "UdpRountineFailed", [bus] {
            control::event::ShowConnectionPopupEvent e(control::event::ShowConnectionPopupEvent::TYPE_OPTIONS);
            if (bus) bus->dispatchEvent(e);
        });
    }
    if (model && model->selectedEndpointUnavailable)
        throw control::error::VDLError("[UDPSocketCommand.selectServer] O servidor VindelEF não está ativo na rede!",
                                       "UdpRountineFailed");
    v->inputUser->invalidate();
    v->inputPass->invalidate();
    model->isFirstLogin = false;
    // Kept in the model because onLoginResult takes the password from there when it saves the
    // settings.
    model->loginPassword = pass;
    // Set before the event is dispatched. If the answer came back during the dispatch and the flag
    // were set afterwards, it would stay on and block later logins.
    loginPending_ = true;
    showBusy();
    if (auto* box = connectionPopup.get()) box->deactivate();
    auto responder = business::service::recordResponder<business::service::vo::user::LoginResponseVO>(
        whileAlive(*this, [this](const std::shared_ptr<business::service::vo::user::LoginResponseVO>& answer) {
            onLoginResult(answer, ClockAlert::NotShown);
        }),
        whileAlive(*this, [this](const business::service::ServiceFault& f) { onLoginFault(f); }));
    control::event::LoginEvent e(control::event::LoginEvent::LOGIN_EVENT, user, pass, responder);
    dispatcher->dispatchEvent(e);
}

// May run twice for one answer: first with NotShown and, if the clock is off, again with Shown
// once the alert is closed. The steps before the clock check are then repeated, so they must stay
// harmless when run a second time.
void LoginMediator::onLoginResult(const std::shared_ptr<business::service::vo::user::LoginResponseVO>& answer, ClockAlert clockAlert) {
    if (auto* v = view_.get()) model->loginUser = v->inputUser->text();
    if (model->rememberUser && model->settings) {
        // The password is kept only for the automatic login of "stay connected".
        if (model->stayConnected)
            model->settings->saveUserInfo(model->loginUser.value_or(""), model->loginPassword.value_or(""));
        else
            model->settings->saveUserLogin(model->loginUser.value_or(""));
    }
    const double server = Constants::SERVER_DATE;
    const double now = devices_->wallClockMs();
    // A server date that is NaN, infinite, zero or negative skips the check. The limits themselves
    // are still accepted: with a tolerance T and a server time S, the clock passes from S - T to S
    // + T inclusive.
    const bool clockOff = std::isfinite(server) && server > 0 &&
                          (now < server - CLOCK_TOLERANCE_MS || now > server + CLOCK_TOLERANCE_MS);
    if (clockOff && clockAlert == ClockAlert::NotShown) {
        // Parks the answer while the alert is open; its callback takes the answer out again and
        // continues with Shown, which skips this block.
        resultHolder = answer;
        auto alert = std::make_unique<view::popups::AlertPopup>();
        alert->title = text("popup_version_warning_title");
        alert->message = text("popup_serverdate_erro_msg") + "\n" + std::string(32, ' ') + serverDateText(server);
        alert->callback = whileAlive(*this, [this] {
            auto held = std::exchange(resultHolder, nullptr);
            onLoginResult(held, ClockAlert::Shown);
        });
        // Without a stage nobody could close the alert, so its callback is run directly. The
        // pointer is moved only in the first branch, so it is still valid in the second.
        if (auto* s = stage()) view::popups::openPopup(*s, std::move(alert), 0.3);
        else alert->callback();
        // Leaves the busy overlay up and loginPending_ set, so no other login can start while the
        // alert waits.
        return;
    }
    // An outdated answer only adds a popup with an install link; the login itself goes on. A null
    // answer skips this.
    if (answer && !answer->Atualizado()) {
        auto link = std::make_unique<view::popups::LinkPopup>(view::popups::LinkPopup::TYPE_INSTALL, devices_);
        link->title = text("popup_version_warning_title");
        link->message = text("popup_version_warning_msg");
        // Offline the link leads to the configured server, otherwise to the update page.
        link->link = Constants::OFFLINE ? "http://" + Constants::SERVICE_ADDRESS + ":62825/" : UPDATE_PAGE_URL;
        if (auto* s = stage()) view::popups::openPopup(*s, std::move(link), 0.3);
    }
    // The menu is asked for only from the overlay's removal callback, not straight away.
    removeBusy(whileAlive(*this, [this] { handOver(); }));
}

void LoginMediator::handOver() {
    // Ends the attempt before the menu event goes out. The login view stays until MENU_READY comes
    // back and onMenuReady starts its exit.
    loginPending_ = false;
    control::event::MenuEvent e(control::event::MenuEvent::ACTIVATE);
    if (dispatcher) dispatcher->dispatchEvent(e);
}

// The login command has already ended whatever session its answer began; a session-end code of
// its later steps leaves nothing to log out, so the login screen takes the next ENTRAR at once.
void LoginMediator::onLoginFault(const business::service::ServiceFault& fault) {
    // The fault is captured by copy, since the lambda can run after the reference has ended. The
    // error is presented from the removal callback, and loginPending_ is cleared before that, so
    // the user can try again.
    removeBusy(whileAlive(*this, [this, fault] {
        loginPending_ = false;
        Constants::NEEDED_LOGOUT = false;
        if (dispatcher) control::command::presentError(*dispatcher, control::error::ServerError(fault));
    }));
}

}  // namespace vindel::mediator

namespace vindel::mediator {

// ---- Service versions ---------------------------------------------------------------------------

void LoginMediator::requestServiceInformation(std::function<void()> refreshFunction) {
    // Starts the list afresh. Raising versionRun_ makes answers of an earlier run stale: if run 1
    // is still waiting when this sets the counter to 2, its answer finds 1 != 2 and is dropped.
    // The newest refresh function replaces the previous one, so only that one is called at the
    // end.
    showBusy();
    servicesInformationRefreshFunction = std::move(refreshFunction);
    model->serviceInformation = std::make_shared<std::vector<view::popups::vo::ServiceVersionPtr>>();
    askServiceVersion(++versionRun_, 0);
}

// Asks one service and goes on from inside the answer, so the requests never overlap within a run.
// step indexes kVersionSteps unchecked and must be below its size.
void LoginMediator::askServiceVersion(int run, std::size_t step) {
    auto onAnswer = whileAlive(*this, [this, run, step](const std::shared_ptr<business::service::OnlineResponseVO>& online) {
        if (run != versionRun_) return;
        std::string version = "-", migration = "-";
        // A null answer, which is also how a fault arrives, keeps "-" in both columns. The row is
        // added all the same, so one failing service does not stop the chain.
        if (online) {
            version = online->Version.value_or("-");
            migration = online->Migration.value_or("-");
        }
        if (model->serviceInformation)
            model->serviceInformation->push_back(
                std::make_shared<view::popups::vo::ServiceVersionVO>(kVersionSteps[step].label, version, migration));
        // Steps 0 to 2 start the next request; at step 3 the test is 4 < 4, so the run ends below.
        if (step + 1 < kVersionSteps.size()) {
            askServiceVersion(run, step + 1);
            return;
        }
        removeBusy(whileAlive(*this, [this] {
            // The member is emptied before the call, so the function runs once and may itself
            // start a new rebuild without having its own new function wiped afterwards.
            std::function<void()> refresh = std::exchange(servicesInformationRefreshFunction, nullptr);
            if (refresh) refresh();
            else showConnectionPopup(control::event::ShowConnectionPopupEvent::TYPE_ABOUT);
        }));
    });
    // A fault is passed to the same handler as a null answer, so both outcomes move the chain
    // forward.
    ServiceInformationEvent ask(*kVersionSteps[step].type,
                                business::service::recordResponder<business::service::OnlineResponseVO>(
                                    onAnswer, [onAnswer](const business::service::ServiceFault&) { onAnswer(nullptr); }));
    if (dispatcher) dispatcher->dispatchEvent(ask);
}

// ---- Settings callout ---------------------------------------------------------------------------

void LoginMediator::onBtOptionsTriggered(Event&) {
    showConnectionPopup(control::event::ShowConnectionPopupEvent::TYPE_OPTIONS);
}

void LoginMediator::onBtAboutTriggered(Event&) {
    // With no list yet, the rebuild runs first and opens the about popup at its end, as no refresh
    // function is given. An existing list is shown without asking the services again.
    if (!model->serviceInformation || model->serviceInformation->empty()) requestServiceInformation();
    else showConnectionPopup(control::event::ShowConnectionPopupEvent::TYPE_ABOUT);
}

// The caller owns the callout, which may outlive this mediator; whileAlive then turns its buttons
// into no-ops.
std::unique_ptr<view::LoginSettingsCallout> LoginMediator::makeSettingsCallout() {
    return std::make_unique<view::LoginSettingsCallout>(whileAlive(*this, [this](Event& e) { onBtOptionsTriggered(e); }),
                                                        whileAlive(*this, [this](Event& e) { onBtAboutTriggered(e); }));
}

}  // namespace vindel::mediator
