#pragma once
// The top right corner of the contents screen: the branch with the module's achievement bird (or
// an egg while it is locked), the proficiency sign of the last evaluation with up to three
// sparkling stars, the module's points, the trophy and the medal of a perfect module.
//
// A tap on the sign asks the server for the module's past attempts (MenuContentAchievementsEvent
// on Model::DISPATCHER) under the shared busy overlay and opens the attempts popup with the
// answer; a tap on the bird sends "menuview_show_achievement", a tap on the egg shows a hint.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "app/error/ServiceFault.h"
#include "app/control/command/EvaluationRecheck.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/StateValueSelector.h"
#include "platform/display/Image.h"
#include "platform/ioc/Injectable.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::control::command { class MenuLink; }
namespace vindel::business::service::vo::navigation {
class ModuloVO;
}

namespace vindel::business::service::vo::report {
class MenuContentAchievementsResponseVO;
}

namespace vindel::view::panels {

class BusyPanel;

class MenuContentAchievementsAreaPanel : public brevio::core::BrevioControl, public platform::ioc::Injectable {
public:
    static inline const std::string BTN_ACHIEVEMENTS_NAME = "MenuContentAchievementsAreaPanel.BTN_ACHIEVEMENTS_NAME";
    static inline const std::string BTN_SCORE_NAME = "MenuContentAchievementsAreaPanel.BTN_SCORE_NAME";
    static inline const std::string TEXT_SCORE_VALUE_NAME = "MenuContentAchievementsAreaPanel.TEXT_SCORE_VALUE_NAME";
    static inline const std::string LBL_HINT_NAME = "MenuContentAchievementsAreaPanel.LBL_HINT_NAME";
    static constexpr int TROPHY_UNLOCKED = 100;

    using Module = std::shared_ptr<business::service::vo::navigation::ModuloVO>;

    MenuContentAchievementsAreaPanel();
    ~MenuContentAchievementsAreaPanel() override;

    void inject(platform::ioc::Container& container) override;
    platform::events::EventDispatcher* dispatcher = nullptr;  // the bus; Model::DISPATCHER when unset

    const Module& data() const { return data_; }
    void setData(Module module);  // every write refreshes, the same module too

    // ---- Skin ---------------------------------------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> background;  // the branch; sets the area's size
    std::unique_ptr<platform::display::DisplayObject> achievementBlockedDisplay, trophyMedal, star1, star2, star3;
    std::shared_ptr<platform::controls::StateWithToggleValueSelector<platform::display::TexturePtr>> proficiencyTypeSelector;  // by code as text
    std::shared_ptr<platform::controls::StateWithToggleValueSelector<platform::display::TexturePtr>> trophyTypeSelector; // "100" or "0"
    std::shared_ptr<const platform::skeleton::SkeletonData> animBirdSkeletonData;
    platform::display::TexturePtr particleTexture;
    std::string particleConfigXml;  // the stars' particle configuration, read once per run
    double paddingTop = 10, paddingTopAchievementBlocked = 25, paddingTopBird = 48, gapStar = 13;
    double gapBackgroundX = 30, gapBackgroundY = 20;
    std::string hintText;  // the egg's hint

    // The busy overlay shared by every area while a request of one of them runs.
    static BusyPanel* busyPanel();

    // ---- Operations ---------------------------------------------------------------------------
    void playAnimations(bool highScore, bool trophy, bool achievement, std::function<void()> callback) {}
    void stopAnimations() {}
    void dispose() override;

    // ---- What the area shows (after validation) -------------------------------------------------
    platform::controls::Button* scoreBtn() const { return scoreBtn_; }
    platform::controls::Button* achievementBtn() const { return achievementBtn_; }
    platform::controls::Label* scoreValue() const { return scoreValue_; }
    platform::display::DisplayObject* egg() const { return egg_; }
    platform::skeleton::SkeletonAnimation* bird() const { return bird_; }
    platform::display::DisplayObject* star(int k) const { return stars_[k - 1].image; }
    platform::particles::ParticleSystem* sparkles(int k) const { return stars_[k - 1].sparkles; }
    platform::display::DisplayObject* trophy() const { return trophy_; }
    platform::display::DisplayObject* medal() const { return medal_; }
    const std::string& birdSkinName() const { return birdSkin_; }

    // "005" for 5: the type padded to three digits.
    static std::string birdSkinNameFor(int achievementType);
    // The points as the locale writes whole numbers ("1.234").
    static std::string formatPoints(double points);

    // ---- Attempts request (public for the tests) ------------------------------------------------
    void openAttempts();
    void onAttemptsResult(const std::shared_ptr<business::service::vo::report::MenuContentAchievementsResponseVO>& answer);
    void onAttemptsFault(const business::service::ServiceFault& fault);

protected:
    void initialize() override;
    void draw() override;

private:
    struct Star {
        platform::display::DisplayObject* image = nullptr;
        platform::particles::ParticleSystem* sparkles = nullptr;
    };
    void refresh();
    void resizeParts();
    void layoutParts();
    void onAchievementTriggered();
    bool resumingMenu() const;  // the menu walks to a saved path (it keeps its own overlay)
    void showBusy();
    void removeBusy(std::function<void()> then);
    platform::events::EventDispatcher* bus() const;

    Module data_;
    platform::display::DisplayObject* background_ = nullptr;
    platform::display::DisplayObject* egg_ = nullptr;
    platform::display::DisplayObject* medal_ = nullptr;
    platform::display::DisplayObject* trophy_ = nullptr;
    platform::skeleton::SkeletonAnimation* bird_ = nullptr;
    platform::controls::Button* scoreBtn_ = nullptr;
    platform::controls::Button* achievementBtn_ = nullptr;
    platform::controls::Label* scoreValue_ = nullptr;
    Star stars_[3];
    std::string birdSkin_;
    platform::events::Subscription scoreSub_, achievementSub_;
    std::weak_ptr<control::command::EvaluationRecheck> recheck_;  // handed to the attempts popup
    std::weak_ptr<control::command::MenuLink> menu_;  // the menu mediator, for its state and its unlock
    bool disposed_ = false;

    std::optional<platform::particles::ParticleConfig> particleConfig_;  // parsed once, at initialize
};

}  // namespace vindel::view::panels
