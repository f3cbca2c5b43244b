/*
 * Draws a level as a tree with up to four crowns, one per axis, and sends the level together with
 * the tapped axis. commitData checks the record and fills the per-crown arrays axes_, axisNames_
 * and icons_; refreshStyle derives from them and the card's state what shows and which crowns may
 * raise an event, kept in raises_. resizeContent and layoutContent then scale and centre the whole
 * tree. These steps build on each other, so draw keeps them in that order. The same index k means
 * the same crown in all the arrays.
 */
#include "app/view/renderers/MenuLevelItemRenderer.h"

#include <algorithm>
#include <cctype>

#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Features.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"

namespace vindel::view::renderers {

using control::error::ErrorCodes;
using control::error::VDLError;
using control::event::MenuEvent;
using platform::controls::Button;
namespace ControlEvents = platform::controls::ControlEvents;
using platform::controls::Label;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Image;

namespace {
// Child positions are in the tree's own units on this 461 by 520 area; resizeContent scales the
// whole tree to the card.
constexpr double kDesignWidth = 461, kDesignHeight = 520;
constexpr double kCrownScale = 0.85, kIconScale = 0.7;
// Left and top of crowns 0 to 3, in the order of the level's axes.
constexpr std::array<std::array<double, 2>, 4> kCrownAt = {{{50, 42}, {242, 42}, {10, 225}, {265, 225}}};

std::string lowerAscii(std::string s) {
    // Latin-1 capitals (two UTF-8 bytes, 0xC3 0x80-0x9E) and ASCII; enough for the axis names.
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Read as unsigned, because a plain char may be negative above 0x7F, which would pass the
        // ASCII test and is no valid input for tolower.
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) s[i] = static_cast<char>(std::tolower(c));
        else if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char n = static_cast<unsigned char>(s[i + 1]);
            // 0x97 is the multiplication sign, which has no small form. Á, C3 81, becomes á, C3
            // A1.
            if (n >= 0x80 && n <= 0x9E && n != 0x97) s[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return s;
}

// Notified wins when both flags are set. With neither the result is 0, which is also the bird of
// an axis that is merely indicated.
int birdType(bool notified, bool reinforcement) {
    if (notified) return MenuLevelItemRenderer::TYPE_NOTIFIED;
    if (reinforcement) return MenuLevelItemRenderer::TYPE_REINFORCEMENT;
    return 0;
}

// A null texture keeps the present picture. After a change the image must take the new texture's
// size, or it would stretch it to the old one.
void setImageTexture(Image& image, const platform::display::TexturePtr& texture) {
    if (!texture || image.texture() == texture) return;
    image.setTexture(texture);
    image.readjustSize();
}
}  // namespace

// Merely stored here; refreshStyle applies it to the name label in the active state, and the
// disabled variant in the others.
void MenuLevelItemRenderer::setDefaultLableNameProperties(LabelProperties p) {
    defaultNameProps_ = std::move(p);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void MenuLevelItemRenderer::setDisabledLableNameProperties(LabelProperties p) {
    disabledNameProps_ = std::move(p);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// A real change sets the state flag, which makes draw restyle, rescale, lay out and flatten again.
void MenuLevelItemRenderer::setCurrentState(int state) {
    if (state == currentState_) return;
    currentState_ = state;
    invalidate(INVALIDATION_FLAG_STATE);
}

// ---- Building -----------------------------------------------------------------------------------

void MenuLevelItemRenderer::initialize() {
    // The order of adding is the stacking order: shadow, trunk, crowns with their birds, sign,
    // labels, and the bubble on top. Parts whose texture is missing are not made, so the other
    // methods test their pointers first.
    tree_ = &addChild(std::make_unique<DisplayObjectContainer>());
    auto& filler = tree_->addChild(std::make_unique<platform::display::Quad>(kDesignWidth, kDesignHeight, 0));
    filler.setAlpha(0);
    if (shadowTexture) {
        shadow_ = &tree_->addChild(std::make_unique<Image>(shadowTexture));
        shadow_->setTouchable(false);
        // Stands the shadow on the lower edge: one 60 high goes to y = 460.
        shadow_->setPosition(36, kDesignHeight - shadow_->height());
    }
    if (bodyTexture && deactivateBodyTexture) {
        trunk_ = &tree_->addChild(std::make_unique<Image>(deactivateBodyTexture));
        trunk_->setTouchable(false);
        trunk_->setPosition(135, 140);
    }
    // All four crowns are made up front, whatever the level holds; refreshStyle hides those
    // without an axis.
    for (int k = 0; k < QTDE_AXIS; ++k) {
        auto crown = std::make_unique<platform::controls::ToggleButton>();
        crown->isToggle = false;
        crown->addStyleName(BTN_AXIS_NAME);
        if (btnAxisDefaultSkinTexture) {
            auto skin = std::make_unique<Image>(btnAxisDefaultSkinTexture);
            // Kept before the move hands the image to the button, so that refreshStyle can change
            // its texture later.
            crownSkins_[k] = skin.get();
            crown->setDefaultSkin(std::move(skin));
        }
        crown->setScale(kCrownScale);
        crown->setPosition(kCrownAt[k][0], kCrownAt[k][1]);
        crowns_[k] = &tree_->addChild(std::move(crown));
        // k is captured by value, so each handler keeps its own crown's index.
        subs_.push_back(crowns_[k]->on(ControlEvents::TRIGGERED, [this, k](platform::events::Event&) { onCrown(k); }));
        if (auto bird = iconTypeSelector.valueFor(0)) {
            birds_[k] = &tree_->addChild(std::make_unique<Image>(bird));
            birds_[k]->setTouchable(false);
            birds_[k]->setVisible(false);
        }
    }
    if (nameSingTexture && nameSingTexture->texture) {
        sign_ = &tree_->addChild(std::make_unique<platform::display::Scale3Image>(*nameSingTexture));
        sign_->setTouchable(false);
    }
    auto label = [this](const std::string& style) -> Label& {
        // Named before it joins the stage: the theme styles it by that name as it joins.
        auto l = std::make_unique<Label>();
        l->addStyleName(style);
        return tree_->addChild(std::move(l));
    };
    lblName_ = &label(LBL_NAME);
    lblName_->setTouchable(false);
    lblName_->setWordWrap(true);
    lblPoints_ = &label(LBL_POINTS_NAME);
    lblPointsTitle_ = &label(LBL_POINTS_TITLE_NAME);
    lblAbout_ = &label(model::Features::LEVEL_1AND2() ? LBL_ABOUT_NAME : LBL_SOON_NAME);
    lblAbout_->setVisible(false);
    if (model::Features::LEVEL_1AND2()) {
        auto area = std::make_unique<platform::display::Quad>(85, 45, 0);
        area->setAlpha(0);
        area->setTouchable(false);
        area->setPosition(191, 253);
        aboutArea_ = &tree_->addChild(std::move(area));
    }
    // Moved out of the skin field, which must be set before initialize and is empty afterwards.
    if (disabledIndicatedIcon) {
        bubble_ = &tree_->addChild(std::move(disabledIndicatedIcon));
        bubble_->setTouchable(false);
        bubble_->setPosition(230, 230);
        bubble_->setVisible(false);
    }
    // Taken out before the tree is measured, as its 461 by 520 would otherwise count in the bounds
    // used for scaling and centring.
    tree_->removeChild(filler, platform::display::Dispose::Yes);
}

// ---- Drawing ------------------------------------------------------------------------------------

void MenuLevelItemRenderer::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    const bool state = isInvalid(INVALIDATION_FLAG_STATE);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layout = isInvalid(INVALIDATION_FLAG_LAYOUT);
    const bool styles = isInvalid(INVALIDATION_FLAG_STYLES);
    if (data) {
        commitData();
        refreshBubbleBird();
    }
    // Styling comes before sizing because it swaps textures and sets the sign's width, both of
    // which change the tree's bounds.
    if (state || data || styles) refreshStyle();
    if (data || size || state) resizeContent();
    if (data || size || layout || state) layoutContent();
    // Flattening takes a snapshot of the tree, so it must follow every change above. It runs on
    // the first draw and whenever the state flag is set.
    if ((!cached_ || state) && tree_) {
        tree_->flatten();
        cached_ = true;
    }
}

// Resets the data alone, not the display. With raises_ cleared, crowns send nothing until
// refreshStyle has judged the new axes.
void MenuLevelItemRenderer::clearItem() {
    level_.reset();
    axes_ = {};
    axisNames_ = {};
    raises_ = {};
    isIndicated_ = false;
}

// All or nothing: either every axis is accepted and level_ is set at the end, or the card is
// emptied and the failure reported. A missing record is different: it throws before anything is
// cleared, straight to the caller.
void MenuLevelItemRenderer::commitData() {
    const std::shared_ptr<Level> record = item();
    if (!record)
        throw VDLError("[MenuLevelItemRenderer.commitData] - data deve ser do tipo 'DisciplinaSerieVO'!", ErrorCodes::TYPE);
    clearItem();
    try {
        const auto& list = record->DisciplinaSerieEixos();
        const std::size_t n = list ? list->size() : 0;
        // The upper bound also keeps the index within the four-slot arrays. A list of 5 is
        // refused; a list of 2 fills crowns 0 and 1 and blanks 2 and 3.
        if (n < 1 || n > QTDE_AXIS)
            throw VDLError("[MenuLevelItemRenderer.commitData] - Árvore deve possuir entre 1-4 eixos e não " +
                               std::to_string(n) + " eixos!",
                           ErrorCodes::PROPERTY_NOTSET);
        for (int k = 0; k < QTDE_AXIS; ++k) {
            if (static_cast<std::size_t>(k) >= n) {
                if (crowns_[k]) crowns_[k]->setLabel("");
                refreshAxisIcon(k);
                continue;
            }
            const auto& axis = (*list)[k];
            if (!axis) throw VDLError("[MenuLevelItemRenderer.commitData] - Eixo deve ser do tipo 'DisciplinaSerieEixoVO'!",
                                      ErrorCodes::TYPE);
            axes_[k] = axis;
            axisNames_[k] = axis->Nome().value_or("");
            if (crowns_[k]) crowns_[k]->setLabel(axisNames_[k]);
            // One flagged axis is enough to mark the whole level, which lets the bubble show while
            // the card is not active.
            if (axis->Indicado() || axis->Notificado() || axis->Reforco()) isIndicated_ = true;
            if (birds_[k]) setImageTexture(*birds_[k], iconTypeSelector.valueFor(birdType(axis->Notificado(), axis->Reforco())));
            refreshAxisIcon(k);
        }
    } catch (const VDLError& cause) {
        // Axes ahead of the faulty one are already stored. They are cleared first, so that
        // refreshAxisIcon finds no axis and just removes the icon.
        clearItem();
        for (int k = 0; k < QTDE_AXIS; ++k) {
            if (crowns_[k]) crowns_[k]->setLabel("");
            refreshAxisIcon(k);
        }
        if (lblName_) lblName_->setText("");
        if (lblPoints_) lblPoints_->setText("");
        dropItem();
        reportCommitFailure(cause);
        return;
    }
    // Set once every axis has passed, so a non-null level_ means a list of 1 to 4 axes;
    // refreshStyle reads the list's size relying on this.
    level_ = record;
    if (lblName_) lblName_->setText(level_->Nome().value_or(""));
    if (lblPointsTitle_) lblPointsTitle_->setVisible(true);
    if (lblPoints_) {
        lblPoints_->setVisible(true);
        lblPoints_->setText(std::to_string(level_->Pontuacao()));
    }
    if (lblAbout_) lblAbout_->setVisible(false);
}

// The bird is made on first need and afterwards just changes its texture. Without a texture the
// bubble stays as it is.
void MenuLevelItemRenderer::refreshBubbleBird() {
    if (!bubble_ || !level_) return;
    auto texture = iconTypeSelector.valueFor(birdType(level_->Notificado(), level_->Reforco()));
    if (!texture) return;
    if (!bubbleBird_) {
        bubbleBird_ = &bubble_->addChild(std::make_unique<Image>(texture));
        bubbleBird_->setTouchable(false);
    } else setImageTexture(*bubbleBird_, texture);
    // The balloon is expected as the bubble's first child; if the bird itself comes first there is
    // nothing to centre it on.
    DisplayObject* balloon = bubble_->childAt(0);
    if (!balloon || balloon == bubbleBird_) return;
    const auto b = balloon->bounds(bubble_);
    bubbleBird_->setPosition(b.x + (b.width - bubbleBird_->width()) / 2, b.y + (b.width - bubbleBird_->height()) / 2);
}

// Removes the old icon in any case, then makes a new one if the slot has an axis. axes_ and
// axisNames_ must be set for k before the call; the name in small letters is the selector's key.
void MenuLevelItemRenderer::refreshAxisIcon(int k) {
    if (icons_[k]) {
        tree_->removeChild(*icons_[k], platform::display::Dispose::Yes);
        icons_[k] = nullptr;
    }
    if (!axes_[k] || !iconAxisSelector || !crowns_[k]) return;
    auto icon = iconAxisSelector(lowerAscii(axisNames_[k]));
    if (!icon) return;
    icon->setTouchable(false);
    icon->setScale(kIconScale);
    // The crown's drawn width: a skin 200 wide counts as 170.
    const double crownW = btnAxisDefaultSkinTexture ? btnAxisDefaultSkinTexture->width() * kCrownScale : 0;
    icon->setPosition(kCrownAt[k][0] + (crownW - icon->width()) / 2, kCrownAt[k][1] + 55);
    icon->setVisible(crowns_[k]->isEnabled());
    icons_[k] = &tree_->addChild(std::move(icon));
}

// Derives the whole look from the stored axes and the state, and can run again at any time without
// new data.
void MenuLevelItemRenderer::refreshStyle() {
    const bool active = isActive();
    const std::size_t n = level_ ? level_->DisciplinaSerieEixos()->size() : 0;
    for (int k = 0; k < QTDE_AXIS; ++k) {
        Button* crown = crowns_[k];
        if (!crown) continue;
        const auto& axis = axes_[k];
        // A slot without an axis must also lose its raises_ mark and its bird, which may remain
        // from the previous level.
        if (!axis) {
            crown->setVisible(false);
            raises_[k] = false;
            if (birds_[k]) birds_[k]->setVisible(false);
            continue;
        }
        crown->setVisible(true);
        const bool locked = axis->Bloqueado();
        const bool marked = axis->Indicado() || axis->Notificado() || axis->Reforco();
        platform::display::TexturePtr texture;
        // A mark outweighs the lock. On an active card a locked, indicated axis gets the default
        // skin, a bird and a working tap; locked without a mark, it gets the blocked skin, no
        // bird, and its tap sends nothing.
        if (locked && !marked) texture = btnAxisBlockedSkinTexture;
        else if (!locked && !active) texture = btnAxisDisabledSkinTexture;
        else texture = btnAxisDefaultSkinTexture;
        if (crownSkins_[k]) setImageTexture(*crownSkins_[k], texture);
        crown->setEnabled(active);
        crown->setLabel(active ? axisNames_[k] : "");  // a disabled crown hides its label
        raises_[k] = active && (!locked || marked);
        const bool selected = active && marked;
        if (birds_[k]) {
            birds_[k]->setVisible(selected);
            const double crownW = btnAxisDefaultSkinTexture ? btnAxisDefaultSkinTexture->width() * kCrownScale : 0;
            birds_[k]->setPosition(kCrownAt[k][0] + (crownW - birds_[k]->width()) / 2,
                                   kCrownAt[k][1] + birdOffsetY * kCrownScale);
        }
        if (icons_[k]) icons_[k]->setVisible(crown->isEnabled());
    }
    if (lblPoints_) lblPoints_->setVisible(active);
    if (lblPointsTitle_) lblPointsTitle_->setVisible(active);
    if (lblName_) {
        const auto& props = currentState_ == STATE_ACTIVE ? defaultNameProps_ : disabledNameProps_;
        if (props) props(*lblName_);
        lblName_->setVisible(level_ != nullptr);
    }
    if (sign_) {
        const bool one = currentState_ == STATE_ACTIVE;
        sign_->setWidth(one ? NAMESING_ACTIVATE_WIDTH : NAMESING_DEACTIVATE_WIDTH);
        sign_->setPosition(one ? NAMESING_ACTIVATE_X : NAMESING_DEACTIVATE_X, one ? NAMESING_ACTIVATE_Y : NAMESING_DEACTIVATE_Y);
        sign_->setVisible(level_ != nullptr);
    }
    if (bubble_) bubble_->setVisible(currentState_ != STATE_ACTIVE && level_ && isIndicated_);
    if (trunk_) {
        // Four axes take bodyTexture or its deactivated twin; one to three take the 2Branches
        // pair.
        const bool four = n == QTDE_AXIS;
        auto texture = active ? (four ? bodyTexture : bodyTexture2Branches)
                              : (four ? deactivateBodyTexture : deactivateBodyTexture2Branches);
        setImageTexture(*trunk_, texture);
    }
}

// Makes the tree three quarters of the card's height: 520 units in a card 768 high give 576 / 520,
// about 1.11. An empty tree or a card without height keeps scale 1, which avoids a division by
// zero.
void MenuLevelItemRenderer::resizeContent() {
    if (!tree_) return;
    tree_->setScale(1);
    const auto b = tree_->bounds(tree_);
    if (b.height > 0 && actualHeight() > 0) tree_->setScale(0.75 * actualHeight() / b.height);
}

// Labels are placed in the tree's own units, and the tree is centred last because the sign's
// height changes its bounds. Each label is validated before its height is used.
void MenuLevelItemRenderer::layoutContent() {
    if (!tree_) return;
    if (lblPointsTitle_) {
        lblPointsTitle_->setWidth(80);
        lblPointsTitle_->validate();
        lblPointsTitle_->setPosition(193, 252);
    }
    if (lblPoints_) {
        lblPoints_->setWidth(80);
        lblPoints_->validate();
        // Under the title when the two would overlap (their fonts are taller than the design's).
        double y = 297 - lblPoints_->actualHeight();
        if (lblPointsTitle_) y = std::max(y, lblPointsTitle_->y() + lblPointsTitle_->actualHeight());
        lblPoints_->setPosition(193, y);
    }
    if (lblAbout_) {
        lblAbout_->setWidth(80);
        lblAbout_->validate();
        lblAbout_->setPosition(193, 290 - lblAbout_->actualHeight());
    }
    if (sign_ && lblName_) {
        lblName_->setWidth(sign_->width() - 10);
        lblName_->validate();
        lblName_->setPosition(sign_->x() + 5, sign_->y() + 5);
        // The sign grows with the wrapped name: text 40 high gives 55 when active, 60 otherwise.
        sign_->setHeight(lblName_->actualHeight() + (currentState_ == STATE_ACTIVE ? 15 : 20));
    }
    const double s = tree_->scaleX();
    const auto b = tree_->bounds(tree_);
    // b.x and b.y make up for content that does not start at 0. At scale 1, content 300 wide
    // starting at 20 in a card of 400 puts the tree at 30, leaving 50 on either side.
    tree_->setPosition((actualWidth() - b.width * s) / 2 - b.x * s, (actualHeight() - b.height * s) / 2 - b.y * s);
}

// raises_ holds refreshStyle's verdict, so the rule for locked and marked axes is not repeated
// here. The axis travels as the event's data, its level as extra.
void MenuLevelItemRenderer::onCrown(int k) {
    if (!raises_[k] || !axes_[k] || !level_ || !dispatcher) return;
    MenuEvent event(MenuEvent::LEVELSELECTED, false, axes_[k]);
    event.extra = level_;
    dispatcher->dispatchEvent(event);
}

void MenuLevelItemRenderer::dispose() {
    // The crown handlers capture this card, so they are released before the base class tears it
    // down.
    subs_.clear();
    AbstractMenuItemRenderer::dispose();
    trunk_ = nullptr;
    shadow_ = nullptr;
    sign_ = nullptr;
    bubble_ = nullptr;
    bodyTexture = bodyTexture2Branches = deactivateBodyTexture = deactivateBodyTexture2Branches = shadowTexture = nullptr;
    nameSingTexture.reset();
}

}  // namespace vindel::view::renderers
