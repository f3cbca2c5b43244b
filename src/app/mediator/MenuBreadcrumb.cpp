/*
 * Keeps one data object per breadcrumb slot in the model and puts selections of them into the
 * bar's list. attach has to come first, since it creates the slots and binds the menu; until then
 * the other steps find no view or model and do nothing. Going forward replaces the whole list,
 * while cut and append change the list the bar already holds. The list shares the slot objects
 * with the model, so rebuild fills in their texts before it sets the list.
 */
#include "app/mediator/MenuBreadcrumb.h"

#include <map>

#include "app/brevio/controls/navigation/NavigationBar.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/model/Model.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "platform/controls/ListCollection.h"

namespace vindel::mediator {

using view::menus::AbstractMenu;

MenuBreadcrumb::MenuBreadcrumb(BackPaths back, Text text) : back_(std::move(back)), text_(std::move(text)) {}

void MenuBreadcrumb::attach(view::menus::Menu& menu, std::shared_ptr<model::Model> model) {
    view_ = &menu;
    model_ = std::move(model);
    // The callbacks lead back along the path (a tap before the steps install a list does nothing).
    auto slots = std::make_shared<std::map<int, model::NavigationBarDataPtr>>();
    const std::pair<int, std::pair<const char*, const char*>> table[] = {
        {5, {"lbl_module", "Módulo"}}, {1, {"lbl_axis", "Eixos"}}, {3, {"lbl_skills", "Habilidades"}},
        {4, {"lbl_modules", "Módulos"}}, {0, {"lbl_disciplines", "Áreas"}}};
    // Slots 3 and 5 both lead back to the skills. Each slot in the table above needs an entry
    // here, because back.at throws for a missing key.
    const std::map<int, std::function<void()>> back = {
        {0, back_.toAreas}, {1, back_.toLevels}, {3, back_.toSkills}, {4, back_.toModules}, {5, back_.toSkills}};
    for (const auto& [slot, label] : table)
        (*slots)[slot] = std::make_shared<model::NavigationBarData>(text_(label.first, label.second), back.at(slot));
    model_->navigationData = slots;
}

// The model is kept, so rebuild can still update the slots' texts, while the steps that touch the
// bar do nothing.
void MenuBreadcrumb::detach() { view_ = nullptr; }

bool MenuBreadcrumb::held() const {
    auto* menu = view_.get();
    return menu && menu->interaction && menu->interaction->navigationBar &&
           menu->interaction->navigationBar->dataProvider();
}

// Slots are shown in the order given, and a number the model lacks, such as 2, is skipped. With
// onlyWhenHeld a bar without a list stays that way.
void MenuBreadcrumb::set(std::initializer_list<int> slots, bool onlyWhenHeld) {
    auto* menu = view_.get();
    if (!menu || !menu->interaction || !menu->interaction->navigationBar || !model_ || !model_->navigationData) return;
    if (onlyWhenHeld && !held()) return;
    auto array = std::make_shared<platform::controls::Array>();
    for (int slot : slots)
        if (auto it = model_->navigationData->find(slot); it != model_->navigationData->end())
            array->push_back(it->second);
    menu->interaction->navigationBar->setDataProvider(std::make_shared<platform::controls::ListCollection>(array));
}

// Removes from the end, so cutting 0, 1, 3 to a count of 2 leaves 0, 1; a list that is already
// short enough stays as it is.
void MenuBreadcrumb::cut(std::size_t count) {
    if (!held()) return;
    auto& list = *view_->interaction->navigationBar->dataProvider();
    while (list.length() > count) list.removeItemAt(list.length() - 1);
}

// Adds to the held list in place and does not check whether the slot is already there.
void MenuBreadcrumb::append(int slot) {
    if (!held() || !model_->navigationData) return;
    if (auto it = model_->navigationData->find(slot); it != model_->navigationData->end())
        view_->interaction->navigationBar->dataProvider()->addItem(it->second);
}

void MenuBreadcrumb::clear() {
    if (auto* menu = view_.get(); menu && menu->interaction && menu->interaction->navigationBar)
        menu->interaction->navigationBar->setDataProvider(nullptr);
}

void MenuBreadcrumb::rebuild(const std::string& id) {
    if (!model_ || !model_->navigationData) return;
    auto& model = *model_;
    auto slot = [&model](int i) -> model::NavigationBarData* {
        auto it = model.navigationData->find(i);
        return it == model.navigationData->end() ? nullptr : it->second.get();
    };
    auto discipline = model.selectedDiscipline();
    auto axis = model.selectedAxis();
    auto skill = model.selectedSkill();
    // Done before the return for the level screen, so slot 3 has its discipline even though that
    // screen does not show it.
    if (auto* s3 = slot(3); s3 && discipline) s3->discipline = discipline->Nome().value_or(std::string());
    if (id == AbstractMenu::MENU_LEVEL) {
        set({0, 1});
        return;
    }
    if (auto* s3 = slot(3); s3 && axis) {
        s3->level = std::to_string(axis->IdNivel());
        s3->description = axis->Nome().value_or(std::string());
    }
    if (id == AbstractMenu::MENU_MODULE) {
        if (auto* s4 = slot(4); s4 && skill) {
            std::string name = skill->Nome().value_or(std::string());
            // Drops the first "Habilidade ", 11 characters with its space, so "Habilidade 3"
            // becomes "3" and the description starts with "3 | ". A name without it is kept whole.
            if (auto at = name.find("Habilidade "); at != std::string::npos) name.erase(at, 11);
            s4->description = name + " | " + skill->Descricao().value_or(std::string());
        }
        set({0, 1, 3});
    } else if (id == AbstractMenu::MENU_SKILL) {
        set({0, 1, 3});
    }
}

}  // namespace vindel::mediator
