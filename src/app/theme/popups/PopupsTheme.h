#pragma once
// The look of the modal popups: frames, minimum sizes, paddings and gaps of each popup class, the
// fonts and texts of their labels and the skins and texts of their buttons. The settings popup's
// looks are a skin object of their own, made and registered by postConstruct.

#include <memory>
#include <string>

namespace vindel::platform::controls {
class Button;
class Header;
class Label;
}  // namespace vindel::platform::controls
namespace vindel::platform::display {
struct Scale9Textures;
}

namespace vindel::view::popups {
class MessagePopup;
}

namespace vindel::theme {
class Theme;
}

namespace vindel::theme::popups {

namespace settings {
class SettingsPopupTheme;
}

class PopupsTheme {
public:
    static constexpr double SIZE_POP_MENU_CONTENT_ACHIEVEMENT = 900;
    static constexpr double MESSAGE_GAP = 30;
    static constexpr double MESSAGE_PADDING = 18;
    static constexpr double LINK_POPUP_GAP = 300;

    PopupsTheme();
    ~PopupsTheme();

    Theme* theme = nullptr;  // injected
    std::unique_ptr<settings::SettingsPopupTheme> settingsTheme;  // made by postConstruct

    void postConstruct();

    void defaultPopupButtonInitializer(platform::controls::Button& button);
    void defaultTitleInitializer(platform::controls::Label& label);
    void defaultMessageInitializer(platform::controls::Label& label);
    // Shows `up`, and `down` while pressed (and for selected states).
    static void buttonWithTexture(platform::controls::Button& button, const platform::display::Scale9Textures& up,
                                  const platform::display::Scale9Textures& down);

private:
    void messageFrame(view::popups::MessagePopup& popup, const platform::display::Scale9Textures& frame, double gap,
                      double minWidth);
    void linkPopupGreenButtonInitializer(platform::controls::Button& button);
    void linkPopupRedButtonInitializer(platform::controls::Button& button);
    void popupQuestionHeaderInitializer(platform::controls::Header& header);
    std::string text(const char* key) const;
};

}  // namespace vindel::theme::popups
