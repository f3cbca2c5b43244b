#pragma once
// Gives every BusyPanel its busy skeleton. It reads only named textures of the asset manager, so
// it works before "init_theme". The skeleton data is read once, on the first panel styled.

#include <filesystem>
#include <memory>

namespace vindel::platform::skeleton {
class SkeletonData;
}

namespace vindel::theme {
class Theme;
}

namespace vindel::theme::panels {

class BusyPanelTheme {
public:
    Theme* theme = nullptr;           // injected
    std::filesystem::path assetsDir;  // the generated assets folder; empty = <app dir>/assets

    void postConstruct();

private:
    std::shared_ptr<const platform::skeleton::SkeletonData> data_;
};

// The signal-strength images of ConnectivityIndicatorPanel, level 0 to 3, and its place (5, 5).
class ConnectivityIndicatorPanelTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();
};

}  // namespace vindel::theme::panels
