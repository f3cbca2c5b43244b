#pragma once
// App descriptors: every app the system can open, inside or outside itself, kept for the login
// session in Model.apps under its app id.

#include <memory>
#include <string>

namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::view::apps {

class AbstractApp {
public:
    // Placement.
    static constexpr int APP_BAR = 1;     // listed in the apps bar
    static constexpr int APP_HIDDEN = 2;  // not listed
    static constexpr int APP_EXTRA = 3;
    // The server's app kinds (AppVO.TypeId).
    static constexpr int TYPE_EVALUATION = 1;
    static constexpr int TYPE_INTERNAL = 2;
    static constexpr int TYPE_EXTERNAL = 3;

    virtual ~AbstractApp() = default;

    // Makes the app's control, whose timers run on `loop`.
    virtual void create(platform::runtime::EventLoop* loop) { (void)loop; }
    virtual void destroy() {}

    int id = 0;
    std::string title;
    std::string description;
    int type = 0;               // APP_BAR or APP_HIDDEN; 0 until set
    std::string configuration;  // never filled

protected:
    AbstractApp() = default;  // only subclasses are descriptors
};

// A catalogue entry as the kind of app it is, or null.
template <class T>
std::shared_ptr<T> appAs(const std::shared_ptr<AbstractApp>& entry) {
    return std::dynamic_pointer_cast<T>(entry);
}

}  // namespace vindel::view::apps
