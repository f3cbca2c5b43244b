#pragma once
// One row of module cards on the skills screen. The row counts its cards once, from its list's
// width when it is first initialised (the same rule the rows were cut by), and refills them
// whenever it gets another row of modules; cards past the row's modules hide.

#include <memory>
#include <vector>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "app/view/renderers/MenuSkillItemRenderer.h"

namespace vindel::view::renderers {

// Its item is a row of modules (menus::ModuleRow).
class MenuSkillListItemRenderer
    : public brevio::controls::RecordItemRenderer<std::vector<std::shared_ptr<business::service::vo::navigation::ModuloVO>>> {
public:
    static constexpr double itemRenderNormalWidth = 296;
    static constexpr double itemRenderGap = 22;

    MenuSkillListItemRenderer() { redrawOnEveryItem(); }

    platform::controls::List* owner() const override { return nullptr; }
    void setOwner(platform::controls::List*) override {}
    int groupIndex = 0, itemIndex = 0, layoutIndex = 0;

    std::vector<MenuSkillItemRenderer*> modulesArray;  // the row's cards, in order
    int itemsPerLine = 0;

protected:
    void initialize() override;
    void draw() override;
};

}  // namespace vindel::view::renderers
