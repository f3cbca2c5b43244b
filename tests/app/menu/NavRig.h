#pragma once
// The menu against the school server: the themed headless stage, a container holding Model with the
// real registry, the HTTP services, the request, login and error commands, and the installed menu
// mediator with its Menu view and stores in a temp dir. A pupil logs in through the real login
// command; the screens' selections are sent as the screens send them.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MenuRig.h"
#include "TempDir.h"
#include "app/business/service/Services.h"
#include "app/control/event/MenuEvent.h"
#include "app/tracker/Tracker.h"
#include "platform/http/HttpClient.h"
#include "support/SchoolServerProcess.h"

namespace vindel::menutest {

class NavRig : public StageRig {
public:
    explicit NavRig(std::vector<std::string> serverArgs = {});
    ~NavRig();

    // Opens the menu view (stores under dir) and logs `login` in, then "menuview_activate".
    void start(const settings::StoreDirectories& dirs);
    bool logIn(const std::string& login, const std::string& password);
    // Turns the loop in real time until pred() holds (at most timeoutMs of loop time).
    bool runUntil(const std::function<bool()>& pred, std::int64_t timeoutMs = 15000);
    void settle(std::int64_t ms = 800) { runUntil([] { return false; }, ms); }
    void dispatch(platform::events::Event& e);
    // Sends a menu selection as a screen does (data, extra) and waits until the menu is idle again.
    void select(const std::string& type, std::any data, control::event::MenuEvent::Extra extra = {});
    bool idle();  // no overlay, touchable, no transition pending

    std::vector<std::string> paths();             // request paths the server logged, in order
    nlohmann::json lastBody(const std::string& path);
    int count(const std::string& type) const;     // bus events of that type heard
    const std::string& activeScreen() const;

    settings::StoreDirectories storeDirs() const { return {tmp.path() / "storage", tmp.path() / "install"}; }

    testsupport::SchoolServerProcess server;
    testsupport::TempDir tmp;
    platform::http::HttpClient http{loop};
    std::shared_ptr<model::Model> model;
    std::shared_ptr<business::service::Services> services;
    std::shared_ptr<tracker::Tracker> tracker;
    platform::ioc::Container container;
    mediator::MenuMediator* mediator = nullptr;
    view::menus::Menu* menu = nullptr;
    std::vector<std::string> busLog;
    std::vector<std::shared_ptr<platform::events::Event>> opened;  // OpenAppEvents heard (copies of app and anchor)
    std::vector<std::shared_ptr<view::apps::AbstractApp>> openedApps;
    std::function<void()> lastConfirmOk, lastConfirmCancel;
    std::vector<std::string> uncaught;  // messages that reached the loop's boundary

private:
    std::vector<platform::events::Subscription> subs_;
    settings::StoreDirectories dirs_;  // where start() puts the stores
};

}  // namespace vindel::menutest
