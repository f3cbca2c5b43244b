#pragma once
// One row of the menu recovery store: a login and the navigation objects of its selected path.
// Each object is an std::any holding a record type with a registered class alias (empty: none).

#include <any>
#include <string>

namespace vindel::settings {

struct RecoverStateSetting {
    explicit RecoverStateSetting(std::string login, std::any disciplineNavigation = {}, std::any axisNavigation = {},
                                 std::any levelNavigation = {}, std::any skillNavigation = {},
                                 std::any moduleNavigation = {})
        : login(std::move(login)),
          disciplineNavigation(std::move(disciplineNavigation)),
          axisNavigation(std::move(axisNavigation)),
          levelNavigation(std::move(levelNavigation)),
          skillNavigation(std::move(skillNavigation)),
          moduleNavigation(std::move(moduleNavigation)) {}

    std::string login;
    std::any disciplineNavigation;
    std::any axisNavigation;
    std::any levelNavigation;
    std::any skillNavigation;
    std::any moduleNavigation;
};

}  // namespace vindel::settings
