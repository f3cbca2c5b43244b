#pragma once
// Adds and removes the top views: the first three at "init_views" (background, menu, login, each
// above the previous), then any view class or made view sent with "add_view", and the views it
// added sent with "remove_view". Sends "VN2.INIT_EVENT" once the first views exist.

#include <memory>

#include "app/mediator/ViewManager.h"
#include "platform/ioc/Injectable.h"

namespace vindel::platform::events { class EventDispatcher; class Event; }

namespace vindel::control {

class AppController : public platform::ioc::Injectable {
public:
    void inject(platform::ioc::Container& c) override;
    void postConstruct() override;
    void preDestroy() override;

    void initializeViews();
    // ADDVIEW carries a view class or a hand-off (a hand-off already taken adds nothing), REMOVEVIEW
    // the view; any other payload does nothing.
    void addView(const mediator::ViewClass& cls);
    void addView(const mediator::ViewHandoff& handoff);
    void removeView(platform::display::DisplayObject* view);
    void changeView() {}

    platform::events::EventDispatcher* dispatcher = nullptr;
    std::shared_ptr<mediator::ViewManager> viewManager;
};

}  // namespace vindel::control
