/*
 * Makes an app's control on demand and tracks it through a weak reference, so target() still finds
 * it after takeTarget() has handed ownership to a parent.
 */
#include "app/model/apps/InternalApp.h"

#include "app/brevio/core/BrevioControl.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/view/apps/AppKinds.h"

namespace vindel::view::apps {

InternalApp::InternalApp() = default;
InternalApp::~InternalApp() = default;

// Does nothing while a target lives; an empty kind or a null result from the maker throws before
// any member changes.
void InternalApp::create(platform::runtime::EventLoop* loop) {
    if (target()) return;
    std::unique_ptr<brevio::core::BrevioControl> control;
    if (!kind.empty()) control = AppKinds::make(kind, loop);
    if (!control)
        throw control::error::AppsError("propriedade [kind] do InternalApp '" + title + "' está nula!", 10);
    target_ = control->weakRef();
    owned_ = std::move(control);
}

// An owned control is simply released; one held by a parent is removed there and disposed.
void InternalApp::destroy() {
    if (owned_) {
        owned_.reset();
    } else if (auto* t = target(); t && t->parent()) {
        t->parent()->removeChild(*t, platform::display::Dispose::Yes);
    }
    target_ = {};
}

brevio::core::BrevioControl* InternalApp::target() const {
    return dynamic_cast<brevio::core::BrevioControl*>(target_.get());
}

std::unique_ptr<brevio::core::BrevioControl> InternalApp::takeTarget() { return std::move(owned_); }

}  // namespace vindel::view::apps
