/*
 * Draws one practice as a card with a box, an icon, a wrapped name and a date, and reports a tap
 * on the selected card. draw() works in three steps: data sets the texts and the font size, size
 * and layout place the parts, and selection scales and fades the container that holds them. The
 * font size depends on the whole list, because each card measures the names of all its neighbours
 * and takes the smallest fitting size. onTouch() sends the open event with the card's practice.
 */
#include "app/view/renderers/AppAcademyListItemRenderer.h"

#include <cmath>
#include <vector>

#include "app/apps/academy/AcademyEvents.h"
#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::view::renderers {

using business::service::vo::apps::academy::PracticeVO;
using platform::controls::Label;
namespace ControlEvents = platform::controls::ControlEvents;

namespace {
const bool kIdentityRegistered = [] {
    platform::controls::registerItemIdentity<PracticeVO>();
    return true;
}();

constexpr double kNamePadding = 14;  // px between the name and the box's sides
// A floor for shrinking, not for the skin: a skin size of 18 is used as 18.
constexpr double kMinNameSize = 20;

// The largest size, at most the skin's, at which the name wraps at word breaks inside the box:
// no single word wider than a line, and all lines within the box's height.
double fittingNameSize(const std::string& name, platform::display::BitmapTextFormat format, double maxW, double maxH) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < name.size()) {
        std::size_t end = name.find(' ', at);
        if (end == std::string::npos) end = name.size();
        // Skips the empty pieces that double, leading or trailing spaces would give.
        if (end > at) words.push_back(name.substr(at, end - at));
        at = end + 1;
    }
    const double base = std::isnan(format.size) ? 0 : format.size;
    // Tries sizes in steps of 2. From 27 it measures 27, 25, 23 and 21; if none fits, 20 is
    // returned without being measured, so a very long name can still overflow.
    for (double size = base; size > kMinNameSize; size -= 2) {
        format.size = size;
        // A new probe for each size starts without word wrap, so each word is measured at its full
        // width before the whole name is wrapped.
        platform::display::BitmapTextRenderer probe;
        probe.setTextFormat(format);
        bool wordsFit = true;
        for (const auto& w : words) {
            probe.setText(w);
            if (probe.textWidth() > maxW) { wordsFit = false; break; }
        }
        if (!wordsFit) continue;
        probe.setWordWrap(true);
        probe.setMaxWidth(maxW);
        probe.setText(name);
        if (probe.textHeight() <= maxH) return size;
    }
    return std::min(base, kMinNameSize);
}
}  // namespace

AppAcademyListItemRenderer::AppAcademyListItemRenderer() { (void)kIdentityRegistered; }
AppAcademyListItemRenderer::~AppAcademyListItemRenderer() = default;

void AppAcademyListItemRenderer::setOwner(platform::controls::List* owner) {
    if (owner_ == owner) return;
    owner_ = owner;
    // The name's size depends on the other items of the list, so another list means a new fill.
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppAcademyListItemRenderer::setItemSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    // Marks the selection alone: the names are not measured again when the selected card changes.
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(ControlEvents::CHANGE);
}

void AppAcademyListItemRenderer::initialize() {
    // All parts sit in one container, so the selection can scale and fade them together without
    // touching the card's own size.
    container_ = &addChild(std::make_unique<platform::display::DisplayObjectContainer>());
    if (bg) bg_ = &container_->addChild(std::move(bg));
    if (icon) {
        icon_ = &container_->addChild(std::move(icon));
        icon_->setTouchable(false);
    }
    auto name = std::make_unique<Label>();
    name->addStyleName(LABEL_NAME_NAME);
    name->setTouchable(false);
    name_ = &container_->addChild(std::move(name));
    auto date = std::make_unique<Label>();
    date->addStyleName(LABEL_DATE_NAME);
    date->setTouchable(false);
    date_ = &container_->addChild(std::move(date));
    touchSub_ = on(platform::display::DisplayEvents::TOUCH, [this](platform::events::Event& e) { onTouch(e); });
}

void AppAcademyListItemRenderer::draw() {
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layoutInvalid = isInvalid(INVALIDATION_FLAG_LAYOUT);
    const bool selectedInvalid = isInvalid(INVALIDATION_FLAG_SELECTED);
    // The size is not taken from the content: a dimension that was not set from outside counts as
    // 0.
    setSizeInternal(needsWidth() ? 0 : explicitWidth(), needsHeight() ? 0 : explicitHeight(), Invalidate::No);
    if (dataInvalid) {
        if (const auto& practice = item()) {
            if (icon_) icon_->setVisible(practice->isComplete());
            const std::string name = practice->Name.value_or(std::string());
            // Long names wrap inside the box; a word too wide for it at the skin's size takes a smaller one.
            if (!nameFormat_) nameFormat_ = name_->textFormat();
            // Starts from the skin's format, saved on the first fill. The label's own format is
            // overwritten below, so starting from that would let the size shrink from item to item
            // and never grow back.
            auto format = *nameFormat_;
            if (bg_ && !std::isnan(format.size)) {
                // One size for every card of the list: the one at which the longest name still fits.
                const double maxW = bg_->width() - 2 * kNamePadding, maxH = bg_->height() - 2 * kNamePadding;
                double size = fittingNameSize(name, format, maxW, maxH);
                // If this name fits at 32 and another one only at 24, both cards end at 24. The
                // work grows with the square of the list's length when all cards are filled, and
                // without an owner the card's own name decides.
                if (owner_ && owner_->dataProvider())
                    for (std::size_t i = 0; i < owner_->dataProvider()->length(); ++i)
                        if (auto other = itemOf(*owner_->dataProvider(), i); other && other != practice)
                            size = std::min(size, fittingNameSize(other->Name.value_or(std::string()), format, maxW, maxH));
                format.size = size;
            }
            format.align = platform::display::TextAlign::Center;
            name_->setWordWrap(true);
            // The same width the names were measured with, so the label wraps as the probe did.
            if (bg_) name_->setWidth(bg_->width() - 2 * kNamePadding);
            name_->setTextFormat(format);
            name_->setText(name);
            date_->setText(practice->displayDate());
        }
    }
    if (dataInvalid || sizeInvalid || layoutInvalid) {
        // Brings the labels' sizes up to date with the new texts before they are used for
        // centring.
        name_->validate();
        date_->validate();
        const double w = actualWidth();
        const double boxW = bg_ ? bg_->width() : 0, boxH = bg_ ? bg_->height() : 0;
        const double boxX = (w - boxW) / 2;
        if (bg_) bg_->setPosition(boxX, 15);
        // The icon sticks out 15 px above and to the right of the box. With w = 300, a box of 200
        // and an icon of 40, the box spans 50 to 250 and the icon 225 to 265.
        if (icon_) icon_->setPosition(boxX + boxW - icon_->width() + 15, 0);
        // The 15 is the box's top offset: a box 120 high has its middle at 75, and the name is
        // centred there. The date then starts at 155.
        name_->setPosition((w - name_->actualWidth()) / 2, boxH / 2 - name_->actualHeight() / 2 + 15);
        date_->setPosition((w - date_->actualWidth()) / 2, 15 + boxH + 20);
        // Scaled and faded about the centre of what it holds.
        auto content = container_->bounds(container_);
        // Comes after the parts are placed, because their bounds decide the pivot. Content from 50
        // to 265 gives a pivot x of 157.5, which the next line puts at the card's centre.
        container_->setPivot(content.x + content.width / 2, content.y + content.height / 2);
        container_->setPosition(w / 2, actualHeight() / 2);
    }
    if (dataInvalid || sizeInvalid || selectedInvalid) {
        // An unselected card is drawn at scaleFactor and half opacity.
        container_->setScale(selected_ ? 1 : scaleFactor);
        container_->setAlpha(selected_ ? 1 : 0.5);
    }
}

void AppAcademyListItemRenderer::onTouch(platform::events::Event& e) {
    const auto& practice = item();
    // A tap on a card that is not selected opens nothing.
    if (!practice || !selected_) return;
    auto* t = dynamic_cast<platform::display::TouchEvent*>(&e);
    const auto* touch = t ? t->getTouch(this, platform::display::TouchPhase::Ended) : nullptr;
    // Reacts when the touch with id 0 is lifted; other fingers are ignored.
    if (!touch || touch->id != 0) return;
    auto* s = stage();
    auto* under = s ? s->hitTest({touch->globalX, touch->globalY}) : nullptr;
    // The finger must be lifted over a part of this card, so a touch that began here and was
    // dragged away does not open the practice.
    if (!under || !isAncestorOf(under)) return;
    dispatchEvent(apps::academy::AcademyEvents(apps::academy::AcademyEvents::OPEN_PRACTICE_EVENT, true, practice));
}

}  // namespace vindel::view::renderers
