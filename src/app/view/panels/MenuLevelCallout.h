#pragma once
// The summary of one school level for a callout: how many modules reached good, regular and low
// proficiency, how many are not finished, and the level's total score. Laid out top to bottom: the
// proficiency title, a row of four icons (not finished, low, regular, good) with their counts
// beneath and names above, the observation, the score title and the score.

#include <array>
#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/Label.h"

namespace vindel::view::panels {

class MenuLevelCallout : public brevio::core::BrevioControl {
public:
    static inline const std::string LBL_TITLE_NAME = "menu-level-callout-title";
    static inline const std::string LBL_ITEM_NAME = "menu-level-callout-item";
    static inline const std::string LBL_PROFICIENCY_NAME = "menu-level-proficiency-name";
    static inline const std::string LBL_OBSERVATION = "menu-proficiency-observation";
    static inline const std::string LBL_SCORE_NAME = "menu-level-callout-score";

    MenuLevelCallout(int score, int good, int regular, int bad, int neverdone)
        : score(score), good(good), regular(regular), bad(bad), neverdone(neverdone) {}

    const int score, good, regular, bad, neverdone;

    // ---- Set by the skin --------------------------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> itemGood, itemRegular, itemBad, itemNeverDone;
    std::string txtProficiencyTitle, txtScoreTitle;
    double gapTitle1 = 10, gapProficiencyLabels = 20, gapItensVertical = 10, gapItensHorizontal = 10, gapArea = 20,
           gapTitle2 = 10, lblYoffset = 32, lblXoffset = 10;

    // Row order: 0 not finished, 1 low, 2 regular, 3 good.
    platform::display::DisplayObject* icon(int i) const { return icons_[i]; }
    platform::controls::Label* countLabel(int i) const { return counts_[i]; }
    platform::controls::Label* nameLabel(int i) const { return names_[i]; }
    platform::controls::Label* observation() const { return observation_; }
    platform::controls::Label* scoreLabel() const { return lblScore_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void layoutParts();

    platform::controls::Label* lblTitle_ = nullptr;
    platform::controls::Label* lblScoreTitle_ = nullptr;
    platform::controls::Label* lblScore_ = nullptr;
    platform::controls::Label* observation_ = nullptr;
    std::array<platform::display::DisplayObject*, 4> icons_{};
    std::array<platform::controls::Label*, 4> counts_{};
    std::array<platform::controls::Label*, 4> names_{};
};

}  // namespace vindel::view::panels
