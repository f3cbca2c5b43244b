#pragma once
// The card of one school level: a tree whose crowns are the level's axes (one to four), the level's
// name on a sign, its points, and birds marking indicated, notified and reinforcement axes. The
// level curve sets the card's height and its state: the card in the middle is active (state 1) and
// its crowns can be tapped ("menulevel_selected" with the axis as data and the level as extra); the
// others are inactive (state 2), drawn blurred, with a bubble when an axis is marked.
//
// The tree is built in design pixels (461 x 520) and scaled to 0.75 of the card's height, centred.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/view/renderers/AbstractMenuItemRenderer.h"
#include "app/view/renderers/IconTypeSelector.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::platform::display {
class Scale3Image;
}

namespace vindel::view::renderers {

class MenuLevelItemRenderer : public MenuRecordItemRenderer<std::shared_ptr<business::service::vo::navigation::DisciplinaSerieVO>> {
public:
    static constexpr int STATE_ACTIVE = 1;
    static constexpr int STATE_DEACTIVE = 2;
    static constexpr int TYPE_NOTIFIED = -1;
    static constexpr int TYPE_REINFORCEMENT = -2;
    static constexpr int QTDE_AXIS = 4;
    static inline const std::string BTN_AXIS_NAME = "MENU_LEVEL_BTN_AXIS_NAME";
    static inline const std::string LBL_NAME = "MENU_LEVEL_LBL_NAME";
    static inline const std::string LBL_POINTS_NAME = "MENU_LEVEL_LBL_POINTS_NAME";
    static inline const std::string LBL_POINTS_TITLE_NAME = "MENU_LEVEL_LBL_TITLE_POINTS_NAME";
    static inline const std::string LBL_ABOUT_NAME = "MENU_LEVEL_LBL_ABOUT_NAME";
    static inline const std::string LBL_SOON_NAME = "MENU_LEVEL_LBL_SOON_NAME";
    static constexpr double NAMESING_ACTIVATE_WIDTH = 170, NAMESING_ACTIVATE_X = 146, NAMESING_ACTIVATE_Y = 385;
    static constexpr double NAMESING_DEACTIVATE_WIDTH = 360, NAMESING_DEACTIVATE_X = 50, NAMESING_DEACTIVATE_Y = 290;

    using LabelProperties = std::function<void(platform::controls::Label&)>;
    using AxisIconSelector = std::function<std::unique_ptr<platform::display::DisplayObject>(const std::string& lowerName)>;

    // ---- Set by the skin before initialize --------------------------------------------------
    IconTypeSelector iconTypeSelector;  // bird type -> texture
    AxisIconSelector iconAxisSelector;  // lower-case axis name -> a new icon object
    platform::display::TexturePtr bodyTexture, bodyTexture2Branches;
    platform::display::TexturePtr deactivateBodyTexture, deactivateBodyTexture2Branches;
    platform::display::TexturePtr shadowTexture;
    std::optional<platform::display::Scale3Textures> nameSingTexture;
    platform::display::TexturePtr btnAxisDefaultSkinTexture, btnAxisDisabledSkinTexture, btnAxisBlockedSkinTexture;
    std::unique_ptr<platform::display::DisplayObjectContainer> disabledIndicatedIcon;  // first child: the bubble image
    double birdOffsetY = 25;  // the crown's bird: centred on the crown texture, this far from its top
    void setDefaultLableNameProperties(LabelProperties p);
    void setDisabledLableNameProperties(LabelProperties p);

    std::string className() const override { return "MenuLevelItemRenderer"; }

    int currentState() const { return currentState_; }
    void setCurrentState(int state);  // marks "state"
    bool isIndicated() const { return isIndicated_; }

    // ---- Parts, for the screen's tests and the transitions ---------------------------------
    platform::display::DisplayObjectContainer* tree() const { return tree_; }
    platform::controls::Button* crown(int k) const { return crowns_[k]; }      // k 0..3
    platform::display::Image* crownBird(int k) const { return birds_[k]; }
    platform::display::DisplayObject* axisIcon(int k) const { return icons_[k]; }
    bool crownRaisesTap(int k) const { return raises_[k]; }
    platform::controls::Label* nameLabel() const { return lblName_; }
    platform::controls::Label* pointsLabel() const { return lblPoints_; }
    platform::controls::Label* pointsTitleLabel() const { return lblPointsTitle_; }
    platform::display::Scale3Image* nameSign() const { return sign_; }
    platform::display::DisplayObjectContainer* bubble() const { return bubble_; }
    platform::display::Image* trunk() const { return trunk_; }
    platform::display::DisplayObject* aboutArea() const { return aboutArea_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void commitData() override;
    void resizeContent() override;
    void layoutContent() override;

private:
    using Level = business::service::vo::navigation::DisciplinaSerieVO;
    using Axis = business::service::vo::navigation::DisciplinaSerieEixoVO;
    void refreshStyle();
    void refreshBubbleBird();
    void refreshAxisIcon(int k);
    void clearItem();
    void onCrown(int k);
    bool isActive() const { return currentState_ == STATE_ACTIVE && level_ != nullptr; }

    int currentState_ = STATE_DEACTIVE;
    bool isIndicated_ = false;
    bool cached_ = false;
    LabelProperties defaultNameProps_, disabledNameProps_;
    std::shared_ptr<Level> level_;
    std::array<std::shared_ptr<Axis>, QTDE_AXIS> axes_{};
    std::array<std::string, QTDE_AXIS> axisNames_{};
    std::array<bool, QTDE_AXIS> raises_{};

    platform::display::DisplayObjectContainer* tree_ = nullptr;
    platform::display::Image* shadow_ = nullptr;
    platform::display::Image* trunk_ = nullptr;
    std::array<platform::controls::Button*, QTDE_AXIS> crowns_{};
    std::array<platform::display::Image*, QTDE_AXIS> crownSkins_{};
    std::array<platform::display::Image*, QTDE_AXIS> birds_{};
    std::array<platform::display::DisplayObject*, QTDE_AXIS> icons_{};
    platform::display::Scale3Image* sign_ = nullptr;
    platform::controls::Label* lblName_ = nullptr;
    platform::controls::Label* lblPoints_ = nullptr;
    platform::controls::Label* lblPointsTitle_ = nullptr;
    platform::controls::Label* lblAbout_ = nullptr;
    platform::display::DisplayObject* aboutArea_ = nullptr;
    platform::display::DisplayObjectContainer* bubble_ = nullptr;
    platform::display::Image* bubbleBird_ = nullptr;
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel::view::renderers
