/*
 * Draws a module record as a row and turns a completed touch into a selection event. Initialize
 * moves the skin parts into the display tree, draw copies the record into texts, textures and the
 * enabled state and then lays the row out, and onTouch follows one finger from start to release.
 * The enabled state links the two: draw sets it from Blocked and onTouch obeys it. The callout
 * helper is shared with the skill rows.
 */
#include "app/apps/index/ItemRenderModule.h"

#include "app/apps/index/AppIndexEvent.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::apps::index {

using business::service::vo::textOf;
using business::service::vo::apps::index::ClientIndexItemResponseVO;
using platform::controls::Label;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

void showNameCallout(platform::display::DisplayObject& origin, const std::string& text, double maxWidth) {
    // An empty name, or an origin that is not on the stage, shows no callout.
    if (text.empty() || !origin.stage()) return;
    auto label = std::make_unique<Label>();
    label->addStyleName(ItemRenderModule::LBLCALLOUT_NAME);
    label->setText(text);
    label->setMaxWidth(maxWidth);
    platform::controls::Callout::show(std::move(label), origin);
}

ItemRenderModule::ItemRenderModule() {
    addEventListener(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) {
        if (auto* t = dynamic_cast<TouchEvent*>(&e)) onTouch(*t);
    });
}

void ItemRenderModule::initialize() {
    auto add = [this](std::unique_ptr<platform::display::DisplayObject>& part) -> platform::display::DisplayObject* {
        // A part the skin left unset gives null, which the layout in draw skips. The others are
        // untouchable, so a touch falls to the row or to the name button.
        if (!part) return nullptr;
        part->setTouchable(false);
        return &addChild(std::move(part));
    };
    bg_ = add(background);
    icon_ = add(icon);
    auto name = std::make_unique<Label>();
    name->setTouchable(false);
    labelModulo_ = &addChild(std::move(name));
    sep1_ = add(separator1);
    auto level = std::make_unique<Label>();
    level->setTouchable(false);
    labelNivel_ = &addChild(std::move(level));
    sep2_ = add(separator2);
    if (iconPlay) {
        auto* raw = add(iconPlay);
        play_ = dynamic_cast<platform::display::Image*>(raw);
    }
    auto button = std::make_unique<platform::controls::Button>();
    button->addStyleName(BTNMORETEXT_NAME);
    // Added last, so the button lies above the name it covers.
    nameButton_ = &addChild(std::move(button));
    nameButton_->addEventListener(platform::controls::ControlEvents::TRIGGERED,
                                  [this](platform::events::Event&) { showFullName(); });
}

void ItemRenderModule::showFullName() {
    const auto& m = item();
    if (!m) return;
    showNameCallout(*nameButton_, textOf(m->ItemName), actualWidth() - 100);
}

void ItemRenderModule::draw() {
    const bool dataFlag = isInvalid(INVALIDATION_FLAG_DATA);
    const auto& m = item();
    // Only new data with a record changes the look; the layout below runs on every draw.
    if (dataFlag && m) {
        const bool blocked = m->Blocked;
        setEnabled(!blocked);
        if (auto* s3 = dynamic_cast<platform::display::Scale3Image*>(bg_)) {
            const auto& t = blocked ? backgroundDisabledTextures : backgroundTextures;
            // A missing texture leaves the present one in place.
            if (t.texture) s3->setTextures(t);
        }
        if (play_) {
            const auto& t = blocked ? iconPlayTextureDisabled : iconPlayTexture;
            if (t) {
                play_->setTexture(t);
                play_->readjustSize();
            }
        }
        labelModulo_->setText(textOf(m->ItemName));
        labelNivel_->setText(textOf(m->LevelName));
    }
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? 55 : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    // Drops the width set by an earlier draw, so the name is measured at its natural size.
    // Otherwise a short name would inherit the narrow width of a long one.
    labelModulo_->setWidth(platform::controls::kNaN);
    labelModulo_->validate();
    labelNivel_->validate();
    if (bg_) {
        bg_->setWidth(w);
        bg_->setHeight(h);
    }
    const double c = h / 2;
    auto centre = [c](platform::display::DisplayObject* o, double x) {
        if (o) o->setPosition(x, c - o->height() / 2);
    };
    centre(icon_, paddingLeft());
    const double nameX = (icon_ ? icon_->x() + icon_->width() : paddingLeft()) + gapModuleName;
    // From here x moves leftwards from the right edge. With a width of 500, right padding 10, a
    // play icon of 30, gaps of 8, separators of 2 and a level name of 60, it goes 460, 450, 382,
    // 372.
    double x = w - paddingRight() - (play_ ? play_->width() : 0);
    centre(play_, x);
    if (sep2_) x -= gapSeparator + sep2_->width(), centre(sep2_, x);
    x -= gapSeparator + labelNivel_->actualWidth();
    centre(labelNivel_, x);
    if (sep1_) x -= gapSeparator + sep1_->width(), centre(sep1_, x);
    // The name gets what is left: with x at 372, nameX at 60 and a gap of 8, that is 304. A row
    // too narrow gives 0, not a negative width.
    const double nameW = std::max(0.0, x - nameX - gapSeparator);
    if (labelModulo_->actualWidth() > nameW) {
        labelModulo_->setWidth(nameW);
        labelModulo_->validate();
    }
    centre(labelModulo_, nameX);
    // Follows the name's final size and place, so it must come after the shortening and centring.
    nameButton_->setSize(labelModulo_->actualWidth(), labelModulo_->actualHeight());
    nameButton_->setPosition(labelModulo_->x(), labelModulo_->y());
}

void ItemRenderModule::onTouch(TouchEvent& e) {
    if (e.interactsWith(nameButton_)) return;  // the name shows its callout instead
    if (!isEnabled()) {
        // A row disabled in the middle of a touch forgets it, so the later release selects
        // nothing.
        touchId_ = -1;
        return;
    }
    // A negative touchId_ means no touch is being followed; the first one to begin on the row is
    // taken, and others are ignored until it ends.
    if (touchId_ < 0) {
        if (const auto* began = e.getTouch(this, TouchPhase::Began)) touchId_ = began->id;
        return;
    }
    const auto* touch = e.getTouch(this, std::nullopt, touchId_);
    if (!touch || touch->phase != TouchPhase::Ended) return;
    touchId_ = -1;
    auto* s = stage();
    // The finger may have slid away, so the release point is tested against the stage and must hit
    // something within this row.
    auto* hit = s ? s->hitTest({touch->globalX, touch->globalY}) : nullptr;
    const auto& m = item();
    if (hit && isAncestorOf(hit) && m) dispatchEventWith(AppIndexEvent::SELECT_MODULE_EVENT, true, m);
}

}  // namespace vindel::apps::index
