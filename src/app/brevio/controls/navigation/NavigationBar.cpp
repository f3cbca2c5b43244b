/*
 * Turns a shared list of path entries into buttons, a detail text and popup rows, and runs the
 * open and close cycle of the popup. A change of the list only invalidates; the next draw reads
 * the entries afresh, then sizes the parts, then places them, and each step relies on the one
 * before. Taps arrive through a touch subscription that is dropped while the shade fades and
 * restored when the fade completes. Child parts are owned by the display list and reached through
 * plain pointers, while the shade moves between the bar's own pointer and the display list.
 */
#include "app/brevio/controls/navigation/NavigationBar.h"

#include <cmath>

#include "app/brevio/controls/navigation/NavigationBarButtonGroup.h"
#include "app/brevio/controls/navigation/NavigationPopup.h"
#include "platform/controls/Label.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::brevio::controls::navigation {

using platform::controls::ButtonGroupItem;
using platform::controls::Label;
using platform::controls::ListCollection;
using platform::display::DisplayObject;
using platform::display::Quad;
using platform::display::Scale3Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::skeleton::SkeletonAnimation;

namespace {

// Byte offset after the first `count` UTF-8 code points, or npos when the text has no more.
std::size_t codePointOffset(const std::string& text, std::size_t count) {
    // Continuation bytes are skipped, so an offset always falls on the first byte of a code point.
    // For the bytes C3 A9 31 and a count of 1, the lead byte raises seen to 1, A9 is skipped, and
    // the result is 2.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // continuation byte
        if (seen == count) return i;
        ++seen;
    }
    return std::string::npos;
}

}  // namespace

NavigationBar::NavigationBar() { registerItemIdentityOnce(); }

// Defined here, where Quad and Scale3Image are complete: the header only forward-declares them,
// and destroying the unique_ptr members needs the full types.
NavigationBar::~NavigationBar() = default;

void NavigationBar::registerItemIdentityOnce() {
    // A function-local static is initialised once per process, so later bars skip the
    // registration.
    static const bool registered = [] {
        platform::controls::registerItemIdentity<model::NavigationBarData>();
        return true;
    }();
    (void)registered;
}

// ---- Data -----------------------------------------------------------------------------------

void NavigationBar::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == data_) return;
    // Both subscriptions belong to the old list and end before the swap. With a null list neither
    // is renewed, so the bar neither follows data nor reacts to taps.
    dataSub_.reset();
    listenForTouches(false);
    data_ = std::move(data);
    if (data_) {
        dataSub_ = data_->on("change", [this](platform::events::Event&) { invalidate(INVALIDATION_FLAG_DATA); });
        listenForTouches(true);
    }
    invalidate(INVALIDATION_FLAG_DATA);
}

// A fresh snapshot of shared pointers in list order. Items of another type are left out, so an
// index here can differ from the index in the collection.
std::vector<model::NavigationBarDataPtr> NavigationBar::entries() const {
    std::vector<model::NavigationBarDataPtr> out;
    if (!data_) return out;
    for (std::size_t i = 0; i < data_->length(); ++i) {
        std::any item = data_->getItemAt(i);  // the toolkit list holds every kind of item type-erased
        if (const auto* entry = std::any_cast<model::NavigationBarDataPtr>(&item)) out.push_back(*entry);
    }
    return out;
}

model::NavigationBarDataPtr NavigationBar::lastItem() const {
    auto list = entries();
    return list.empty() ? nullptr : list.back();
}

void NavigationBar::setShowDetailsPopup(bool on) {
    showDetailsPopup_ = on;
    // Turning the popup off leaves detail mode as it is.
    if (on) showDetails_ = true;
}

// Before initialisation the skin is only held, because the child order is built later. Afterwards
// it replaces the old one at the same index, or goes to index 0 when there was none; null just
// removes the old one.
void NavigationBar::setBackground(std::unique_ptr<DisplayObject> background) {
    if (isInitialized()) {
        // Replacing a skin after the bar is built keeps the child order.
        int at = background_ ? childIndex(*background_) : 0;
        if (background_) removeChild(*background_, platform::display::Dispose::Yes);
        background_ = nullptr;
        if (background) {
            background->setTouchable(false);
            background_ = &addChildAt(std::move(background), static_cast<std::size_t>(std::max(at, 0)));
        }
        invalidate(INVALIDATION_FLAG_STYLES);
        return;
    }
    pendingBackground_ = std::move(background);
}

void NavigationBar::setBkgDetail(std::unique_ptr<Scale3Image> strip) {
    if (isInitialized()) {
        if (!showDetails_) return;
        // The new strip takes the old one's place, or the label's index when there was no strip,
        // which puts it directly beneath the text. It starts hidden; the redraw asked for below
        // decides whether it shows.
        int at = bkgDetail_ ? childIndex(*bkgDetail_) : (lblDetail_ ? childIndex(*lblDetail_) : -1);
        if (bkgDetail_) removeChild(*bkgDetail_, platform::display::Dispose::Yes);
        bkgDetail_ = nullptr;
        if (strip) {
            bkgDetail_ = at >= 0 ? &addChildAt(std::move(strip), static_cast<std::size_t>(at)) : &addChild(std::move(strip));
            bkgDetail_->setVisible(false);
        }
        invalidate(INVALIDATION_FLAG_STYLES);
        return;
    }
    pendingDetail_ = std::move(strip);
}

// ---- Life cycle -----------------------------------------------------------------------------

void NavigationBar::initialize() {
    if (!bar_) {
        // Added before the row so that it lies beneath the buttons, and untouchable so that it
        // takes no presses.
        if (pendingBackground_) {
            pendingBackground_->setTouchable(false);
            background_ = &addChild(std::move(pendingBackground_));
        }
        auto row = std::make_unique<NavigationBarButtonGroup>();
        row->addStyleName(NAVIGATIONBAR_NAME);
        bar_ = &addChild(std::move(row));
    }
    // Everything below exists only in detail mode, so other methods test these pointers before
    // use. Each part starts hidden until data or an opened popup calls for it.
    if (!showDetails_) return;
    if (animPopupBtnData) {
        auto anim = std::make_unique<SkeletonAnimation>(animPopupBtnData);
        anim->setVisible(false);
        anim_ = &addChild(std::move(anim));
    }
    if (pendingDetail_) {
        pendingDetail_->setVisible(false);
        bkgDetail_ = &addChild(std::move(pendingDetail_));
    }
    auto label = std::make_unique<Label>();
    label->addStyleName(LABEL_DETAIL);
    label->setVisible(false);
    lblDetail_ = &addChild(std::move(label));
    auto popup = std::make_unique<NavigationPopup>();
    popup->setVisible(false);
    popup_ = &addChild(std::move(popup));
}

void NavigationBar::draw() {
    commitData();
    resize();
    layout();
}

// Runs on every draw, whatever asked for it, so buttons and popup rows are rebuilt each time and
// the intro restarts whenever the detail text is shown.
void NavigationBar::commitData() {
    const auto list = entries();
    if (data_) {
        std::vector<ButtonGroupItem> items;
        items.reserve(list.size());
        for (const auto& entry : list) {
            // The button holds its entry weakly: it does not keep the entry alive, and a press
            // after the entry is gone does nothing.
            std::weak_ptr<model::NavigationBarData> weak = entry;
            items.push_back({entry->label, [weak] {
                                 auto held = weak.lock();
                                 if (!held || !held->callback) return;
                                 auto callback = held->callback;  // running it may replace the entry
                                 callback();
                             }});
        }
        bar_->setDataProvider(std::move(items));
        if (showDetails_ && popup_) {
            auto rows = std::make_shared<platform::controls::Array>();
            for (auto& text : popupDescriptions(list, popup_->titles.size(), unselectedPopupItemDescriptionMessage))
                rows->push_back(std::move(text));
            popup_->setDataProvider(std::make_shared<ListCollection>(std::move(rows)));
        }
    } else if (bar_) {
        bar_->setDataProvider({});  // no list, no buttons: the old list's steps do not stay on screen
    }

    const auto last = list.empty() ? nullptr : list.back();
    // The detail strip needs at least three entries and a description on the last one. With two
    // entries, or an empty last description, strip, label and animated button are all hidden.
    if (list.size() > 2 && lblDetail_ && last && !last->description.empty()) {
        if (bkgDetail_) bkgDetail_->setVisible(true);
        lblDetail_->setVisible(true);
        lblDetail_->setText(cutDescription(last->description, maxDescriptionLength));
        playAnimation(ANIMATION_INTRO);
    } else {
        if (bkgDetail_) bkgDetail_->setVisible(false);
        if (lblDetail_) lblDetail_->setVisible(false);
        stopAnimation();
    }
}

void NavigationBar::resize() {
    // The row and the label are validated before their sizes are read, since the widths below
    // derive from them. A row 300 wide with a padding of 20 gives a background of 340.
    bar_->validate();
    if (background_) {
        background_->setWidth(bar_->actualWidth() + 2 * horizontalPadding);
        // Without a step there is nothing to stand behind: no empty pill over the screen.
        background_->setVisible(data_ && data_->length() > 0);
    }
    if (lblDetail_) {
        lblDetail_->validate();
        if (bkgDetail_) bkgDetail_->setWidth(std::ceil(lblDetail_->actualWidth() + 60));
    }
    if (anim_) {
        auto box = anim_->localBounds();
        // With the pivot in the middle of its bounds, the position given in layout() is the
        // animation's centre, not its corner.
        anim_->setPivot(box.x + box.width / 2, box.y + box.height / 2);
    }
    // Detail mode takes the whole stage; otherwise the size follows the background, or the row
    // without one. An explicit width or height wins over these, and no new invalidation is raised
    // from inside the draw.
    double w, h;
    if (showDetails_ && stage()) {
        w = stage()->stageWidth();
        h = stage()->stageHeight();
    } else if (background_) {
        w = background_->width();
        h = background_->height();
    } else {
        w = bar_->actualWidth();
        h = bar_->actualHeight();
    }
    setSizeInternal(needsWidth() ? w : explicitWidth(), needsHeight() ? h : explicitHeight(), Invalidate::No);
}

// Stacks the parts downwards from the row at y 20, each centred on the width. A row 40 high with a
// background 48 high puts the background at 16, its bottom at 64 and the strip at 69; with a strip
// 30 high the popup starts at 69 + 30 + 34 = 133. A hidden strip still counts with its height.
void NavigationBar::layout() {
    const double W = actualWidth();
    bar_->setPosition((W - bar_->actualWidth()) / 2, 20);
    double below = bar_->y() + bar_->actualHeight();  // bottom of the background (or of the row)
    if (background_) {
        background_->setPosition(bar_->x() - horizontalPadding, bar_->y() - 4);
        below = background_->y() + background_->height();
    }
    double stripY = below + 5, stripHeight = 0;
    if (bkgDetail_) {
        bkgDetail_->setPosition((W - bkgDetail_->width()) / 2, stripY);
        stripHeight = bkgDetail_->height();
    }
    if (lblDetail_) {
        lblDetail_->setPosition((W - lblDetail_->actualWidth()) / 2,
                                stripY + (stripHeight - lblDetail_->actualHeight()) / 2);
        if (anim_) anim_->setPosition(W / 2, lblDetail_->y() + lblDetail_->actualHeight() + 5);
    }
    if (popup_) {
        popup_->validate();
        popup_->setPosition((W - popup_->actualWidth()) / 2, stripY + stripHeight + 34);
    }
}

DisplayObject* NavigationBar::hitTest(platform::display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    return DisplayObjectContainer::hitTest(local);
}

void NavigationBar::dispose() {
    // The subscriptions go first, so emptying the list does not call back into the bar. The
    // collection is shared: any other holder finds it empty afterwards.
    touchSub_.reset();
    dataSub_.reset();
    if (data_) data_->removeAll();
    data_.reset();
    // The animation and the shade's tween leave the juggler while the stage and both objects can
    // still be reached; the plain pointers are cleared before the base class disposes the children
    // they point to.
    stopAnimation();
    if (auto* s = stage(); s && shadeOnBar_) s->juggler().removeTweens(shadeOnBar_);
    if (shade_) shade_->dispose();
    shade_.reset();
    background_ = nullptr;
    bkgDetail_ = nullptr;
    bar_ = nullptr;
    lblDetail_ = nullptr;
    popup_ = nullptr;
    anim_ = nullptr;
    shadeOnBar_ = nullptr;
    BrevioControl::dispose();  // disposes the children
}

// ---- Taps and the popup ---------------------------------------------------------------------

void NavigationBar::listenForTouches(bool on) {
    if (!on) {
        touchSub_.reset();
        return;
    }
    // An active subscription is kept, so asking twice does not make one touch arrive twice.
    if (!touchSub_.active())
        touchSub_ = this->on<TouchEvent>(platform::display::DisplayEvents::TOUCH, [this](TouchEvent& e) { onTouch(e); });
}

void NavigationBar::onTouch(TouchEvent& e) {
    if (!showDetails_) return;  // outside detail mode only the path buttons react
    const auto* touch = e.getTouch(this, std::nullopt, touchPointID_);
    if (!touch) return;
    auto* s = stage();
    if (!s) return;
    // The stage decides what lies under the finger, so a touch on something covering the bar is
    // ignored and leaves the remembered phase unchanged.
    DisplayObject* under = s->hitTestStage({touch->globalX, touch->globalY});
    if (!under || !isAncestorOf(under)) return;
    const TouchPhase phase = touch->phase;
    // Only Began followed directly by Ended counts. Began, Moved, Ended is no tap, because the
    // remembered phase is then Moved.
    const bool tap = phase == TouchPhase::Ended && previousTouchPhase_ == TouchPhase::Began;
    previousTouchPhase_ = phase;
    if (!tap) return;
    // Input stays off until the fade's completion handler restores it, so a second tap cannot
    // start another toggle while isOpen_ still has its old value.
    setTouchable(false);
    listenForTouches(false);
    toggle();
}

void NavigationBar::toggle() {
    if (isOpen_) close();
    else open();
}

void NavigationBar::open() {
    auto* s = stage();
    if (!s) return;
    if (!shade_ && !shadeOnBar_) {
        shade_ = std::make_unique<Quad>(s->stageWidth(), s->stageHeight(), SHADE_COLOR);
        shade_->setAlpha(0);
    }
    // Ownership passes to the display list here and shade_ becomes empty; close() hands it back.
    // With a background, index 2 covers the background and the buttons but stays below the detail
    // parts.
    if (shade_) shadeOnBar_ = &addChildAt(std::move(shade_), 2);
    platform::events::WeakRef<NavigationBar> self(this);
    s->juggler().tween(*shadeOnBar_, SHADE_SECONDS).fadeTo(SHADE_ALPHA).onComplete([self] {
        auto* bar = self.get();
        if (!bar) return;
        // The popup appears only after the fade has ended, whereas close() hides it before its
        // fade begins.
        if (bar->popup_) bar->popup_->setVisible(true);
        bar->setTouchable(true);
        bar->listenForTouches(true);
        bar->isOpen_ = true;
    });
    playAnimation(ANIMATION_OPENING);
}

void NavigationBar::close() {
    auto* s = stage();
    if (!s || !shadeOnBar_) return;
    if (popup_) popup_->setVisible(false);
    platform::events::WeakRef<NavigationBar> self(this);
    s->juggler().tween(*shadeOnBar_, SHADE_SECONDS).fadeTo(0).onComplete([self] {
        auto* bar = self.get();
        if (!bar) return;
        if (bar->shadeOnBar_) {
            auto off = bar->removeChild(*bar->shadeOnBar_);
            // The cast holds because open() is the only place that makes the shade, and makes it a
            // Quad. Kept at alpha 0, it is ready for the next opening.
            bar->shade_.reset(static_cast<Quad*>(off.release()));
            bar->shadeOnBar_ = nullptr;
        }
        bar->setTouchable(true);
        bar->listenForTouches(true);
        bar->isOpen_ = false;
    });
    playAnimation(ANIMATION_CLOSING);
}

void NavigationBar::playAnimation(const char* name) {
    if (!anim_) return;
    anim_->setVisible(true);
    // A name the skeleton lacks leaves the current animation as it is, though the button is still
    // shown.
    if (anim_->data().findAnimation(name)) anim_->state().setAnimation(0, name, platform::skeleton::Loop::Once);
    if (auto* s = stage(); s && !s->juggler().contains(anim_)) s->juggler().add(*anim_);
}

void NavigationBar::stopAnimation() {
    if (!anim_) return;
    anim_->setVisible(false);
    if (auto* s = stage()) s->juggler().remove(anim_);
}

bool NavigationBar::isAnimatedButtonPlaying() const {
    auto* s = stage();
    return anim_ && anim_->visible() && s && s->juggler().contains(anim_);
}

// ---- Rules ----------------------------------------------------------------------------------

std::string NavigationBar::cutDescription(const std::string& text, int maxLength) {
    const std::size_t keep = static_cast<std::size_t>(std::max(maxLength, 0));
    const std::size_t at = codePointOffset(text, keep);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + "...";
}

// Three entries give five items: two descriptions, then axis, skill and description of the third.
// With seven titles two unselected messages follow; with fewer titles than items nothing is cut
// off.
std::vector<std::string> NavigationBar::popupDescriptions(const std::vector<model::NavigationBarDataPtr>& entries,
                                                          std::size_t titleCount, const std::string& unselected) {
    std::vector<std::string> out;
    if (entries.empty()) return out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (!entry) continue;
        if (i >= 2) {
            out.push_back(entry->axis);
            out.push_back(entry->skill);
        }
        out.push_back(entry->description);
    }
    while (out.size() < titleCount) out.push_back(unselected);
    return out;
}

}  // namespace vindel::brevio::controls::navigation
