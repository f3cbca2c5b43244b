#pragma once
// The look of the performance app: its head labels, the points board with its bar chart and week
// labels, the ranking board with its tabs, list and rows. The tie popup is the popup skins'.

#include <memory>
#include <string>

namespace vindel::platform::display {
class DisplayObject;
}

namespace vindel::theme {
class Theme;
}

namespace vindel::theme::apps {

class AppPerformanceTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();

private:
    std::unique_ptr<platform::display::DisplayObject> image(const std::string& textureName) const;
    std::string text(const char* key) const;
};

}  // namespace vindel::theme::apps
