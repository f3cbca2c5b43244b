#pragma once
// The control classes of the internal apps by name. A descriptor names its kind ("AppTask", ...);
// the app classes register their factories here once at start-up, so descriptors (built by the
// login) need not know the app classes.

#include <functional>
#include <memory>
#include <string>

namespace vindel::brevio::core { class BrevioControl; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::view::apps {

class AppKinds {
public:
    // Makes a control whose timers run on `loop`.
    using Factory = std::function<std::unique_ptr<brevio::core::BrevioControl>(platform::runtime::EventLoop* loop)>;

    static void add(const std::string& kind, Factory factory);
    static bool has(const std::string& kind);
    // A new control of that kind, or null for an unknown kind.
    static std::unique_ptr<brevio::core::BrevioControl> make(const std::string& kind, platform::runtime::EventLoop* loop);
    // Registers every app class of the system (idempotent).
    static void registerAll();
};

}  // namespace vindel::view::apps
