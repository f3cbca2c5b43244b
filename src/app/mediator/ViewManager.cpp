#include "app/mediator/ViewManager.h"

#include <algorithm>

namespace vindel::mediator {

using platform::display::DisplayObject;

bool ViewManager::contains(const DisplayObject* view) const {
    return view && std::ranges::any_of(views_, [view](const auto& v) { return v.get() == view; });
}

std::vector<DisplayObject*> ViewManager::views() const {
    std::vector<DisplayObject*> out;
    for (const auto& v : views_)
        if (auto* p = v.get()) out.push_back(p);
    return out;
}

DisplayObject* ViewManager::addView(std::unique_ptr<DisplayObject> view) {
    auto* root = root_.get();
    if (!view || !root) return nullptr;
    std::erase_if(views_, [](const auto& v) { return v.expired(); });
    // A view sets itself up when it reaches the stage; one whose set-up failed never comes to life
    // (no mediator takes it), so it goes again instead of lying invisible under everything after it.
    platform::events::WeakRef<DisplayObject> made(view.get());
    try {
        DisplayObject& added = root->addChild(std::move(view));
        views_.emplace_back(&added);
        return &added;
    } catch (...) {
        if (DisplayObject* failed = made.get(); failed && failed->parent() == root)
            root->removeChild(*failed, platform::display::Dispose::Yes);
        throw;
    }
}

bool ViewManager::removeView(DisplayObject& view, platform::display::Dispose dispose) {
    auto* root = root_.get();
    if (!root || !contains(&view)) return false;
    std::erase_if(views_, [&view](const auto& v) { return v.get() == &view || v.expired(); });
    root->removeChild(view, dispose);
    return true;
}

}  // namespace vindel::mediator
