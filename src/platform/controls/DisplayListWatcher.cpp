/*
 * Applies registered initialisers to controls as they arrive under the root. The ADDED listener
 * passes each new object to applyTo(), which lists its subtree, marks each unstyled control and
 * hands it to processControl(). That looks up the control's runtime class in the registry and runs
 * at most one initialiser.
 */
#include "platform/controls/DisplayListWatcher.h"

#include "platform/controls/Control.h"
#include "platform/display/DisplayEvents.h"

namespace vindel::platform::controls {

DisplayListWatcher::DisplayListWatcher(display::DisplayObjectContainer& root)
    : root_(root), added_(root.on(display::DisplayEvents::ADDED, [this](events::Event& e) {
          if (auto* object = dynamic_cast<display::DisplayObject*>(e.target())) applyTo(*object);
      })) {}

DisplayListWatcher::~DisplayListWatcher() = default;

void DisplayListWatcher::registerInitializerFor(std::type_index exactClass, Initializer initializer, std::string styleName) {
    if (onRegister) onRegister(exactClass, styleName);
    auto& entry = registry_[exactClass];
    if (styleName.empty()) entry.byDefault = std::move(initializer);
    else entry.named[std::move(styleName)] = std::move(initializer);
}

void DisplayListWatcher::clearInitializer(std::type_index exactClass, const std::string& styleName) {
    auto it = registry_.find(exactClass);
    if (it == registry_.end()) return;
    if (styleName.empty()) it->second.byDefault = nullptr;
    else it->second.named.erase(styleName);
}

bool DisplayListWatcher::hasInitializer(std::type_index exactClass, const std::string& styleName) const {
    auto it = registry_.find(exactClass);
    if (it == registry_.end()) return false;
    return styleName.empty() ? static_cast<bool>(it->second.byDefault) : it->second.named.count(styleName) != 0;
}

void DisplayListWatcher::applyTo(display::DisplayObject& object) {
    // Collect first: initialisers may add children, which are styled by their own "added".
    std::vector<events::WeakRef<display::DisplayObject>> order;
    std::vector<display::DisplayObject*> stack{&object};
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        order.emplace_back(o);
        // Children are pushed last to first, so the stack yields them in display order: for
        // children B and C, B and its subtree come before C.
        if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(o))
            for (std::size_t i = c->numChildren(); i-- > 0;) stack.push_back(c->childAt(i));
    }
    // Weak references, because an initialiser may destroy an object that is still waiting in the
    // list.
    for (auto& ref : order)
        if (auto* control = dynamic_cast<Control*>(ref.get()))
            if (!control->isStyled()) {
                // Marked before processing, so a nested applyTo() reaching the same control skips
                // it.
                control->markStyled();
                processControl(*control);
            }
}

void DisplayListWatcher::processControl(Control& control) {
    auto it = registry_.find(std::type_index(typeid(control)));
    if (it == registry_.end()) return;
    // The map is sorted by name, so a control carrying both "a" and "b" gets the initialiser of
    // "a", whatever the order of registration.
    for (auto& [name, fn] : it->second.named)
        if (control.hasStyleName(name)) {
            auto run = fn;  // the initialiser may register others
            run(control);
            return;
        }
    if (auto run = it->second.byDefault) run(control);
}

}  // namespace vindel::platform::controls
