/*
 * Gives the menu's roles short protected names for what their host offers, each forwarded through
 * the single reference host_. Nothing is cached here, so a role sees the host's current view,
 * screen and model at every call. Roles reach one another the same way, through the host, and hold
 * no pointers to each other in this base.
 */
#pragma once
// The base of the menu's roles (see MenuHost.h): the host's operations under their own names. Every
// callback a role hands out (a service answer, the busy overlay's end, a popup's button, a delayed
// call) is wrapped with whileAlive(*this, fn). The host owns its roles, so a role never outlives it.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "app/mediator/MenuHost.h"
#include "platform/events/WeakRef.h"

namespace vindel::mediator {

// The Weakable base is what whileAlive(*this, fn) needs to tell whether the role still exists when
// a callback arrives.
class MenuRole : public platform::events::Weakable {
public:
    // Only binds the reference and calls nothing on the host, so a role can be built while its
    // host is still being constructed.
    explicit MenuRole(MenuHost& host) : host_(host) {}
    // Callbacks capture a role's address, so a copy would be a second object that none of them
    // reaches.
    MenuRole(const MenuRole&) = delete;
    MenuRole& operator=(const MenuRole&) = delete;

protected:
    const std::shared_ptr<model::Model>& model() const { return host_.menuModel(); }
    const std::shared_ptr<tracker::Tracker>& tracker() const { return host_.menuTracker(); }
    platform::events::EventDispatcher* bus() const { return host_.bus(); }
    platform::events::EventDispatcher* reactivation() const { return host_.reactivation(); }
    // MenuWalk tests this for null and then runs a delayed step at once, since there is no juggler
    // to delay it.
    platform::display::Stage* stage() const { return host_.stage(); }
    platform::runtime::EventLoop* loop() const { return host_.loop(); }
    std::int64_t nowMs() const { return host_.nowMs(); }
    std::string text(const std::string& key, const std::string& fallback) const { return host_.text(key, fallback); }

    // Ask again inside a callback instead of capturing the result: the view can go away between a
    // request and its answer.
    view::menus::Menu* view() const { return host_.view(); }
    view::menus::AbstractMenu* activeMenu() const { return host_.activeMenu(); }
    std::string activeScreenId() const { return host_.activeScreenId(); }

    MenuStores& stores() { return host_.menuStores(); }
    MenuPath& path() { return host_.menuPath(); }
    MenuBreadcrumb& breadcrumb() { return host_.menuBreadcrumb(); }
    MenuPaging& paging() { return host_.menuPaging(); }
    MenuWalk& walk() { return host_.menuWalk(); }
    MenuContents& contents() { return host_.menuContents(); }
    MenuEvaluation& evaluation() { return host_.menuEvaluation(); }
    MenuApps& apps() { return host_.menuApps(); }

    void lock() { host_.lock(); }
    void unlock() { host_.unlock(); }
    void showBusy() { host_.showBusy(); }
    // The handler is what runs once the overlay has ended; the empty default means nothing
    // follows.
    void removeBusy(std::function<void()> handler = {}) { host_.removeBusy(std::move(handler)); }
    void forceShowBusy() { host_.forceShowBusy(); }
    void forceRemoveBusy() { host_.forceRemoveBusy(); }
    bool busy() const { return host_.busy(); }
    void addTimeout(std::function<void()> handler, double seconds) { host_.addTimeout(std::move(handler), seconds); }
    // Takes no handle, so a role cannot choose which timeout it removes.
    void removeTimeout() { host_.removeTimeout(); }

    void onContentFault(const business::service::ServiceFault& fault) { host_.onContentFault(fault); }
    void onContentOpenFault(const business::service::ServiceFault& fault) { host_.onContentOpenFault(fault); }
    void onViewErrorCallbackHandler() { host_.onViewErrorCallbackHandler(); }
    void unblockAndUnlock() { host_.unblockAndUnlock(); }
    void cleanRecoverData() { host_.cleanRecoverData(); }
    void followNavigator() { host_.followNavigator(); }
    // The module is named by a string or a number; MenuWalk passes the string from Codigo().
    void openModule(const std::variant<std::string, int>& module, std::function<void()> deactivateView = {}) {
        host_.openModule(module, std::move(deactivateView));
    }

    MenuHost& host_;
};

}  // namespace vindel::mediator
