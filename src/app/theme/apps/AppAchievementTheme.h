#pragma once
// The skin bean of the achievements app: the app, its bird tiles and the achievement info popup
// (pictures, fonts, sizes, durations, texts), the property names through which the app reads its
// level records, the one shared bird skeleton, and the bird songs of the popup.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace vindel::platform::runtime {
class Sound;
class SoundSystem;
}  // namespace vindel::platform::runtime
namespace vindel::platform::skeleton {
class SkeletonData;
}
namespace vindel::business::service::vo::apps::achievements {
class ModuleAchievementResponseVO;
}

namespace vindel::theme {
class Theme;
}

namespace vindel::theme::apps {

class AppAchievementTheme {
public:
    static inline const std::string TAB_BUTTON_NAME = "achievement-tab-button-name";

    Theme* theme = nullptr;                          // injected
    std::filesystem::path assetsDir;                 // where the skeleton file is; empty = the app's
    platform::runtime::SoundSystem* sounds = nullptr;  // none: the popup has no songs

    void postConstruct();

    // Made on first need, then shared by every tile and popup; null when the files are missing.
    std::shared_ptr<const platform::skeleton::SkeletonData> birdSkeleton();
    // The song of the record's bird: "achievements" text of "id_<type id>", the sound of that name.
    std::shared_ptr<const platform::runtime::Sound> birdSound(
        const business::service::vo::apps::achievements::ModuleAchievementResponseVO* record);

private:
    std::string text(const char* key) const;

    bool skeletonRead_ = false;
    std::shared_ptr<const platform::skeleton::SkeletonData> skeleton_;
    std::map<std::string, std::shared_ptr<const platform::runtime::Sound>> songs_;  // decoded once per name
};

}  // namespace vindel::theme::apps
