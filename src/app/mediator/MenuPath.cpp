/*
 * Converts the pupil's path between the model's selections and the navigation records that are
 * saved. remake() goes from the model to the records and the store; adopt() and
 * rebuildSelections() bring a saved row back into the model. For a clean start forget() comes
 * before adopt(), which overwrites only what the row holds and would otherwise mix in an earlier
 * path.
 */
#include "app/mediator/MenuPath.h"

#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/model/Model.h"
#include "app/settings/RecoverSettings.h"

namespace vindel::mediator {

namespace nav = business::service::vo::navigation;

namespace {
// A navigation level's record whose only field set is its Navigation block.
template <class T, class Nav>
std::shared_ptr<T> rebuilt(const std::shared_ptr<Nav>& navigation) {
    // A null record gives a null object, by which rebuildSelections() knows that the path does not
    // reach that level.
    if (!navigation) return nullptr;
    auto vo = std::make_shared<T>();
    vo->Navigation = navigation;
    return vo;
}
}  // namespace

void MenuPath::forget() {
    discipline_.reset();
    axis_.reset();
    level_.reset();
    skill_.reset();
    module_.reset();
}

void MenuPath::adopt(const settings::RecoverStateSetting& row) {
    // Pairs each member with its column so that one loop applies the same rule to all five. The
    // pointers serve only within this call.
    const std::pair<Navigation*, const Navigation*> copies[] = {{&discipline_, &row.disciplineNavigation},
                                                                {&axis_, &row.axisNavigation},
                                                                {&level_, &row.levelNavigation},
                                                                {&skill_, &row.skillNavigation},
                                                                {&module_, &row.moduleNavigation}};
    for (auto [mine, column] : copies)
        if (*column) *mine = *column;
}

void MenuPath::remake(int depth, const model::Model& model, settings::RecoverSettings* store) {
    auto navOf = [](const auto& node) -> Navigation { return node ? node->Navigation : nullptr; };
    // Records deeper than depth are cleared, not kept: remake(2, ...) after a module was open
    // leaves skill and module null, which shortens the saved path too. Depth 2 takes axis and
    // level together.
    discipline_ = depth >= 1 ? navOf(model.selectedDiscipline()) : nullptr;
    axis_ = depth >= 2 ? navOf(model.selectedAxis()) : nullptr;
    level_ = depth >= 2 ? navOf(model.selectedLevel()) : nullptr;
    skill_ = depth >= 3 ? navOf(model.selectedSkill()) : nullptr;
    module_ = depth >= 4 ? navOf(model.selectedModule()) : nullptr;
    // Without a store or a login the records still change in memory; just the saving is left out.
    if (store && model.loginUser) store->saveState(*model.loginUser, discipline_, axis_, level_, skill_, module_);
}

void MenuPath::rebuildSelections(model::Model& model) const {
    auto discipline = rebuilt<nav::DisciplinaVO>(discipline_);
    auto axis = rebuilt<nav::DisciplinaSerieEixoVO>(axis_);
    auto level = rebuilt<nav::DisciplinaSerieVO>(level_);
    auto skill = rebuilt<nav::HabilidadeVO>(skill_);
    auto module = rebuilt<nav::ModuloVO>(module_);
    // A missing record leaves the model's selection at that level as it is.
    if (discipline) model.selectedDiscipline(discipline);
    if (level) model.selectedLevel(level);
    if (axis) model.selectedAxis(axis);
    if (skill) model.selectedSkill(skill);
    if (module) {
        // A rebuilt module carries nothing but its Navigation, so the link to its skill has to be
        // set by hand.
        if (skill) module->parentSkill = skill;
        model.selectedModule(module);
    }
}

std::optional<int> MenuPath::pageOf(const std::string& screen) const {
    auto it = pages_.find(screen);
    // Keeps "no page remembered" apart from page 0, which is a valid page.
    if (it == pages_.end()) return std::nullopt;
    return it->second;
}

}  // namespace vindel::mediator
