#pragma once
// The pages of the screen shown: the bar's page indicator follows its list's scroll and moves the
// list when tapped, the bar's arrows page it, and the level screen's pages carry the marks of its
// levels (indicated, notified, reinforcement) for the indicator.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::view::menus { class AbstractMenu; class Menu; }

namespace vindel::mediator {

class MenuPaging {
public:
    void attach(view::menus::Menu& menu);
    void detach();

    // A screen change ended on this screen: its pages on the indicator, its list followed.
    void show(view::menus::AbstractMenu& active);
    // Stops following the list (a change starts, or the session ends).
    void stop() { subs_.clear(); }
    void selectPage(int page);  // the indicator on this page, when it is elsewhere
    void next();                // the bar's arrows
    void previous();

private:
    void follow(view::menus::AbstractMenu& screen);
    void onScrollComplete();
    void refreshMarks();
    view::menus::AbstractMenu* activeMenu() const;
    std::string activeScreenId() const;

    platform::events::WeakRef<view::menus::Menu> view_;
    std::vector<platform::events::Subscription> subs_;  // the current list's and the indicator's
    // The level screen's pages with marks (null off the level screen).
    std::shared_ptr<std::vector<int>> indicationPages_, notificationPages_, reinforcementPages_;
};

}  // namespace vindel::mediator
