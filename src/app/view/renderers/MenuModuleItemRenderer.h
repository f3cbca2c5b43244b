#pragma once
// The card of one module on the modules screen: a box with the module's name (selected with the
// bird of its mark when marked and not locked; disabled when locked), its points and, for grades 1
// and 2, a proficiency badge whose tap opens a callout with the proficiency in words. A tap on the
// box raises "menumodule_selected" with the ModuloVO.

#include <memory>
#include <string>
#include <vector>

#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/view/renderers/AbstractMenuItemRenderer.h"
#include "app/view/renderers/IconTypeSelector.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace vindel::platform::controls {
class Callout;
}

namespace vindel::view::renderers {

class MenuModuleItemRenderer : public MenuRecordItemRenderer<business::service::vo::Ptr<business::service::vo::navigation::ModuloVO>> {
public:
    static constexpr int TYPE_NOTIFIED = -1;
    static constexpr int TYPE_REINFORCEMENT = -2;
    static inline const std::string BTN_BACKGROUND_NAME = "vdl1-menu-modulos-btnbackground-name";
    static inline const std::string LBL_POINTS_NAME = "vdl1-menu-modulos-lblpoints-name";
    static inline const std::string BTN_PROFICIENCY_NAME = "vdl1-menu-modulos-btnprofiency-name";

    // ---- Set by the skin before initialize --------------------------------------------------
    IconTypeSelector iconTypeSelector;         // bird type -> texture
    IconTypeSelector proficiencyTypeSelector;  // NodeProficiency -> badge texture
    std::string strProficiencyNeverDone, strProficiencyGood, strProficiencyRegular, strProficiencyBad;
    platform::display::TexturePtr textureProficiencyNeverDone, textureProficiencyGood, textureProficiencyRegular,
        textureProficiencyBad;

    std::string className() const override { return "MenuModuleItemRenderer"; }

    platform::controls::ToggleButton* box() const { return box_; }
    platform::controls::Label* lblPoints() const { return lblPoints_; }
    platform::controls::Button* btnProficiency() const { return btnProficiency_; }
    platform::controls::Callout* callout() const;  // the open callout, or null

    // The callout text for a proficiency code.
    const std::string& proficiencyText(int code) const;

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void commitData() override;
    void resizeContent() override;
    void layoutContent() override;

private:
    void refreshSkin();
    void onBox();
    void onBadge();

    business::service::vo::Ptr<business::service::vo::navigation::ModuloVO> module_;
    platform::controls::ToggleButton* box_ = nullptr;
    platform::controls::Label* lblPoints_ = nullptr;
    platform::controls::Button* btnProficiency_ = nullptr;
    platform::display::Image* badgeSkin_ = nullptr;
    platform::events::WeakRef<platform::display::DisplayObject> callout_;
    std::vector<platform::events::Subscription> subs_;
};

// The module card without points.
class MenuModuleNoScoreItemRenderer : public MenuModuleItemRenderer {
public:
    std::string className() const override { return "MenuModuleNoScoreItemRenderer"; }

protected:
    void initialize() override;
};

// Whole number with the pt_BR thousands grouping ("1.234").
std::string groupedDigits(long long value);

}  // namespace vindel::view::renderers
