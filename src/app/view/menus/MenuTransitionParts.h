#pragma once
// What a menu screen shows to the transition manager beyond its card list: the areas screen's
// ground, the skills screen's top fade, the contents screen's three panels. A screen class
// implements the parts it has; the others answer null.

namespace vindel::platform::display {
class DisplayObject;
}

namespace vindel::view::menus {

class MenuTransitionParts {
public:
    virtual ~MenuTransitionParts() = default;
    virtual platform::display::DisplayObject* transitionGround() { return nullptr; }    // areas: `background`
    virtual platform::display::DisplayObject* transitionGradient() { return nullptr; }  // skills: `gradient`
    virtual platform::display::DisplayObject* transitionQuestions() { return nullptr; }     // contents: question board
    virtual platform::display::DisplayObject* transitionAchievements() { return nullptr; }  // contents: achievements area
    virtual platform::display::DisplayObject* transitionBottom() { return nullptr; }       // contents: bottom strip
    virtual void stopAchievementAnimations() {}                                        // contents
};

}  // namespace vindel::view::menus
