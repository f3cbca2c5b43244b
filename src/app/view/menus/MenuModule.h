#pragma once
// The modules screen: a vertical list of module cards on the skills screen's base. Registered with
// the navigator but no navigation path shows it; the skills screen lists each skill's modules itself.

#include "app/view/menus/MenuSkillModule.h"

namespace vindel::view::menus {

class MenuModule : public MenuSkillModule {
public:
    int order() const override { return 4; }

protected:
    bool scrollsVertically() const override { return true; }
    void initialize() override;
};

}  // namespace vindel::view::menus
