#pragma once
// What the skills and modules screens share: a vertically scrolling list with a floating scroll bar
// made by the skin's factory, and a fade over the list's top edge shown while it is scrolled down.

#include <functional>
#include <memory>

#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/MenuTransitionParts.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Scale3Image.h"

namespace vindel::view::menus {

class MenuSkillModule : public AbstractMenu, public MenuTransitionParts {
public:
    // A marked card's bird stands this far left of the card, which stands at the list's left edge:
    // the list's clip reaches that far out.
    static constexpr double CARD_MARK_OVERHANG = 20;

    // ---- Set by the skin --------------------------------------------------------------------
    std::unique_ptr<platform::display::Scale3Image> gradient;  // added by initialize (gradientImage())
    std::function<std::unique_ptr<platform::controls::ScrollBar>(MenuSkillModule&)> verticalScrollBuilder;
    std::shared_ptr<platform::display::Scale3Image> thumbSkin, trackSkin;
    platform::controls::Button* thumbButton = nullptr;  // made by the bar's factory, kept here
    platform::controls::Button* trackButton = nullptr;

    platform::display::Scale3Image* gradientImage() const { return gradient_; }
    platform::display::DisplayObject* transitionGradient() override { return gradient_; }

    // Shows the fade while the list is scrolled down.
    void onMenuScroll();

    void setScrollIndex(int pageIndex) override;
    void scrollToIndex(int pageIndex) override;
    // The width resizeContent gives the list (known once the screen is sized and styled, before
    // its first validation), so the mediator's rows match the rows' own count.
    double moduleRowWidth() const override;

protected:
    MenuSkillModule() = default;
    void initialize() override;
    void resizeContent() override;
    void layoutContent() override;

private:
    platform::display::Scale3Image* gradient_ = nullptr;
    platform::events::Subscription scrollSub_;
};

}  // namespace vindel::view::menus
