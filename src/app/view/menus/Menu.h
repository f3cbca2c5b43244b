#pragma once
// The menu view: the curriculum screens in a screen navigator under the menu bar. A passive view:
// the menu mediator drives it through the members below and hears "initialize" and the transition
// events it dispatches on itself.

#include <functional>
#include <string>
#include <vector>

#include "app/brevio/core/Canvas.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/menus/MenuTransitionManager.h"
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
    platform::controls::Control* apps = nullptr;  // the apps bar, when one is installed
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
    std::string username_;
    int score_ = 0;
};

}  // namespace vindel::view::menus
