/*
 * Draws one module card in stages and answers taps on it. The initialize method builds the child
 * parts once, taking over those the skin supplied. Each data change then runs commitData,
 * refreshSkin, resizeContent and layoutContent in that order, because sizes depend on the skin and
 * positions on the sizes. Taps on the background go to the event bus, while taps on the bottom
 * line open a callout whose data request is relayed to the same bus. The subscriptions in subs_
 * capture the card and end in dispose.
 */
#include "app/view/renderers/MenuSkillItemRenderer.h"

#include <utility>

#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Model.h"
#include "app/view/panels/MenuSkillCallout.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/TouchEvent.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::view::renderers {

using control::event::MenuEvent;
using platform::display::TexturePtr;
namespace ControlEvents = platform::controls::ControlEvents;

namespace {
// Falls back to the selector's default for an unknown state. The result is null when there is no
// selector or no default, which retexture takes as "keep the present texture".
TexturePtr textureFor(const std::shared_ptr<platform::controls::StateWithToggleValueSelector<TexturePtr>>& selector,
                      const std::string& state) {
    if (!selector) return nullptr;
    auto v = selector->valueForState(state);
    if (!v) v = selector->defaultValue;
    return v ? *v : nullptr;
}

void retexture(platform::display::Image* image, TexturePtr texture) {
    if (!image || !texture) return;
    image->setTexture(std::move(texture));
    image->readjustSize();
}

// The pivot is in the object's own unscaled coordinates, so a 20 by 16 image gets (10, 8) whatever
// its scale, and setPosition then places its centre.
void centrePivot(platform::display::DisplayObject& o) {
    auto b = o.localBounds();
    o.setPivotX(b.width / 2);
    o.setPivotY(b.height / 2);
}
}  // namespace

MenuSkillItemRenderer::MenuSkillItemRenderer() = default;
MenuSkillItemRenderer::~MenuSkillItemRenderer() = default;

// A mark outranks a block: a blocked, notified module that is not advanced gives 5, not -1. The
// switch in refreshSkin uses these codes as literals, so the two must change together.
int MenuSkillItemRenderer::stateCode(const ModuloVO& m) {
    using C = business::service::vo::navigation::ConteudoVO;
    const bool marked = isMarked(m);
    if (m.Blocked && !marked) return m.IsAdvancedModule ? C::CONTENT_RESET_LOCKED_ADVANCE : C::CONTENT_RESET_LOCKED;
    if (marked) return m.IsAdvancedModule ? C::CONTENT_RESET_ADVANCE_INDICATED : C::CONTENT_RESET_INDICATED;
    if (m.IsAdvancedModule) return C::CONTENT_RESET_ADVANCE;
    return m.NodeProficiency;
}

// The order of addChild is the stacking order. The hit area comes after the icons and score so
// that it lies over them. Skin parts are optional, and a missing one leaves its pointer null,
// which later steps check.
void MenuSkillItemRenderer::initialize() {
    // A bus set before initialisation is kept.
    if (!dispatcher) dispatcher = model::Model::DISPATCHER;
    auto bg = std::make_unique<platform::controls::ToggleButton>();
    bg->isToggle = false;  // a tap never changes the card's look
    bg->addStyleName(BTN_BACKGROUND_NAME);
    bg->iconPosition = platform::controls::IconPosition::Manual;
    background_ = &addChild(std::move(bg));
    subs_.push_back(background_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { onTap(); }));

    std::unique_ptr<platform::display::Image>* stars[3] = {&star1, &star2, &star3};
    for (int i = 0; i < 3; ++i)
        if (*stars[i]) stars_[i] = &addChild(std::move(*stars[i]));
    if (trophy) trophy_ = &addChild(std::move(trophy));
    if (proficiencyIcon) {
        proficiency_ = &addChild(std::move(proficiencyIcon));
        proficiency_->setTouchable(false);
    }

    auto score = std::make_unique<platform::controls::Label>();
    score->setText("0");
    score->setTouchable(false);
    score->addStyleName(LBL_POINTS_NAME);
    scoreLbl_ = &addChild(std::move(score));

    auto hit = std::make_unique<platform::controls::Button>();
    hit->useHandCursor = true;
    // Fully transparent, as it only catches taps and the icons beneath must stay visible.
    hit->setAlpha(0);
    hitArea_ = &addChild(std::move(hit));
    subs_.push_back(hitArea_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { onProficiencyTap(); }));
    // Seen before the callout's own close on the same press (the stage hears the press last).
    subs_.push_back(hitArea_->on(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) {
        auto* t = dynamic_cast<platform::display::TouchEvent*>(&e);
        if (!t) return;
        // When the tap completes the callout is already gone, so whether it was open is noted as
        // the press begins. Each new press overwrites the note, so an abandoned one leaves nothing
        // behind.
        for (const auto& touch : t->touches())
            if (touch.phase == platform::display::TouchPhase::Began) closedByPress_ = callout_.get() != nullptr;
    }));

    if (lockedIcon) lock_ = &addChild(std::move(lockedIcon));
}

void MenuSkillItemRenderer::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layout = isInvalid(INVALIDATION_FLAG_LAYOUT);
    if (data) {
        commitData();
        refreshSkin();
    }
    if (size || data) resizeContent();
    if (layout || data) layoutContent();
}

void MenuSkillItemRenderer::commitData() {
    // Having no data yet is normal and leaves the card as it is, but data that yields no module
    // throws below.
    if (!_data.has_value()) return;
    auto m = module();
    if (!m) {
        control::error::VDLError error("[MenuSkillItemRenderer.commitData] the item is not a module",
                                       control::error::ErrorCodes::TYPE);
        error.name = "TypeError";
        throw error;
    }
    // Failures while reading the module's values go to reportCommitFailure instead of leaving
    // draw. The type error above is thrown outside this block and does leave it.
    try {
        background_->setLabel(m->Nome().value_or(""));
        background_->setSelected(isMarked(*m), platform::controls::ToggleButton::Notify::No);
        scoreLbl_->setText(std::to_string(m->Pontuacao()));
    } catch (const std::exception& e) {
        reportCommitFailure(e);
    }
}

// Copies the current text formats and changes only their colour. A null scoreColor leaves the
// score alone.
void MenuSkillItemRenderer::recolor(std::uint32_t labelColor, const std::uint32_t* scoreColor) {
    // The label renderer is looked up only after validation, so that pending changes to the button
    // are applied first.
    background_->validate();
    if (auto* r = background_->labelRenderer()) {
        auto format = r->textFormat();
        format.color = labelColor;
        background_->setDefaultLabelFormat(format);
    }
    if (scoreColor) {
        auto format = scoreLbl_->textFormat();
        format.color = *scoreColor;
        scoreLbl_->setTextFormat(format);
    }
}

void MenuSkillItemRenderer::refreshSkin() {
    auto m = module();
    if (!m) return;
    const bool marked = isMarked(*m);
    state_ = stateCode(*m);

    // The skin is looked up by the state code as text, and a null result keeps the present skin.
    auto& selector = isFirstItem ? bgInitialTypeSelector : bgMiddleTypeSelector;
    if (selector)
        if (auto skin = selector->updateValue(*background_, std::to_string(state_))) background_->setDefaultSkin(std::move(skin));
    // The two locked states pass no score colour because bottomLine below hides the score for
    // them.
    switch (state_) {
        case -2: recolor(fontLockAdvanceColor, nullptr); break;
        case -1: recolor(fontLockColor, nullptr); break;
        case 5:
        case 7: recolor(fontLightColor, &fontLightColor); break;
        case 6: recolor(fontAdvanceColor, &fontLightColor); break;
        default: recolor(fontDarkColor, &fontDarkColor); break;
    }

    if (marked) {
        // Notificado wins over Reforco when both hold, and a module that is only Indicado gets 0.
        const int bird = m->Notificado() ? TYPE_NOTIFIED : m->Reforco() ? TYPE_REINFORCEMENT : 0;
        if (auto texture = textureFor(iconTypeSelector, std::to_string(bird))) {
            auto icon = std::make_unique<platform::display::Image>(texture);
            icon->setScale(0.7);
            background_->setDefaultIcon(std::move(icon));
        }
    } else {
        // A card is refilled with other modules, so an icon from an earlier marked one has to go.
        background_->setDefaultIcon(nullptr);
    }
    background_->iconOffsetX = -20;
    background_->iconOffsetY = 4;

    // Picks the look of achievements not yet earned. With Stars at 2, a plain unmarked module gets
    // codes 2, 2, 0 and an advanced or marked one 2, 2, 1.
    const int base = (m->IsAdvancedModule || marked) ? ACHIEVEMENT_WHITE : ACHIEVEMENT_GREY;
    for (int i = 0; i < 3; ++i)
        retexture(stars_[i], textureFor(starTypeSelector, std::to_string(m->Stars >= i + 1 ? ACHIEVEMENT_UNLOCKED : base)));
    retexture(trophy_, textureFor(trophyTypeSelector, std::to_string(m->Trophy ? ACHIEVEMENT_UNLOCKED : base)));
    if (proficiency_ && proficiencyTypeSelector) {
        if (auto t = proficiencyTypeSelector->valueForState(std::to_string(m->NodeProficiency))) proficiency_->setTextures(*t);
    }

    // Modules never done and locked ones have no bottom line. The hit area is disabled and hidden
    // with it, leaving taps there to the background.
    const bool bottomLine = m->NodeProficiency != 0 && (!m->Blocked || marked);
    for (auto* star : stars_)
        if (star) star->setVisible(bottomLine);
    if (trophy_) trophy_->setVisible(bottomLine);
    if (proficiency_) proficiency_->setVisible(bottomLine);
    scoreLbl_->setVisible(bottomLine && showScore_);
    hitArea_->setEnabled(bottomLine);
    hitArea_->setVisible(bottomLine);

    // Excludes bottomLine by construction, so the lock and the score can share the right end of
    // the line.
    const bool locked = m->Blocked && !marked;
    if (lock_) {
        lock_->setVisible(locked);
        retexture(lock_, textureFor(lockedIconSelector, m->IsAdvancedModule ? "true" : "false"));
    }
}

void MenuSkillItemRenderer::resizeContent() {
    // NaN stands for a width that was not set explicitly; such a card takes the skin's minimum
    // width.
    if (background_->actualWidth() <= 0 || std::isnan(background_->explicitWidth())) {
        background_->setWidth(backgroundMinWidth);
    }
    background_->validate();
    for (auto* star : stars_)
        if (star) centrePivot(*star);
    if (trophy_) centrePivot(*trophy_);
    if (proficiency_) {
        // The size is set before the pivot, which is computed from the bounds.
        proficiency_->setSize(proficiencyIconSize, proficiencyIconSize);
        centrePivot(*proficiency_);
    }
    const double w = background_->actualWidth(), h = background_->actualHeight();
    hitArea_->setSize(w - paddingLeft() - paddingRight(), 40);
    hitArea_->validate();
    centrePivot(*hitArea_);
    scoreLbl_->validate();
    // With the pivot on its right edge, a longer score grows to the left and stays inside the
    // padding.
    scoreLbl_->setPivotX(scoreLbl_->actualWidth());
    scoreLbl_->setPivotY(scoreLbl_->actualHeight() / 2);
    if (lock_) {
        auto b = lock_->localBounds();
        lock_->setPivotX(b.width);
        lock_->setPivotY(b.height / 2);
    }
    // The card takes the background's measured size. Invalidate::No keeps this from asking for
    // another pass in the middle of a draw.
    setSizeInternal(w, h, Invalidate::No);
}

void MenuSkillItemRenderer::layoutContent() {
    background_->labelOffsetY = -17;
    background_->invalidate(INVALIDATION_FLAG_LAYOUT);
    const double w = actualWidth();
    const double line = actualHeight() - paddingBottom();
    double x = paddingLeft();
    // Lays parts from left to right by their centres. From x = 12, a star 20 wide with a gap of 3
    // is centred at 22 and the next starts at 35. A missing part takes neither width nor gap.
    auto place = [&](platform::display::DisplayObject* o, double gapAfter) {
        if (!o) return;
        const double ow = o->localBounds().width * o->scaleX();
        o->setPosition(x + ow / 2, line);
        x += ow + gapAfter;
    };
    place(stars_[0], gapStar);
    place(stars_[1], gapStar);
    place(stars_[2], gapTrophy);
    place(trophy_, gapProficiencyBtn);
    place(proficiency_, 0);
    hitArea_->setPosition(w / 2, line);
    scoreLbl_->setPosition(w - paddingRight(), line);
    if (lock_) lock_->setPosition(w - paddingRight(), line);
}

void MenuSkillItemRenderer::onTap() {
    auto m = module();
    // A blocked module still opens when its IndicationType is above 0.
    if (!m || (m->Blocked && m->IndicationType <= 0)) return;
    if (!dispatcher) return;
    MenuEvent e(MenuEvent::MODULESELECTED, false, m);
    dispatcher->dispatchEvent(e);
}

void MenuSkillItemRenderer::onProficiencyTap() {
    // A tap on the line of the open callout closes it, as a tap anywhere else does, and opens no new one.
    if (std::exchange(closedByPress_, false) || !module()) return;
    if (openCallout) openCallout(*this);
    else showCallout();
}

void MenuSkillItemRenderer::showCallout() {
    auto callout = std::make_unique<panels::MenuSkillCallout>(module());
    // The callout asks for its data on itself; the bus carries the same event to the mediator.
    platform::events::WeakRef<MenuSkillItemRenderer> self(this);
    auto& c = *callout;
    callout->relay = c.on(MenuEvent::MODULEPROFICIENCYCHARTREQUEST, [self](platform::events::Event& e) {
        if (auto* card = self.get(); card && card->dispatcher) card->dispatcher->dispatchEvent(e);
    });
    // Not modal: the press that closes it goes on to what it lands on (the logout button, another card),
    // as with the bubble of any information; nothing in it is lost by closing it.
    callout_ = &platform::controls::Callout::show(
        std::move(callout),
        proficiency_ ? *static_cast<platform::display::DisplayObject*>(proficiency_) : *static_cast<platform::display::DisplayObject*>(this),
        platform::controls::Callout::Any, platform::controls::Modal::No);
}

void MenuSkillItemRenderer::dispose() {
    // The handlers go first, so none can run on a card that is being torn down.
    subs_.clear();
    AbstractMenuItemRenderer::dispose();
    dispatcher = nullptr;
}

void MenuSkillNoScoreItemRenderer::initialize() {
    MenuSkillItemRenderer::initialize();
    // The flag keeps the score hidden through later calls of refreshSkin, and the direct call
    // below hides it until the first one.
    showScore_ = false;
    scoreLbl()->setVisible(false);
}

}  // namespace vindel::view::renderers
