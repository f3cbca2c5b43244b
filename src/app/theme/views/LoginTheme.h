#pragma once
// The looks of the login view and its controls: ground, board, logo, bird, the login button with
// its pressed offsets, the inputs with their prompts and icons, the options button, the mode label
// and the version label; also the keyboard buttons and the settings callout's two buttons.

#include <filesystem>
#include <memory>

namespace vindel::platform::controls {
class Button;
class Label;
class TextInput;
}  // namespace vindel::platform::controls
namespace vindel::platform::skeleton { class SkeletonData; }
namespace vindel::theme { class Theme; }
namespace vindel::view { class Login; }

namespace vindel::theme::views {

class LoginTheme {
public:
    static constexpr float BIRD_SCALE = 0.8f;

    Theme* theme = nullptr;           // injected
    std::filesystem::path assetsDir;  // the generated assets folder; empty = <app dir>/assets

    void postConstruct();

private:
    void viewInitializer(view::Login& view);
    void buttonInitializer(platform::controls::Button& button);
    void buttonKeyboardInitializer(platform::controls::Button& button);
    void buttonServerInitializer(platform::controls::Button& button);
    void buttonServerModeInitializer(platform::controls::Button& button);
    void labelVersionInitializer(platform::controls::Label& label);
    void inputInitializer(platform::controls::TextInput& input);
    void calloutButtonInitializer(platform::controls::Button& button, const char* labelKey);
    std::string text(const char* key) const;

    std::shared_ptr<const platform::skeleton::SkeletonData> bird_;
    bool birdRead_ = false;
};

}  // namespace vindel::theme::views
