#pragma once
// Drives the login view: entry transition, the automatic login of a run when staying connected,
// the field checks, the login request, the remembered login, the device clock against the
// server's, the update notice, the hand-over to the menu and the endpoint state.
//
// One login at a time: a tap on "Entrar" (or Enter, or the automatic login) while a login runs
// sends nothing, whatever the busy overlay does meanwhile.
//
// It also rebuilds the service-version list on request (four version asks one after the other,
// under the busy overlay), starts the on-screen keyboard from the keyboard buttons, and answers
// the options and about buttons of the login settings callout.

#include <functional>
#include <memory>
#include <string>

#include "app/error/ServiceFault.h"
#include "app/mediator/AbstractMediator.h"
#include "platform/events/WeakRef.h"

namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::view {
class Login;
class LoginSettingsCallout;
}  // namespace vindel::view
namespace vindel::view::popups { class PopupBox; }
namespace vindel::business::service::vo::user { class LoginResponseVO; }

namespace vindel::control::util { struct DeviceServices; }

namespace vindel::mediator {

class LoginMediator : public AbstractMediator {
public:
    static constexpr double CLOCK_TOLERANCE_MS = 604800000;  // 7 days
    static inline const std::string UPDATE_PAGE_URL = "https://vindel.app/atualizar";  // the maker's update page

    // "d/m/yyyy - HhM" in UTC, numbers without leading zeros.
    static std::string serverDateText(double serverMs);

    LoginMediator();
    ~LoginMediator() override;

    void inject(platform::ioc::Container& container) override;
    static void wire(platform::ioc::Container& container, LoginMediator* bean);

    void viewAdded(view::Login& view);
    void viewRemoved(view::Login& view);

    void enableLogin(bool value);
    void onBtLoginTriggered();

    // Puts a new list into Model.serviceInformation and fills it with the rows "User",
    // "Navigation", "Evaluation" and "Report" ("-" where a service gave no ping record), then calls
    // refreshFunction, or without one opens the popup on "about". A newer rebuild supersedes a
    // running one: the older one's late answers are dropped.
    void requestServiceInformation(std::function<void()> refreshFunction = {});

    // The login settings callout's two steps.
    void onBtOptionsTriggered(platform::events::Event& event);
    void onBtAboutTriggered(platform::events::Event& event);
    // A callout panel bound to those two steps (nothing in the app shows one yet).
    std::unique_ptr<view::LoginSettingsCallout> makeSettingsCallout();

    bool isLoginPending() const { return loginPending_; }
    view::Login* view() const { return view_.get(); }

    std::shared_ptr<brevio::utils::LocaleManager> locale;

protected:
    void initialize(platform::events::Event& event) override;
    void lock() override;
    void unlock() override;

private:
    void onCreationCompleted();
    void onActivateTransitionEnd();
    void onDeactivateTransitionEnd();
    void onMenuReady();
    void onServerConnected();
    void onServerFailed();
    void refresh();
    // Whether the alert about the device's clock was already shown for this answer.
    enum class ClockAlert { NotShown, Shown };
    void onLoginResult(const std::shared_ptr<business::service::vo::user::LoginResponseVO>& answer, ClockAlert clockAlert);
    void onLoginFault(const business::service::ServiceFault& fault);
    void handOver();
    void onInputTabDown(platform::events::Event& event);
    void onVirtualKeyboardTriggered(platform::events::Event& event);
    void askServiceVersion(int run, std::size_t step);
    void showConnectionPopup(const std::string& popupType);
    std::string modeText() const;
    std::string text(const char* key) const;

    platform::events::WeakRef<view::Login> view_;
    platform::events::WeakRef<view::popups::PopupBox> connectionPopup;
    std::shared_ptr<business::service::vo::user::LoginResponseVO> resultHolder;  // the answer held over the clock alert
    std::function<void()> servicesInformationRefreshFunction;
    // The device's wall clock (compared with the server's) and the update link's opener.
    std::shared_ptr<const control::util::DeviceServices> devices_;
    int versionRun_ = 0;  // the running version-list rebuild
    bool loginPending_ = false;
};

}  // namespace vindel::mediator
