#pragma once
// The look of the skills screen: its paddings, fade and scroll bar, the skill headers, the module
// cards with their state skins, and the skill callout with its charts and legend.

namespace vindel::theme {
class Theme;
}

namespace vindel::theme::menus {

class MenuSkillTheme {
public:
    explicit MenuSkillTheme(Theme& theme) : theme_(theme) {}
    void registerInitializers();  // in the menu screens' registration order

private:
    Theme& theme_;
};

// The skill callout's initialisers (registered after the cards' points label).
void registerSkillCalloutInitializers(Theme& theme);

}  // namespace vindel::theme::menus
