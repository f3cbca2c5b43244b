/*
 * Shows one app as a button whose skin, label and icon are looked up by the app's id, with a
 * counter badge on the task app's row. On new data draw() lets commitData() fill the button, then
 * measures the row if it has no explicit size, picks a title size for the width and places the
 * label. Placement first shifts the label towards the icon; only if titleFits() still says no does
 * draw() lower the title size and place again. The placing methods measure the label inside the
 * button, so they validate the button before they read any bounds.
 */
#include "app/view/renderers/AppListItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/control/event/MenuEvent.h"
#include "app/tracker/Tracker.h"
#include "app/model/apps/AbstractApp.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Scale3Image.h"

namespace vindel::view::renderers {

using platform::controls::Button;
using platform::controls::Label;
using platform::display::Scale3Image;
using platform::display::Scale3Textures;

namespace {
// The id whose row carries the badge and count; commitData() and draw() must agree on it.
constexpr int kTaskAppId = 5;
}

AppListItemRenderer::AppListItemRenderer() { redrawOnEveryItem(); }

// Only the event goes out: draw() does not read the selection, so no redraw is requested.
void AppListItemRenderer::setItemSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    dispatchEventWith(platform::controls::ControlEvents::CHANGE);
}

// Returns a reference to one of the row's own textures, not a copy. An id without a case gets the
// default skin and sets known to false; ids 2 and 16 share one skin.
const Scale3Textures& AppListItemRenderer::skinFor(int appId, bool* known) const {
    if (known) *known = true;
    switch (appId) {
        case 2: return backgroundTexture1;
        case 3: return backgroundTexture2;
        case 4: return backgroundTexture3;
        case 5: return backgroundTexture7;
        case 10: return backgroundTexture5;
        case 11: return backgroundTexture6;
        case 16: return backgroundTexture1;
        default:
            if (known) *known = false;
            return backgroundTextureDefault;
    }
}

// Trailing spaces are skipped before the last word is cut out, and its first letter is raised if
// it is a plain a to z: "Índice da escola" becomes "Escola". An accented first letter stays as it
// is, and a title of spaces alone comes back unchanged.
std::string AppListItemRenderer::labelFor(int appId, const std::string& title) {
    if (appId != 10 && appId != 11) return title;
    // Both index titles begin with the same word ("Índice da escola", "Índice Vindel"): the last
    // word is the one that tells them apart.
    const auto end = title.find_last_not_of(' ');
    if (end == std::string::npos) return title;
    const auto start = title.find_last_of(' ', end);
    std::string word = title.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

void AppListItemRenderer::initialize() {
    auto button = std::make_unique<Button>();
    button->addStyleName(BTN_NAME);
    button_ = &addChild(std::move(button));
    // The handler holds a weak reference, so a trigger that arrives after the row is gone does
    // nothing. The event carries the row itself, from which a listener can reach the app.
    platform::events::WeakRef<AppListItemRenderer> self(this);
    subs_.push_back(button_->on(platform::controls::ControlEvents::TRIGGERED, [self](platform::events::Event&) {
        auto* r = self.get();
        if (!r) return;
        control::event::MenuEvent e(control::event::MenuEvent::APPSELECTED, true,
                                    static_cast<platform::display::DisplayObject*>(r));
        r->dispatchEvent(e);
    }));
}

void AppListItemRenderer::commitData() {
    auto descriptor = app();
    // Without a descriptor the id is -1, which gives the default skin and an empty title. That
    // case is not tracked as an unknown app, since the check below also asks for a descriptor.
    const int id = descriptor ? descriptor->id : -1;
    const std::string title = descriptor ? descriptor->title : std::string();
    bool known = false;
    const Scale3Textures& skin = skinFor(id, &known);
    if (!known && descriptor)
        tracker::Tracker::getInstance().trackException(tracker::TrackExceptionVO().withDescription(
            "[AppListItemRenderer.commitData] App ID:'" + std::to_string(id) + "', nome:'" + title + "' desconhecido!"));

    // Rows are reused, so the badge and count are made when the task app arrives and taken away
    // when another app replaces it.
    if (id == kTaskAppId) {
        button_->addStyleName(taskBtnID);
        if (!badge_ && taskCounter) badge_ = &addChild(std::make_unique<platform::display::Image>(taskCounter));
        if (!countLabel_) {
            auto label = std::make_unique<Label>();
            label->addStyleName(taskCountLabelID);
            label->setTouchable(false);
            countLabel_ = &addChild(std::move(label));
        }
        if (badge_) badge_->setTouchable(false);
        // A first value only: layoutTaskButton() asks for the count again and hides the label when
        // it is 0.
        countLabel_->setText(std::to_string(validTasks ? validTasks() : 0));
    } else {
        if (badge_) removeChild(*badge_, platform::display::Dispose::Yes);
        if (countLabel_) removeChild(*countLabel_, platform::display::Dispose::Yes);
        // The removed children are disposed, so the pointers must be cleared; the checks above
        // then build new ones if the task app returns.
        badge_ = nullptr;
        countLabel_ = nullptr;
    }

    if (skin.texture) {
        button_->setDefaultSkin(std::make_unique<Scale3Image>(skin));
        // The pressed skin is a copy with only its texture swapped, so it stretches just like the
        // normal one. Without a pressedTexture function both states look the same.
        Scale3Textures pressed = skin;
        if (pressedTexture) pressed.texture = pressedTexture(skin.texture);
        button_->setSkinForState(Button::STATE_DOWN, std::make_unique<Scale3Image>(pressed));
    }
    button_->setLabel(labelFor(id, title));
    // An id without an icon clears the button's icon, otherwise a reused row would keep the one of
    // its previous app.
    auto icon = iconSelector.find(id);
    if (icon != iconSelector.end() && icon->second)
        button_->setDefaultIcon(std::make_unique<platform::display::Image>(icon->second));
    else
        button_->setDefaultIcon(nullptr);
}

void AppListItemRenderer::layoutTaskButton() {
    const int tasks = validTasks ? validTasks() : 0;
    const double w = button_->actualWidth(), h = button_->actualHeight();
    if (tasks > 0) {
        button_->labelOffsetX = -16;
        if (badge_) {
            const double side = w / 6;
            double badgeX = w * 0.64;
            // A title wider than the design's still ends before the badge: it moves further left,
            // never into the icon, and what it still needs the badge gives by moving right (and
            // titleFits takes a smaller size for what is missing then).
            button_->labelOffsetX = 0;
            // The offset is set back to 0 and the button validated so that the label is measured
            // unshifted; otherwise the shift of the last layout would be counted again.
            button_->invalidate(INVALIDATION_FLAG_LAYOUT);
            button_->validate();
            if (auto* label = button_->labelRenderer(); label && !button_->label().empty()) {
                const double iconRight = button_->currentIcon() ? button_->currentIcon()->bounds(button_).right() : 0;
                const auto text = label->bounds(button_);
                // With a button 300 wide the badge is 50 wide and starts at 192. If the text's
                // right end plus clearance is 215, the wanted shift is 23; with the icon ending at
                // 50 and the text starting at 70 only 16 is free. The label moves by 16 and the
                // badge goes to 215 - 16 = 199, as long as that keeps it inside the right edge.
                const double wanted = std::max(16.0, text.right() + BADGE_CLEARANCE - badgeX);
                const double shift = std::min(wanted, std::max(0.0, text.x - iconRight - 4));
                button_->labelOffsetX = -shift;
                badgeX = std::min(std::max(badgeX, text.right() - shift + BADGE_CLEARANCE), w - side - EDGE_CLEARANCE / 2);
            } else {
                button_->labelOffsetX = -16;
            }
            badge_->setSize(side, side);
            badge_->setPosition(button_->x() + badgeX, button_->y() + h * 0.30);
            badge_->setVisible(true);
        }
        if (countLabel_ && badge_) {
            countLabel_->setText(std::to_string(tasks));
            // Two or more digits need more room and start further left: on a badge 50 wide, at 9.5
            // instead of 17.5.
            const double at = tasks <= 9 ? 0.35 : 0.19;
            countLabel_->setPosition(badge_->x() + badge_->width() * at, badge_->y() + 3);
            countLabel_->setVisible(true);
        }
    } else {
        // With no tasks left the badge is hidden, not removed, as this is still the task app's row
        // and the count may rise again.
        button_->labelOffsetX = 0;
        if (badge_) badge_->setVisible(false);
        if (countLabel_) countLabel_->setVisible(false);
    }
    button_->invalidate(INVALIDATION_FLAG_LAYOUT);
}

void AppListItemRenderer::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    if (data) commitData();
    // Measuring follows commitData(), because the height comes from the button with its new skin.
    if (needsWidth() || needsHeight()) {
        // Measured (the list's typical row): the theme's width, the skin's height.
        double h = explicitHeight();
        if (needsHeight()) {
            button_->validate();
            h = button_->actualHeight() + paddingTop() + paddingBottom();
        }
        setSizeInternal(needsWidth() ? preferredWidth : explicitWidth(), h, Invalidate::No);
    }
    if (data || isInvalid(INVALIDATION_FLAG_SIZE)) {
        if (titleFormat && preferredWidth > 0) {
            // A row narrower than the preferred width scales the title down: size 20 at 240 of 300
            // gives 16. A wider row does not enlarge it, and minTitleSize is the floor.
            const double scale = std::min(1.0, actualWidth() / preferredWidth);
            const double size = std::max(minTitleSize, std::floor(titleSize * scale));
            // The size is worked out afresh on each data or size change, so a short title gets
            // back what a long one before it had lost. The format is replaced only when the size
            // differs.
            if (size != shownTitleSize_) {
                shownTitleSize_ = size;
                button_->setDefaultLabelFormat(titleFormat(size));
            }
        }
        button_->setPosition(paddingLeft(), paddingTop());
        button_->setSize(actualWidth() - paddingLeft() - paddingRight(), actualHeight() - paddingTop() - paddingBottom());
        button_->validate();
    }
    if (data || isInvalid(INVALIDATION_FLAG_SIZE) || isInvalid(INVALIDATION_FLAG_LAYOUT)) {
        auto descriptor = app();
        const bool task = descriptor && descriptor->id == kTaskAppId;
        auto place = [this, task] {
            if (task) layoutTaskButton();
            else keepLabelInside();
        };
        // Placing comes before the fit test, since a shift alone may be enough. It is repeated
        // after every smaller size because the label's width, and so its shift, has changed.
        place();
        // A narrowed button whose title still does not fit takes the next smaller size.
        while (titleFormat && shownTitleSize_ > minTitleSize && !titleFits()) {
            shownTitleSize_ -= 1;
            button_->setDefaultLabelFormat(titleFormat(shownTitleSize_));
            place();
        }
    }
}

// The text must end before the right edge, or before the badge if that is visible, and must not
// start under the icon. A button without a label counts as fitting, which ends the loop in draw().
bool AppListItemRenderer::titleFits() {
    auto* label = button_->labelRenderer();
    if (!label || button_->label().empty()) return true;
    button_->validate();
    const auto text = label->bounds(button_);
    double end = button_->actualWidth() - EDGE_CLEARANCE;
    if (badge_ && badge_->visible()) end = std::min(end, badge_->bounds(button_).x - BADGE_CLEARANCE);
    const double iconRight = button_->currentIcon() ? button_->currentIcon()->bounds(button_).right() : 0;
    return text.right() <= end && text.x >= iconRight;
}

void AppListItemRenderer::keepLabelInside() {
    // A title wider than the design's would run over the button's right end: it takes the room
    // between the icon and the label instead.
    auto* label = button_->labelRenderer();
    if (!label || button_->label().empty()) return;
    button_->labelOffsetX = 0;
    button_->invalidate(INVALIDATION_FLAG_LAYOUT);
    button_->validate();
    const double iconRight = button_->currentIcon() ? button_->currentIcon()->bounds(button_).right() : 0;
    const auto text = label->bounds(button_);
    const double over = text.right() - (button_->actualWidth() - EDGE_CLEARANCE);
    if (over <= 0) return;
    // The shift stops 4 short of the icon. If the text runs 12 over, starts at 60 and the icon
    // ends at 50, it moves by 6, and the other 6 are left to the smaller title sizes tried in
    // draw().
    button_->labelOffsetX = -std::min(over, std::max(0.0, text.x - iconRight - 4));
    button_->invalidate(INVALIDATION_FLAG_LAYOUT);
}

}  // namespace vindel::view::renderers
