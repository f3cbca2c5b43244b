#pragma once
// The app-wide defaults: the placeholder look of every button without a registered style name,
// the page indicator's own look, the look of every callout, and the class defaults of the login
// and menu backgrounds (kept in a skin object of their own, made by postConstruct).

#include <filesystem>
#include <memory>

namespace vindel::platform::controls {
class Button;
class Callout;
class PageIndicator;
}  // namespace vindel::platform::controls

namespace vindel::theme {

class Theme;
namespace views {
class BackgroundsTheme;
}

class CommonTheme {
public:
    CommonTheme();
    ~CommonTheme();

    Theme* theme = nullptr;           // injected
    std::filesystem::path assetsDir;  // injected; the backgrounds' skeletons are read from it
    std::unique_ptr<views::BackgroundsTheme> backgrounds;  // made by postConstruct

    void postConstruct();

    static constexpr double CALLOUT_PADDING = 20;        // px, left, right and top
    static constexpr double CALLOUT_ARROW_GAP = 10;      // px added to the arrow height at the bottom
    static constexpr double CALLOUT_STAGE_PADDING = 10;  // px, each side, for all callouts

private:
    void buttonInitializer(platform::controls::Button& button);
    void pageIndicatorInitializer(platform::controls::PageIndicator& indicator);
    void calloutInitializer(platform::controls::Callout& callout);
};

}  // namespace vindel::theme
