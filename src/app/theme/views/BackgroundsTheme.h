#pragma once
// The class-default skins of the two drawn backgrounds: the tinted ground strips, the cloud and
// rain skeletons of the login background, and the menu background's picture. Skeleton data is
// read once, on the first login background styled.

#include <filesystem>
#include <memory>

namespace vindel::platform::skeleton { class SkeletonData; }
namespace vindel::theme { class Theme; }

namespace vindel::theme::views {

class BackgroundsTheme {
public:
    Theme* theme = nullptr;           // injected
    std::filesystem::path assetsDir;  // the generated assets folder; empty = <app dir>/assets

    void postConstruct();

private:
    std::shared_ptr<const platform::skeleton::SkeletonData> clouds_, rain_;
    bool read_ = false;
};

}  // namespace vindel::theme::views
