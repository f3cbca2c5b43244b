/*
 * Feeds the shared crumb bar from an editable collection. Each change in the collection marks the
 * data as invalid, and the next draw rebuilds the button items before the base draws them.
 */
#include "app/apps/index/NavigationButtons.h"

#include "app/base/EventPayload.h"
#include "platform/controls/ControlEvents.h"

namespace vindel::apps::index {

using platform::controls::Button;
using platform::controls::ButtonGroupItem;

void NavigationButtons::setCrumbs(std::shared_ptr<platform::controls::ListCollection> crumbs) {
    crumbs_ = std::move(crumbs);
    // Drops the subscription to the former collection before the new one is watched, so old crumbs
    // no longer redraw the bar.
    changeSub_ = {};
    if (crumbs_)
        changeSub_ = crumbs_->on(platform::controls::ControlEvents::CHANGE,
                                 [this](platform::events::Event&) { invalidate(INVALIDATION_FLAG_DATA); });
    invalidate(INVALIDATION_FLAG_DATA);
}

void NavigationButtons::draw() {
    if (crumbs_ && isInvalid(INVALIDATION_FLAG_DATA)) {
        items_.clear();
        for (std::size_t i = 0; i < crumbs_->length(); ++i) {
            const auto crumb = mediator::recordIn<IndexCrumb>(crumbs_->getItemAt(i));
            // Entries that hold no crumb get no button.
            if (!crumb) continue;
            // The action is read when tapped, so a crumb changed in place acts as it now stands.
            std::function<void()> run;
            // The weak pointer keeps a button from holding its crumb alive; a tap after the crumb
            // is gone does nothing.
            if (crumb->triggered) run = [weak = std::weak_ptr<IndexCrumb>(crumb)] {
                if (auto c = weak.lock(); c && c->triggered) c->triggered();
            };
            items_.push_back(ButtonGroupItem{crumb->label, std::move(run)});
        }
    }
    view::panels::NavigationButtons::draw();
}

std::unique_ptr<Button> NavigationButtons::createButton(const ButtonGroupItem& item, std::size_t index,
                                                        std::size_t count) {
    // A lone crumb skips the panel's own version, goes straight to the plain group button and is
    // fully opaque at once.
    if (count > 1) return view::panels::NavigationButtons::createButton(item, index, count);
    auto b = platform::controls::ButtonGroup::createButton(item, index, count);
    b->setAlpha(1);
    return b;
}

void NavigationButtons::fadeOutLastItem(std::function<void()> onComplete) {
    if (buttons_.size() < 2) return;
    view::panels::NavigationButtons::fadeOutLastItem(std::move(onComplete));
}

}  // namespace vindel::apps::index
