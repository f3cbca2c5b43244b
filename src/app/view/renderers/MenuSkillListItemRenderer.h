#pragma once
// One row of module cards on the skills screen. The row counts its cards once, from its list's
// width when it is first initialised (the same rule the rows were cut by), and refills them
// whenever it gets another row of modules; cards past the row's modules hide.

#include <any>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "app/view/renderers/MenuSkillItemRenderer.h"
#include "platform/controls/ItemRenderer.h"

namespace vindel::view::renderers {

class MenuSkillListItemRenderer : public brevio::core::BrevioControl, public platform::controls::ListItemRenderer {
public:
    static constexpr double itemRenderNormalWidth = 296;
    static constexpr double itemRenderGap = 22;

    const std::any& data() const override { return data_; }
    void setData(std::any data) override;  // a vector of modules
    std::size_t index() const override { return index_; }
    void setIndex(std::size_t index) override { index_ = index; }
    platform::controls::List* owner() const override { return nullptr; }
    void setOwner(platform::controls::List*) override {}
    bool isItemSelected() const override { return selected_; }
    void setItemSelected(bool s) override { selected_ = s; }
    int groupIndex = 0, itemIndex = 0, layoutIndex = 0;

    std::vector<MenuSkillItemRenderer*> modulesArray;  // the row's cards, in order
    int itemsPerLine = 0;

protected:
    void initialize() override;
    void draw() override;

private:
    std::any data_;
    std::size_t index_ = 0;
    bool selected_ = false;
};

}  // namespace vindel::view::renderers
