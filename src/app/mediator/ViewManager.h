#pragma once
// Adds the top views to the root view (on top, once each) and removes the ones it added.

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "app/base/ViewHandoff.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/WeakRef.h"

namespace vindel::mediator {

// A view class as "add_view" carries it: its type and how to make one.
struct ViewClass {
    std::type_index type;
    std::function<std::unique_ptr<platform::display::DisplayObject>()> make;

    template <class V>
    static ViewClass of() {
        return {typeid(V), [] { return std::unique_ptr<platform::display::DisplayObject>(std::make_unique<V>()); }};
    }
};

// A made display object handed to "add_view" (ownership moves to the root when it is added).

class ViewManager {
public:
    explicit ViewManager(platform::display::DisplayObjectContainer& root) : root_(&root) {}

    // Adds on top; a view already listed is not added again (answers it). A view whose set-up on
    // the stage throws is removed and destroyed again, and the error goes on.
    platform::display::DisplayObject* addView(std::unique_ptr<platform::display::DisplayObject> view);
    // Only a view this manager added: removed, and disposed and destroyed with Dispose::Yes.
    bool removeView(platform::display::DisplayObject& view,
                    platform::display::Dispose dispose = platform::display::Dispose::Yes);
    bool contains(const platform::display::DisplayObject* view) const;
    std::vector<platform::display::DisplayObject*> views() const;  // live ones, bottom first

private:
    platform::events::WeakRef<platform::display::DisplayObjectContainer> root_;
    std::vector<platform::events::WeakRef<platform::display::DisplayObject>> views_;
};

}  // namespace vindel::mediator
