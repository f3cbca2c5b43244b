/*
 * Turns skills into grouped rows of module cards and runs the vertically scrolling list they
 * appear in. For the data, cutRows splits each skill's modules by the list width and formatGroups
 * makes one list group per skill. For the view, MenuSkill::initialize sets layout and renderers
 * and then calls the shared base, which configures the list, its scroll bar and the fade. Resizing
 * sets the list's size and clip, and layoutContent puts the fade back on top.
 */
#include "app/view/menus/MenuSkill.h"

#include <algorithm>
#include <cmath>

#include "app/view/renderers/MenuSkillHeaderItemRenderer.h"
#include "app/view/renderers/MenuSkillListItemRenderer.h"
#include "platform/controls/ControlEvents.h"
#include "app/apps/follow/view/render/StudentsListVerticalLayout.h"

namespace vindel::view::menus {

namespace ControlEvents = platform::controls::ControlEvents;

// ---- MenuSkillModule ------------------------------------------------------------------------------

void MenuSkillModule::initialize() {
    setSnapToPages(false);
    AbstractMenu::initialize();
    if (auto* list = menu()) {
        list->clipContent = false;  // clipped by resizeContent, the card marks' overhang included
        list->verticalScrollPolicy = platform::controls::ScrollPolicy::On;
        list->floatingScrollBars = true;
        // The builder is looked at only here, so the skin must set it before the screen
        // initialises; one set later is not used.
        if (verticalScrollBuilder) {
            list->setVerticalScrollBarFactory([this] { return verticalScrollBuilder(*this); });
        }
        scrollSub_ = list->on(ControlEvents::SCROLL, [this](platform::events::Event&) { onMenuScroll(); });
    }
    // Ownership moves to the display tree here and the public pointer becomes null; from now on
    // gradient_ is the way to the image. It takes no touches, so a drag that begins on the fade
    // can reach the list under it.
    if (gradient) {
        gradient_ = &addChild(std::move(gradient));
        gradient_->setVisible(false);
        gradient_->setTouchable(false);
    }
}

// A position of 0, or a negative one from pulling the list past its top, hides the fade.
void MenuSkillModule::onMenuScroll() {
    if (gradient_ && menu()) gradient_->setVisible(menu()->verticalScrollPosition() > 0);
}

void MenuSkillModule::resizeContent() {
    const double w = std::floor(actualWidth() - paddingLeft() - paddingRight());
    const double h = std::floor(actualHeight() - paddingTop() - paddingBottom());
    if (auto* list = menu()) {
        list->setSize(w, h);
        // The clip starts 20 left of the list and is 20 wider, so its right edge stays at the
        // list's own: for w = 600 it runs from -20 to 600.
        list->setClipRect(platform::display::Rectangle{-CARD_MARK_OVERHANG, 0, w + CARD_MARK_OVERHANG, h});
    }
    if (gradient_) gradient_->setWidth(w);
    // The buttons exist only after the scroll bar's factory has made them; until then the skin is
    // skipped. Each button takes ownership of a new image built from the textures, while the
    // shared skin stays with the screen for the next resize.
    if (thumbButton && thumbSkin) thumbButton->setDefaultSkin(std::make_unique<platform::display::Scale3Image>(thumbSkin->textures()));
    if (trackButton && trackSkin) trackButton->setDefaultSkin(std::make_unique<platform::display::Scale3Image>(trackSkin->textures()));
}

void MenuSkillModule::layoutContent() {
    AbstractMenu::layoutContent();
    if (gradient_) {
        gradient_->setPosition(paddingLeft() - 10, paddingTop());
        // The fade must be the last child to be drawn over the list. The parent check leaves it
        // alone while it hangs under another container, where this index would mean nothing.
        if (gradient_->parent() == this) setChildIndex(*gradient_, numChildren() - 1);
    }
}

// Uses the same formula as resizeContent and must change together with it; otherwise rows would be
// cut for a width the list does not have. A width smaller than the paddings gives 0 instead of a
// negative number.
double MenuSkillModule::moduleRowWidth() const {
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    return std::max(0.0, std::floor(w - paddingLeft() - paddingRight()));
}

void MenuSkillModule::setScrollIndex(int pageIndex) {
    if (auto* list = menu()) list->setHorizontalScrollPosition(pageIndex * list->actualWidth());
}

void MenuSkillModule::scrollToIndex(int pageIndex) {
    if (auto* list = menu()) list->scrollToPosition(pageIndex * list->actualWidth(), list->verticalScrollPosition(), 0.5);
}

// ---- MenuSkill ------------------------------------------------------------------------------------

int MenuSkill::itemsPerLine(double listWidth) {
    // Cards advance by 274, but the last one needs its full 296. A list of 864 leaves 844, and 2 *
    // 274 + 296 = 844, so 3 fit; a list of 850 leaves 830, where the division still gives 3 but
    // the check lowers it to 2. Negative widths end as 0.
    const double w = listWidth - LAYOUT_PADDING_RIGHT;
    int n = static_cast<int>(std::floor(w / CARD_STEP));
    if (n > 1 && w < CARD_STEP * (n - 1) + CARD_WIDTH) --n;
    return std::max(0, n);
}

// Seven modules at 3 per row become rows of 3, 3 and 1. A skill without modules is kept with an
// empty list of rows.
MenuSkill::SkillRows MenuSkill::cutRows(const std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeVO>>& skills,
                                        double listWidth) {
    SkillRows out;
    const int n = itemsPerLine(listWidth);
    for (const auto& skill : skills) {
        if (!skill) continue;
        auto rows = std::make_shared<std::vector<ModuleRow>>();
        ModuleRow row;
        for (const auto& m : skill->Children) {
            row.push_back(m);
            if (n > 0 && static_cast<int>(row.size()) == n) {
                rows->push_back(std::move(row));
                // A moved-from vector has no guaranteed content, so it is cleared before the next
                // row is collected.
                row.clear();
            }
        }
        if (!row.empty()) rows->push_back(std::move(row));
        out.push_back(std::make_shared<business::service::vo::navigation::HabilidadeModuloVO>(skill, std::move(rows)));
    }
    return out;
}

// Keeps the order of the skills and makes a group even for a skill without rows, so its header
// still appears. A missing description becomes an empty header text.
std::shared_ptr<GroupedItems> MenuSkill::formatGroups(const SkillRows& skills) {
    auto groups = std::make_shared<GroupedItems>();
    for (const auto& skill : skills) {
        platform::controls::ListGroup group;
        group.header = skill->header->Descricao().value_or("");
        group.items.assign(skill->children->begin(), skill->children->end());
        groups->push_back(std::move(group));
    }
    return groups;
}

void MenuSkill::initialize() {
    // Headers and rows take the list's full width; rows of cards stack without gaps.
    auto column = std::make_unique<vindel::apps::follow::view::render::StudentsListVerticalLayout>();
    column->gap = 0;
    column->useVirtualLayout = true;
    column->verticalAlign = platform::controls::VerticalAlign::Top;
    column->horizontalAlign = platform::controls::HorizontalAlign::Justify;
    // itemsPerLine subtracts this same constant; a different padding here would make the computed
    // count disagree with the space the rows really get.
    column->paddingRight = LAYOUT_PADDING_RIGHT;
    column->paddingBottom = 100;
    setLayout(std::move(column));
    setItemRenderHeaderType(HeaderRendererType::of<renderers::MenuSkillHeaderItemRenderer>());
    setItemRenderType(ItemRendererType::of<renderers::MenuSkillListItemRenderer>());
    // Comes last because the base initialisation goes on to configure the list, for which layout
    // and renderer types should already be set.
    MenuSkillModule::initialize();
}

}  // namespace vindel::view::menus
