#pragma once
// The app-wide defaults: the placeholder look of every button without a registered style name,
// the page indicator's own look, and the look of every callout.

namespace vindel::platform::controls {
class Button;
class Callout;
class PageIndicator;
}  // namespace vindel::platform::controls

namespace vindel::theme {

class Theme;

class CommonTheme {
public:
    Theme* theme = nullptr;  // injected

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
