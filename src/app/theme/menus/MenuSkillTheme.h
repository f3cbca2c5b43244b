#pragma once
// The look of the skills screen: its paddings, fade and scroll bar, the skill headers, the module
// cards with their state skins, and the skill callout with its charts and legend.

#include <filesystem>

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

// The skill callout's initialisers (registered after the cards' points label). The spinner's
// skeleton is read from assetsDir (empty: the installed assets) when the first callout is styled.
void registerSkillCalloutInitializers(Theme& theme, const std::filesystem::path& assetsDir = {});

}  // namespace vindel::theme::menus
