#pragma once
// The menu from a module card to its contents screen and on to a content's opening: the module's
// requests (its evaluation, contents and achievements, then the contents screen), the deep link's
// landing there, the contents screen's cards, evaluation card, achievements and their animations,
// its reload, and the opening of a content (the Khan notice first where the content asks for it,
// then the opening order, with the zoom from the tapped card).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/mediator/MenuRole.h"
#include "platform/display/Geometry.h"

namespace vindel::business::service::vo::navigation {
class ModuloVO;
class ConteudoVO;
class NavigationResponseContentVO;
}  // namespace vindel::business::service::vo::navigation
namespace vindel::business::service::vo::apps::achievements { class ModuleAchievementResponseVO; }
namespace vindel::control::event { class OpenContentEvent; }

namespace vindel::mediator {

class MenuContents : public MenuRole {
public:
    static constexpr double buttonWidth = 192.8;
    static constexpr double gap = 10;
    static constexpr int maxCardsOnScreen = 5;

    using MenuRole::MenuRole;

    // The contents screen's scroll position for these cards.
    static double contentScrollPosition(const std::vector<std::shared_ptr<business::service::vo::navigation::ConteudoVO>>& cards);
    // The contents answer into the module, fetched at `nowMs` of the loop's clock; `step` names the
    // caller in the error of an empty answer.
    static void storeContents(business::service::vo::navigation::ModuloVO& module,
                              const std::shared_ptr<business::service::vo::navigation::NavigationResponseContentVO>& answer,
                              const char* step, std::int64_t nowMs);

    void onMenuModuleItemTriggered(std::shared_ptr<business::service::vo::navigation::ModuloVO> module);
    void showMenuModule();     // the deep link's landing: the module's requests, then its contents
    void refreshMenuModule();  // the selected module's contents and achievements again
    void refreshMenuContent();
    void playAchievementsAnimations();
    // origin: the tap's origin on the stage (the zoom anchor); none: (0, 0).
    void onMenuContentItemTriggered(std::shared_ptr<business::service::vo::navigation::ConteudoVO> content,
                                    std::optional<platform::display::Point> origin);

private:
    void requestOpenModule(bool forced);
    void requestModuleAchievements(
        const business::service::vo::navigation::ModuloVO& module,
        std::function<void(const std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO>&)>
            onAchievements,
        std::function<void(const business::service::ServiceFault&)> fault, std::function<void()> finish);
    void toMenuContent();
    void checkContentListNewItemAnimation();
    void onKhanPopupClosed();
    void onContentOpen(const std::shared_ptr<control::event::OpenContentEvent>& order);
    void finishContentOpen(const std::shared_ptr<control::event::OpenContentEvent>& order);
    void onLoadingTimerComplete();

    platform::display::Point openingAnchor_;  // the zoom anchor of the next opening
};

}  // namespace vindel::mediator
