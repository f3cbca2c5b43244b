#pragma once
// Styles controls as they enter the display tree under a root (the theme's base).
//
// Initialisers are registered per exact class, optionally under a style name. Whenever an object
// is added under the root, the watcher visits it and, depth first, everything inside it: objects
// that are not controls are skipped (their children are still visited); each control is handled
// at most once in its life (a flag on the control). For a control, the first named initialiser of
// its exact class whose style name it carries runs; else the class default. A base class's
// initialisers never run for a subclass. The watcher sees the addition before the control's own
// initialize(), so what an initialiser sets is in place when the control builds its children.

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "platform/events/Subscription.h"

namespace vindel::platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace vindel::platform::display

namespace vindel::platform::controls {

class Control;

class DisplayListWatcher {
public:
    using Initializer = std::function<void(Control&)>;

    explicit DisplayListWatcher(display::DisplayObjectContainer& root);
    virtual ~DisplayListWatcher();
    DisplayListWatcher(const DisplayListWatcher&) = delete;
    DisplayListWatcher& operator=(const DisplayListWatcher&) = delete;

    // Empty style name = the class default. A later registration of the same key replaces it.
    template <typename T>
    void registerInitializer(std::function<void(T&)> initializer, std::string styleName = {}) {
        registerInitializerFor(typeid(T), [fn = std::move(initializer)](Control& c) { fn(static_cast<T&>(c)); },
                               std::move(styleName));
    }
    void registerInitializerFor(std::type_index exactClass, Initializer initializer, std::string styleName = {});
    void clearInitializer(std::type_index exactClass, const std::string& styleName = {});
    bool hasInitializer(std::type_index exactClass, const std::string& styleName = {}) const;
    // Told of every registration (class, style name) before it is stored, e.g. to find one key
    // registered twice.
    std::function<void(std::type_index exactClass, const std::string& styleName)> onRegister;

    // Visits object and its subtree as on an addition (normally called by the watcher itself).
    void applyTo(display::DisplayObject& object);
    display::DisplayObjectContainer& root() const { return root_; }

protected:
    // Runs the matching initialiser for one control (not yet styled). Subclasses may extend.
    virtual void processControl(Control& control);

private:
    struct ClassEntry {
        Initializer byDefault;
        std::map<std::string, Initializer, std::less<>> named;
    };
    display::DisplayObjectContainer& root_;
    events::Subscription added_;
    std::map<std::type_index, ClassEntry> registry_;
};

}  // namespace vindel::platform::controls
