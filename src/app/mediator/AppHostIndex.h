#pragma once
// The app host's role for the index apps (the school's and the Vindel index): the levels and all
// modules, then a level's axes and skills, a skill's modules and the module search, each a screen of
// the app's navigator under a crumb of its bar; a crumb goes back, one fading crumb at a time. The
// Vindel index asks the server for each step; the school index has it all from the first answer.

#include <functional>
#include <memory>
#include <string>

#include "app/mediator/AppHostRole.h"

namespace vindel::business::service::vo::apps::index {
class LevelIndexResponseVO;
class ClientIndexItemResponseVO;
class ClientIndexResponseVO;
}  // namespace vindel::business::service::vo::apps::index

namespace vindel::mediator {

class AppHostIndex : public AppHostRole {
public:
    using AppHostRole::AppHostRole;

    // Takes `app` when it is an index app: wires its events and puts the first crumb on its bar.
    bool initialize(brevio::core::BrevioControl* app);

    void onAppIndexSchoolRequestLevel(platform::events::Event& event);
    void onAppIndexVindelRequestLevel(platform::events::Event& event);
    void onIndexResult(const std::shared_ptr<business::service::vo::apps::index::ClientIndexResponseVO>& answer);
    void onIndexFault(const business::service::ServiceFault& fault);
    void onAppIndexToScreenSearchModules(platform::events::Event& event);
    void onAppIndexRequestOpenModule(platform::events::Event& event);
    void onAppIndexNavigateAnimationEnd(platform::events::Event& event);
    void onAppIndexToScreenAxisSkills(platform::events::Event& event);
    void onAppIndexToScreenModules(platform::events::Event& event);
    void onAppIndexBackToScreenLevels();
    void onAppIndexBackToScreenAxisSkills();
    void onAppIndexBackToScreenModules();

private:
    business::service::ServiceResponderPtr indexResponder();  // the index answer's responder, while this role lives
    void appIndexStartNavigationBack();
    void appIndexNavigateBack();
    void addCrumb(const std::string& label, std::function<void()> triggered);
    void navigateToScreenAxisSkills(std::shared_ptr<business::service::vo::apps::index::LevelIndexResponseVO> level);
    void navigateToScreenModules(std::shared_ptr<business::service::vo::apps::index::ClientIndexItemResponseVO> item);
    void raiseOnActiveScreen(const std::string& type);
    void raiseIndexInvalidAppType(const char* operation);

    bool appIndexisNavigationBarAnimating = false;  // a crumb is fading out: the bar takes no other step back
    std::string appIndexBackNavigationEvent;        // what the active screen hears once the crumbs are gone
    int appIndexBackNavigationIndex = 0;            // how many crumbs stay
};

}  // namespace vindel::mediator
