#pragma once
// The menu's walk through the curriculum tree: the activation of a session (the pupil's saved path
// resumed, or the areas), the discipline, level and skill steps with their requests, the back paths,
// the work at the start and end of every screen transition (the screen it ended on is the current
// one) and recover mode (the resume of a saved path and its
// fallbacks). The navigator's events reach it through the host (MenuMediator::followNavigator).

#include <memory>
#include <string>
#include <vector>

#include "app/mediator/MenuRole.h"
#include "platform/events/WeakRef.h"

namespace vindel::business::service::vo::navigation {
class DisciplinaVO;
class DisciplinaSerieVO;
class DisciplinaSerieEixoVO;
class HabilidadeVO;
struct HabilidadeModuloVO;
}  // namespace vindel::business::service::vo::navigation
namespace vindel::platform::display { class DelayedCall; }

namespace vindel::mediator {

class MenuWalk : public MenuRole {
public:
    using MenuRole::MenuRole;

    // Modules per row of the skill screen for a list of that inner width.
    static int modulesPerRow(double width);

    void activate();
    void toMenuDiscipline();
    void toMenuLevel();
    void onMenuDisciplineItemTriggered(std::shared_ptr<business::service::vo::navigation::DisciplinaVO> discipline);
    void onMenuLevelItemTriggered(std::shared_ptr<business::service::vo::navigation::DisciplinaSerieEixoVO> axis,
                                  std::shared_ptr<business::service::vo::navigation::DisciplinaSerieVO> level);
    void onMenuSkillItemTriggered(std::shared_ptr<business::service::vo::navigation::HabilidadeVO> skill, bool back);

    void onBackTriggered();
    void onBackToMenuLevel();
    void onBackToMenuSkill();
    void onBackToMenuModule();

    void onMenuTransitionStart();
    void onMenuTransitionComplete();

    void verifyRecoverMode();
    // A resume that showed no screen (its request failed or never ended) falls back to the areas.
    void recoverFallback();
    void recoverNavigationBar();

    // The screen the last transition ended on (null before the first, and once the session ends).
    view::menus::AbstractMenu* current() const;
    void forgetCurrent();
    // The groups last handed to the skill screen.
    const std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeModuloVO>>& skillGroups() const {
        return lastSkillGroups_;
    }

private:
    void resume();
    void toMenuSkill();
    void toMenuModule() {}
    // Shows a screen of the navigator for a step; the back flag ends with it.
    view::menus::AbstractMenu* showMenuScreen(const std::string& id);
    void remakeNavigations(int depth);

    platform::events::WeakRef<view::menus::AbstractMenu> current_;
    std::string currentId_;  // the screen id of current_
    std::shared_ptr<platform::display::DelayedCall> menuReady_, refreshAfter_;
    std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeModuloVO>> lastSkillGroups_;
};

}  // namespace vindel::mediator
