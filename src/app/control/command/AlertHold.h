#pragma once
// Alerts raised while start-up loads wait here: the theme has no skins yet, and an alert opened then
// would stay unstyled. Start-up holds them until its views exist, then opens them in the order they
// came (or drops them when the app ends first); the error command reaches the hold through the
// container.

#include <memory>
#include <vector>

namespace vindel::brevio::core { class BrevioControl; }
namespace vindel::platform::display { class Stage; }

namespace vindel::control::command {

class Popups;

class AlertHold {
public:
    AlertHold();
    ~AlertHold();
    AlertHold(const AlertHold&) = delete;
    AlertHold& operator=(const AlertHold&) = delete;

    void hold() { holding_ = true; }
    bool holding() const { return holding_; }
    void keep(std::shared_ptr<Popups> popups, platform::display::Stage& stage,
              std::unique_ptr<brevio::core::BrevioControl> panel);
    void release();  // opens what was held, in order, and holds no more
    void drop();     // forgets what was held, and holds no more

private:
    struct Held {
        std::shared_ptr<Popups> popups;  // what opens it
        platform::display::Stage* stage;
        std::unique_ptr<brevio::core::BrevioControl> panel;
    };
    bool holding_ = false;
    std::vector<Held> held_;
};

}  // namespace vindel::control::command
