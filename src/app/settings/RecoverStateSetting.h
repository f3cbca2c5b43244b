#pragma once
// One row of the menu recovery store: a login and the navigation objects of its selected path
// (null: none).

#include <memory>
#include <string>

#include "app/business/service/vo/navigation/NavigationVO.h"

namespace vindel::settings {

struct RecoverStateSetting {
    using NavigationPtr = std::shared_ptr<business::service::vo::navigation::NavigationVO>;

    explicit RecoverStateSetting(std::string login, NavigationPtr disciplineNavigation = nullptr,
                                 NavigationPtr axisNavigation = nullptr, NavigationPtr levelNavigation = nullptr,
                                 NavigationPtr skillNavigation = nullptr, NavigationPtr moduleNavigation = nullptr)
        : login(std::move(login)),
          disciplineNavigation(std::move(disciplineNavigation)),
          axisNavigation(std::move(axisNavigation)),
          levelNavigation(std::move(levelNavigation)),
          skillNavigation(std::move(skillNavigation)),
          moduleNavigation(std::move(moduleNavigation)) {}

    std::string login;
    NavigationPtr disciplineNavigation;
    NavigationPtr axisNavigation;
    NavigationPtr levelNavigation;
    NavigationPtr skillNavigation;
    NavigationPtr moduleNavigation;
};

}  // namespace vindel::settings
