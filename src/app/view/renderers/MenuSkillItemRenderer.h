#pragma once
// A module card of the skill screen: the module's name on a background whose skin tells its state
// (blocked, marked, advanced or its proficiency), a bird for a marked module, and a bottom line with
// three stars, a trophy, the proficiency icon and the score, or a lock for a blocked module.
// A tap on the card sends "menumodule_selected" unless the module is blocked without an indication;
// a tap on the bottom line opens the skill callout with the module's proficiency charts.
//
// State code: blocked and not marked -> -2 (advanced) or -1; marked -> 7 (advanced) or 5;
// otherwise 6 for an advanced module, else its NodeProficiency (0 never done .. 4 perfect).

#include <cstdint>
#include <memory>
#include <string>

#include "app/brevio/skins/Scale3ImageStateValueSelector.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/view/renderers/AbstractMenuItemRenderer.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Label.h"
#include "platform/controls/StateValueSelector.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace vindel::platform::events { class EventDispatcher; }

namespace vindel::view::renderers {

class MenuSkillItemRenderer : public MenuRecordItemRenderer<std::shared_ptr<business::service::vo::navigation::ModuloVO>> {
public:
    using ModuloVO = business::service::vo::navigation::ModuloVO;

    static constexpr int ACHIEVEMENT_GREY = 0;
    static constexpr int ACHIEVEMENT_WHITE = 1;
    static constexpr int ACHIEVEMENT_UNLOCKED = 2;
    static constexpr int TYPE_NOTIFIED = -1;
    static constexpr int TYPE_REINFORCEMENT = -2;
    static inline const std::string BTN_BACKGROUND_NAME = "vdl1-menu-habilidades-btnbackground-name";
    static inline const std::string LBL_POINTS_NAME = "vdl1-menu-habilidades-lblpoints-name";

    MenuSkillItemRenderer();
    ~MenuSkillItemRenderer() override;
    std::string className() const override { return "MenuSkillItemRenderer"; }

    // The card state code of a module (see the header comment).
    static int stateCode(const ModuloVO& module);
    static bool isMarked(const ModuloVO& module) { return module.Indicado() || module.Notificado() || module.Reforco(); }

    // ---- Set by the skin ----------------------------------------------------------------------
    std::shared_ptr<brevio::skins::Scale3ImageStateValueSelector> bgInitialTypeSelector, bgMiddleTypeSelector;
    std::shared_ptr<platform::controls::StateWithToggleValueSelector<platform::display::TexturePtr>> iconTypeSelector;   // TexturePtr by "0", "-1", "-2"
    std::unique_ptr<platform::display::Image> star1, star2, star3;
    std::shared_ptr<platform::controls::StateWithToggleValueSelector<platform::display::TexturePtr>> starTypeSelector;   // TexturePtr by "0", "1", "2"
    std::unique_ptr<platform::display::Image> trophy;
    std::shared_ptr<platform::controls::StateWithToggleValueSelector<platform::display::TexturePtr>> trophyTypeSelector;
    std::unique_ptr<platform::display::Scale9Image> proficiencyIcon;
    std::shared_ptr<platform::controls::StateWithToggleValueSelector<platform::display::Scale9Textures>> proficiencyTypeSelector;  // Scale9Textures by "1".."4"
    double proficiencyIconSize = 18;
    std::unique_ptr<platform::display::Image> lockedIcon;
    std::shared_ptr<platform::controls::StateWithToggleValueSelector<platform::display::TexturePtr>> lockedIconSelector;  // by "false", "true"
    std::uint32_t fontLightColor = 0xFFFFFF, fontDarkColor = 0x555555, fontAdvanceColor = 0x7F2588,
                  fontLockColor = 0xBEBCBD, fontLockAdvanceColor = 0x7D6D7A;
    double backgroundMinWidth = 296, gapStar = 3, gapTrophy = 25, gapProficiencyBtn = 25;

    bool isFirstItem = false;                                   // set by the row
    platform::events::EventDispatcher* dispatcher = nullptr;    // the bus (Model::DISPATCHER when unset)

    // ---- Parts, after initialize --------------------------------------------------------------
    platform::controls::ToggleButton* background() const { return background_; }
    platform::controls::Label* scoreLbl() const { return scoreLbl_; }
    platform::controls::Button* proficiencyHitArea() const { return hitArea_; }
    platform::display::Image* starAt(int i) const { return stars_[i]; }
    platform::display::Image* trophyImage() const { return trophy_; }
    platform::display::Scale9Image* proficiencyImage() const { return proficiency_; }
    platform::display::Image* lockImage() const { return lock_; }
    int currentStateCode() const { return state_; }
    // The callout factory, replaceable (tests); the default shows a MenuSkillCallout.
    std::function<void(MenuSkillItemRenderer&)> openCallout;

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void commitData() override;
    virtual void refreshSkin();
    void resizeContent() override;
    void layoutContent() override;

private:
    const std::shared_ptr<ModuloVO>& module() const { return item(); }
    void onTap();
    void onProficiencyTap();
    void showCallout();
    void recolor(std::uint32_t labelColor, const std::uint32_t* scoreColor);

    platform::controls::ToggleButton* background_ = nullptr;
    platform::display::Image* stars_[3] = {};
    platform::display::Image* trophy_ = nullptr;
    platform::display::Scale9Image* proficiency_ = nullptr;
    platform::controls::Label* scoreLbl_ = nullptr;
    platform::controls::Button* hitArea_ = nullptr;
    platform::display::Image* lock_ = nullptr;
    std::vector<platform::events::Subscription> subs_;
    platform::events::WeakRef<platform::controls::Callout> callout_;  // the one this card opened, while shown
    bool closedByPress_ = false;  // the press on the line began with that callout open
    int state_ = 0;

protected:
    bool showScore_ = true;
};

// The same card without its score.
// It shares the skill card's alert flag.
class MenuSkillNoScoreItemRenderer : public MenuSkillItemRenderer {
protected:
    void initialize() override;
};

}  // namespace vindel::view::renderers
