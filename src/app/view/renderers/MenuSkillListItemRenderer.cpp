/*
 * Builds a fixed set of cards on initialisation and afterwards only refills, shows or hides them,
 * so scrolling to another row creates no new cards.
 */
#include "app/view/renderers/MenuSkillListItemRenderer.h"

#include "app/view/menus/MenuSkill.h"
#include "platform/controls/GroupedList.h"

namespace vindel::view::renderers {

void MenuSkillListItemRenderer::initialize() {
    // Stays 0 when no GroupedList is found among the ancestors; the nearest one decides otherwise.
    double listWidth = 0;
    for (auto* p = parent(); p; p = p->parent())
        if (auto* list = dynamic_cast<platform::controls::GroupedList*>(p)) {
            listWidth = list->actualWidth();
            break;
        }
    itemsPerLine = menus::MenuSkill::itemsPerLine(listWidth);
    for (int i = 0; i < itemsPerLine; ++i) {
        auto card = std::make_unique<MenuSkillItemRenderer>();
        // Only the leftmost card uses the initial background selector.
        card->isFirstItem = i == 0;
        card->setVisible(false);
        card->setPosition(menus::MenuSkill::CARD_STEP * i, 0);
        modulesArray.push_back(&addChild(std::move(card)));
    }
}

void MenuSkillListItemRenderer::draw() {
    double h = actualHeight();
    if (isInvalid(INVALIDATION_FLAG_DATA)) {
        const menus::ModuleRow& row = item();
        const std::size_t count = row.size();
        // An empty row keeps its present height.
        if (count > 0) h = 152;  // a card and a gap of 5
        for (std::size_t i = 0; i < modulesArray.size(); ++i) {
            auto* card = modulesArray[i];
            if (i < count) {
                card->setData(row[i]);
                card->setVisible(true);
            } else {
                // The hidden card keeps its old module until a longer row refills it.
                card->setVisible(false);
            }
        }
    }
    setSizeInternal(needsWidth() ? itemRenderNormalWidth : explicitWidth(), h, Invalidate::No);
}

}  // namespace vindel::view::renderers
