/*
 * Keeps a stage's popups in one container and a parallel list of weak references, oldest first.
 * Adding a popup places its overlay, if modal, and then the popup in the layer. Taking it out by
 * any route ends in the REMOVED listener set up in add(), which drops the overlay and the list
 * entry. Questions about what is on top read the list from the newest end.
 */
#include "platform/controls/PopUpManager.h"

#include <algorithm>

#include "platform/controls/Control.h"
#include "platform/controls/StageService.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace vindel::platform::controls {

PopUpManager::PopUpManager(display::Stage& stage) : stage_(stage) {
    // The stage owns the layer; layer_ merely points at it.
    layer_ = &stage.addChild(std::make_unique<display::DisplayObjectContainer>());
    layer_->setName("popUpLayer");
    addedSub_ = stage.on(display::DisplayEvents::ADDED, [this](events::Event& e) {
        auto* o = dynamic_cast<display::DisplayObject*>(e.target());
        // Additions deeper in the tree are ignored, since only a direct child of the stage can be
        // placed above the layer.
        if (o && o != layer_ && o->parent() == &stage_) keepLayerOnTop();
    });
    resizeSub_ = stage.on(display::DisplayEvents::RESIZE, [this](events::Event&) {
        for (auto& entry : popUps_) {
            if (auto* o = entry.overlay.get()) { o->setWidth(stage_.stageWidth()); o->setHeight(stage_.stageHeight()); }
            if (auto* p = entry.popUp.get(); p && entry.centered) centerPopUp(*p);
        }
    });
}

PopUpManager::~PopUpManager() = default;

PopUpManager& PopUpManager::forStage(display::Stage& stage) { return stageService<PopUpManager>(stage); }

void PopUpManager::keepLayerOnTop() {
    // With four children the layer belongs at index 3; when it is already there, nothing is
    // reordered.
    if (layer_->parent() == &stage_ && stage_.childIndex(*layer_) != static_cast<int>(stage_.numChildren()) - 1)
        stage_.setChildIndex(*layer_, stage_.numChildren() - 1);
}

void PopUpManager::add(std::unique_ptr<display::DisplayObject> popUp, Modal modal, Centered centered) {
    keepLayerOnTop();
    Entry entry{events::WeakRef<display::DisplayObject>(popUp.get()), {}, centered == Centered::Yes};
    if (modal == Modal::Yes) {
        // Without a factory, or when it returns nullptr, the plain quad below is used.
        auto overlay = overlayFactory_ ? overlayFactory_() : nullptr;
        if (!overlay) {
            auto quad = std::make_unique<display::Quad>(stage_.stageWidth(), stage_.stageHeight(), 0x000000);
            quad->setAlpha(0.0001);  // invisible, yet hit: it takes every touch below the popup
            overlay = std::move(quad);
        }
        overlay->setWidth(stage_.stageWidth());
        overlay->setHeight(stage_.stageHeight());
        // The overlay is added before the popup, which puts it directly beneath.
        entry.overlay = events::WeakRef<display::DisplayObject>(&layer_->addChild(std::move(overlay)));
    }
    auto& shown = layer_->addChild(std::move(popUp));
    popUps_.push_back(entry);
    // A popup that removes itself (or is disposed with its parent) drops its overlay too.
    events::WeakRef<display::DisplayObject> ref(&shown);
    shown.addEventListener(display::DisplayEvents::REMOVED, [this, ref](events::Event& e) {
        // Ignores a REMOVED event whose target is some other object, such as a child of the popup.
        if (e.target() != ref.get()) return;
        auto it = std::find_if(popUps_.begin(), popUps_.end(), [&](const Entry& x) { return x.popUp.get() == ref.get(); });
        if (it == popUps_.end()) return;
        if (auto* o = it->overlay.get(); o && o->parent() == layer_) layer_->removeChild(*o, display::Dispose::Yes);
        popUps_.erase(it);
    });
    if (centered == Centered::Yes) centerPopUp(shown);
}

std::unique_ptr<display::DisplayObject> PopUpManager::removePopUp(display::DisplayObject& popUp, display::Dispose dispose) {
    // The entry and overlay are not handled here: removeChild() sets off the REMOVED listener,
    // which cleans up for this path too.
    if (!isPopUp(&popUp)) return nullptr;
    return layer_->removeChild(popUp, dispose);
}

bool PopUpManager::isPopUp(const display::DisplayObject* object) const {
    return object && std::any_of(popUps_.begin(), popUps_.end(), [&](const Entry& e) { return e.popUp.get() == object; });
}

display::DisplayObject* PopUpManager::topModalPopUp() const {
    // With a predicate that refuses everything, a live overlay is the sole criterion.
    return topPopUp([](const display::DisplayObject&) { return false; });
}

display::DisplayObject* PopUpManager::topPopUp(const std::function<bool(const display::DisplayObject&)>& alsoNonModal) const {
    for (auto it = popUps_.rbegin(); it != popUps_.rend(); ++it)
        if (auto* p = it->popUp.get(); p && (it->overlay.get() || alsoNonModal(*p))) return p;
    return nullptr;
}

bool PopUpManager::isTopLevelPopUp(const display::DisplayObject* object) const {
    for (auto it = popUps_.rbegin(); it != popUps_.rend(); ++it) {
        // The match is tested before the overlay, so a modal popup is not blocked by its own. With
        // A non-modal, B modal and C non-modal, added in that order, C and B are top level and A
        // is not.
        if (it->popUp.get() == object) return true;
        if (it->overlay.get()) return false;  // a modal popup above it
    }
    return false;
}

void PopUpManager::centerPopUp(display::DisplayObject& popUp) {
    double w = popUp.width(), h = popUp.height();
    if (auto* c = dynamic_cast<Control*>(&popUp)) {
        // Validation brings the control's actual size up to date before it is measured.
        c->validate();
        w = c->actualWidth();
        h = c->actualHeight();
    }
    // The position is that of the pivot, hence the added offset: on a stage 800 wide, a popup 200
    // wide with pivotX 100 gets x = 300 + 100 = 400, and its left edge lies at 300.
    popUp.setPosition((stage_.stageWidth() - w) / 2 + popUp.pivotX(), (stage_.stageHeight() - h) / 2 + popUp.pivotY());
}

}  // namespace vindel::platform::controls
