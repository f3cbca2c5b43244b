#pragma once
// The breadcrumb of the menu's bar: its slots (5, 1, 3, 4, 0 with their labels and back paths; slot 2
// is never used), kept in Model.navigationData, and the list the bar shows: set going forward, cut
// going back, one slot appended, rebuilt from the selections after a deep link.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/events/WeakRef.h"

namespace vindel::model { class Model; }
namespace vindel::view::menus { class Menu; }

namespace vindel::mediator {

class MenuBreadcrumb {
public:
    // Where each slot's tap leads back to.
    struct BackPaths {
        std::function<void()> toAreas, toLevels, toSkills, toModules;
    };
    using Text = std::function<std::string(const std::string& key, const std::string& fallback)>;

    MenuBreadcrumb(BackPaths back, Text text);

    // Makes the slots into model.navigationData and follows this menu's bar.
    void attach(view::menus::Menu& menu, std::shared_ptr<model::Model> model);
    void detach();

    void set(std::initializer_list<int> slots, bool onlyWhenHeld = false);  // the bar's list, forward
    void cut(std::size_t count);                                            // back to count slots
    void append(int slot);
    bool held() const;  // the bar holds a list
    void clear();       // the next session starts without a list, as the first did
    // After a deep link: the slots' texts from the selections, and the list of the screen shown.
    void rebuild(const std::string& activeScreen);

private:
    const BackPaths back_;
    const Text text_;
    platform::events::WeakRef<view::menus::Menu> view_;
    std::shared_ptr<model::Model> model_;
};

}  // namespace vindel::mediator
