#pragma once
// The menu view: the curriculum screens in a screen navigator, the apps bar at the bottom and the
// menu bar over both. A passive view: the menu mediator drives it through the members below and
// hears "initialize" and the transition events it dispatches on itself.
//
// The apps bar slides in while the menu is shown on a screen past the areas (levels, skills,
// modules) with a list to show, and slides out on the areas, the contents, when the menu hides
// and when a session leaves (which also empties it).

#include <functional>
#include <string>
#include <vector>

#include "app/brevio/core/Canvas.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/menus/MenuTransitionManager.h"
#include "app/view/panels/AppPanel.h"
#include "platform/controls/ScreenNavigator.h"

namespace vindel::view::menus {

class Menu : public brevio::core::Canvas {
public:
    static constexpr int STATE_DISCIPLINE = 1;
    static constexpr int STATE_LEVEL = 2;
    static constexpr int STATE_CONTENT = 3;
    static constexpr int STATE_SKILL = 4;

    Menu();

    platform::controls::ScreenNavigator* navigator = nullptr;  // made by initialize
    // The navigator's animated transition; null (screens swap at once) until installed.
    std::unique_ptr<MenuTransitionManager> transitionManager;
    // Makes the transition manager with the menu's navigation timings and installs it on the
    // navigator (after initialize). clock null: the stage's juggler.
    MenuTransitionManager& installTransitionManager(platform::events::EventDispatcher* bus,
                                                   platform::display::Juggler* clock = nullptr);
    MenuInteractionPanel* interaction = nullptr;
    panels::AppPanel* apps = nullptr;              // the apps bar; made by initialize
    // The bar's list (kept until the bar exists); refreshes the bar's visibility.
    void setAppsDataProvider(std::shared_ptr<platform::controls::ListCollection> list);
    // Slides the bar in or out for the current state and visibility.
    void refreshAppsBar();
    std::function<void()> errorCallbackHandler;    // the mediator's; called when a part fails

    int currentState() const { return currentState_; }
    void setCurrentState(int state);
    const std::string& username() const { return username_; }
    void setUsername(std::string name);
    int score() const { return score_; }
    void setScore(int score);
    bool showNotification = false;

    void refreshPageIndex(int pageIndex, int pageCount, const std::vector<int>* indicationPages,
                          const std::vector<int>* notificationPages, const std::vector<int>* reinforcementPages);
    void refreshStateBefore();  // a screen transition starts: the paging controls go
    void refreshStateAfter();   // it ended a moment ago

    void activate();    // a session enters the menu
    void deactivate();  // it leaves: "viewremove_transition_init", bar cleared, "viewremove_transition_end"

protected:
    void initialize() override;
    void draw() override;

private:
    int currentState_ = 0;
    std::shared_ptr<platform::controls::ListCollection> appsData_;
    std::string username_;
    int score_ = 0;
};

}  // namespace vindel::view::menus
