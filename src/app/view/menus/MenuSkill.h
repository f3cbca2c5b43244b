#pragma once
// The skills screen (depth 3): one header per skill of the chosen axis and, below it, the skill's
// module cards in rows. Its items are groups (formatedProvider): header = the skill, items = rows,
// each row a vector of up to itemsPerLine(width) modules.

#include <memory>
#include <vector>

#include "app/business/service/vo/navigation/HabilidadeModuloVO.h"
#include "app/business/service/vo/navigation/HabilidadeVO.h"
#include "app/view/menus/MenuSkillModule.h"

namespace vindel::view::menus {

using ModuleRow = std::vector<std::shared_ptr<business::service::vo::navigation::ModuloVO>>;

class MenuSkill : public MenuSkillModule {
public:
    static constexpr double CARD_STEP = 274;   // cards stand this far apart (they overlap by 22)
    static constexpr double CARD_WIDTH = 296;
    static constexpr double LAYOUT_PADDING_RIGHT = 20;

    int order() const override { return 3; }

    // Cards per row for a list of that width (0 when not even one fits).
    static int itemsPerLine(double listWidth);
    using SkillRows = std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeModuloVO>>;
    // Each skill with its modules cut into rows of itemsPerLine(listWidth); with 0 per row all of a
    // skill's modules go into one row. Null skills are left out.
    static SkillRows cutRows(const std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeVO>>& skills,
                             double listWidth);
    // The list's groups for those: the skill's description as header, its rows as items.
    static std::shared_ptr<GroupedItems> formatGroups(const SkillRows& skills);
    static std::shared_ptr<GroupedItems> formatGroups(
        const std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeVO>>& skills, double listWidth) {
        return formatGroups(cutRows(skills, listWidth));
    }

protected:
    bool usesGroupedList() const override { return true; }
    bool scrollsVertically() const override { return true; }
    void initialize() override;
};

}  // namespace vindel::view::menus
