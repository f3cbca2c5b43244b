#pragma once
// The looks of the contents screen and its parts: the screen's paddings and scroll bar, the
// question board, the achievements area, the content cards, the bottom strip, and the two looks
// of the answer trail (bottom strip and attempt rows) with its point renderer.
//
// registerInitializers() makes every registration in the order the menu skins bean makes them.

#include <filesystem>
#include <memory>
#include <string>

namespace vindel::platform::controls {
class Button;
class Label;
class ImageStateValueSelector;
}  // namespace vindel::platform::controls
namespace vindel::platform::skeleton {
class SkeletonData;
}
namespace vindel::apps::follow::view::panels {
class FollowProgressChart;
}
namespace vindel::apps::follow::view::render {
class CustomProgressItemRenderer;
}
namespace vindel::view::menus {
class MenuContent;
}
namespace vindel::view::panels {
class MenuContentAchievementsAreaPanel;
class MenuContentBottomPanel;
class MenuContentQuestionAreaPanel;
}  // namespace vindel::view::panels
namespace vindel::view::renderers {
class MenuContentItemRenderer;
}

namespace vindel::theme {
class Theme;
}

namespace vindel::theme::menus {

class MenuContentTheme {
public:
    Theme* theme = nullptr;             // the theme it was built with
    std::filesystem::path assetsDir;    // skeleton and particle files; empty: no birds, no sparkles

    void registerInitializers();

    void contentMenuInitializer(view::menus::MenuContent& screen);
    void questionAreaInitializer(view::panels::MenuContentQuestionAreaPanel& board);
    void contentButtonEvaluationInitializer(platform::controls::Button& button);
    void contentButtonChallengeInitializer(platform::controls::Button& button);
    void achievementsAreaInitializer(view::panels::MenuContentAchievementsAreaPanel& area);
    void achievementProficiencyButtonInitializer(platform::controls::Button& button);
    void achievementButtonInitializer(platform::controls::Button& button);
    void scoreLabelInitializer(platform::controls::Label& label);
    void calloutLabelInitializer(platform::controls::Label& label);
    void contentItemRendererInitializer(view::renderers::MenuContentItemRenderer& card);
    void contentLabelInitializer(platform::controls::Label& label);
    void bottomPanelInitializer(view::panels::MenuContentBottomPanel& strip);
    void contentButtonBackInitializer(platform::controls::Button& button);
    void progressChartInitializer(::vindel::apps::follow::view::panels::FollowProgressChart& chart);
    void popupProgressChartInitializer(::vindel::apps::follow::view::panels::FollowProgressChart& chart);
    void progressItemRendererInitializer(::vindel::apps::follow::view::render::CustomProgressItemRenderer& point);

    // The selectors of the tables (exposed for the skin tests).
    std::shared_ptr<platform::controls::ImageStateValueSelector> proficiencySignSelector() const;
    std::shared_ptr<platform::controls::ImageStateValueSelector> trophySelector() const;
    std::shared_ptr<platform::controls::ImageStateValueSelector> contentIconSelector() const;

private:
    void commonChartSkin(::vindel::apps::follow::view::panels::FollowProgressChart& chart);
    std::string text(const char* key) const;
    std::shared_ptr<const platform::skeleton::SkeletonData> birds_;  // read once
    bool birdsRead_ = false;
    std::string particleXml_;
    bool particlesRead_ = false;
};

}  // namespace vindel::theme::menus
