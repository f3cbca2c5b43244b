/*
 * Ties a screen's key listening to its time on the stage. The constructor's listener starts the
 * cycle: addedToStageHandler() subscribes to removal and to key-down on the shared key source,
 * removedFromStageHandler() drops both, and keyDownHandler() runs the handler that fits the key. A
 * canvas added while no key source is set hears no keys until it is added again.
 */
#include "app/brevio/core/Canvas.h"

#include "platform/display/DisplayEvents.h"
#include "platform/runtime/NativeEvents.h"

namespace vindel::brevio::core {

namespace {
platform::events::EventDispatcher* gKeySource = nullptr;
}

// Canvases already listening stay on the source they subscribed to; a new source counts from their
// next addition.
void Canvas::setKeySource(platform::events::EventDispatcher* source) { gKeySource = source; }
platform::events::EventDispatcher* Canvas::keySource() { return gKeySource; }

Canvas::Canvas() {
    addEventListener(platform::display::DisplayEvents::ADDED_TO_STAGE, [this](platform::events::Event& e) { addedToStageHandler(e); });
}

Canvas::~Canvas() = default;

void Canvas::addedToStageHandler(platform::events::Event& event) {
    if (event.target() != this) return;
    removedSub_ = on(platform::display::DisplayEvents::REMOVED_FROM_STAGE,
                     [this](platform::events::Event& e) { removedFromStageHandler(e); });
    // Dropped before the null test, so a canvas added again without a key source does not keep its
    // former subscription.
    keySub_.reset();
    if (!gKeySource) return;
    platform::events::WeakRef<Canvas> self(this);
    // The priority is fixed here from the current depth: a canvas at depth 2 listens with -2, one
    // at depth 5 with -5.
    keySub_ = gKeySource->on(platform::runtime::NativeKeyboardEvent::KEY_DOWN,
                             [self](platform::events::Event& e) {
                                 auto* key = dynamic_cast<platform::runtime::NativeKeyboardEvent*>(&e);
                                 if (auto* canvas = self.get(); canvas && key) canvas->keyDownHandler(*key);
                             },
                             -depth());
}

void Canvas::removedFromStageHandler(platform::events::Event& event) {
    if (event.target() != this) return;
    keySub_.reset();
    removedSub_.reset();
}

void Canvas::keyDownHandler(platform::runtime::NativeKeyboardEvent& event) {
    if (event.isDefaultPrevented()) return;
    // Independent tests: each matching handler claims the key.
    if (backButtonHandler && event.keyCode == BACK_KEY) {
        event.preventDefault();
        // Runs a copy, so the callable outlives its own call even if it clears or replaces
        // backButtonHandler.
        auto fn = backButtonHandler;
        fn();
    }
    if (menuButtonHandler && event.keyCode == MENU_KEY) {
        event.preventDefault();
        auto fn = menuButtonHandler;
        fn();
    }
    if (searchButtonHandler && event.keyCode == SEARCH_KEY) {
        event.preventDefault();
        auto fn = searchButtonHandler;
        fn();
    }
}

}  // namespace vindel::brevio::core
