/*
 * Stacks the screen navigator, the apps bar and the interaction panel in that order, so later ones
 * lie over earlier ones, and forwards values to them. Whether the bar shows is decided in
 * refreshAppsBar(), which weighs the state, the list and the menu's visibility together and runs
 * again when the state or the list is set. The children exist only after initialize(), hence the
 * null checks.
 */
#include "app/view/menus/Menu.h"

#include <algorithm>

#include "app/control/event/AppEvent.h"
#include "app/model/Constants.h"
#include "platform/display/Stage.h"

namespace vindel::view::menus {

using control::event::AppEvent;

Menu::Menu() = default;

void Menu::initialize() {
    Canvas::initialize();
    navigator = &addChild(std::make_unique<platform::controls::ScreenNavigator>());
    apps = &addChild(std::make_unique<panels::AppPanel>());
    // Hands over a list that was set before the bar existed.
    if (appsData_) apps->setDataProvider(appsData_);
    interaction = &addChild(std::make_unique<MenuInteractionPanel>());
}

MenuTransitionManager& Menu::installTransitionManager(platform::events::EventDispatcher* bus,
                                                     platform::display::Juggler* clock) {
    transitionManager = std::make_unique<MenuTransitionManager>(navigator);
    transitionManager->dispatcher = bus;
    transitionManager->juggler = clock;
    transitionManager->duration = model::Constants::NAVIGATION_TWEEN_DURATION;
    transitionManager->delay = model::Constants::NAVIGATION_TWEEN_DELAY;
    transitionManager->delayBackground = model::Constants::NAVIGATION_TWEEN_DELAY_BACKGROUND;
    return *transitionManager;
}

void Menu::setCurrentState(int state) {
    currentState_ = state;
    refreshAppsBar();
}

void Menu::setAppsDataProvider(std::shared_ptr<platform::controls::ListCollection> list) {
    appsData_ = std::move(list);
    if (apps) apps->setDataProvider(appsData_);
    refreshAppsBar();
}

void Menu::refreshAppsBar() {
    if (!apps) return;
    const bool onBarScreen = currentState_ == STATE_LEVEL || currentState_ == STATE_SKILL;
    const bool hasApps = appsData_ && appsData_->length() > 0;
    if (onBarScreen && hasApps && visible()) {
        apps->validate();  // its height decides where the slide ends
        apps->setVisibility(true);
        // The panel's bottom inset follows the bar: a bar 90 high gives an inset of 90, and hiding
        // it sets the inset back to 0.
        if (interaction) interaction->setBottomInset(apps->height());
    } else {
        apps->setVisibility(false);
        if (interaction) interaction->setBottomInset(0);
    }
}

void Menu::setUsername(std::string name) {
    username_ = std::move(name);
    if (interaction) interaction->setUsername(username_);
}

void Menu::setScore(int score) {
    score_ = score;
    if (interaction) interaction->setScore(score_);
}

void Menu::refreshPageIndex(int pageIndex, int pageCount, const std::vector<int>* indicationPages,
                            const std::vector<int>* notificationPages, const std::vector<int>* reinforcementPages) {
    if (!interaction) return;
    MarkedPages marked;
    // The three lists are merged, and null ones are skipped. With pageIndex 2 and marked pages 0
    // and 2, before becomes true and after stays false, because the current page counts for
    // neither side.
    for (const auto* pages : {indicationPages, notificationPages, reinforcementPages}) {
        if (!pages) continue;
        for (int page : *pages) {
            marked.before = marked.before || page < pageIndex;
            marked.after = marked.after || page > pageIndex;
        }
    }
    interaction->refreshPaging(pageIndex, pageCount, marked);
}

void Menu::refreshStateBefore() {
    if (interaction) interaction->refreshPaging(0, 0);
}

void Menu::refreshStateAfter() {
    if (interaction) interaction->invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Menu::activate() {
    setVisible(true);
    setAlpha(1);
    if (apps) apps->activate();
}

void Menu::deactivate() {
    // The two events frame the clearing: the first goes out before the list is dropped, the second
    // once the bar and panel are reset. With appsData_ null, refreshAppsBar() keeps the bar hidden
    // until a new list is set.
    dispatchEvent(AppEvent(AppEvent::DEACTIVATE_TRANSITION_INIT));
    appsData_ = nullptr;
    if (apps) apps->deactivate();
    if (interaction) {
        interaction->setUserBoxVisible(false);
        interaction->refreshPaging(0, 0);
    }
    dispatchEvent(AppEvent(AppEvent::DEACTIVATE_TRANSITION_END));
}

void Menu::draw() {
    // A size that was not set explicitly comes from the stage, or is 1024 by 768 without one.
    double w = needsWidth() ? (stage() ? stage()->stageWidth() : 1024) : explicitWidth();
    double h = needsHeight() ? (stage() ? stage()->stageHeight() : 768) : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    if (navigator) navigator->setSize(w, h);
    // The bar gets only a width; its height is its own, and refreshAppsBar() reads it after
    // validating the bar.
    if (apps) apps->setWidth(w);
    if (interaction) interaction->setSize(w, h);
}

}  // namespace vindel::view::menus
