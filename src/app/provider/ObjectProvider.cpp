#include "app/provider/ObjectProvider.h"

#include "app/mediator/AppController.h"
#include "app/control/command/LoginCommand.h"
#include "app/control/command/RequestCommands.h"
#include "app/mediator/AppMediator.h"
#include "app/mediator/BackgroundMediator.h"
#include "app/mediator/LoginMediator.h"
#include "app/mediator/MenuMediator.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/view/Login.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::provider {

ObjectProvider::ObjectProvider(const platform::runtime::Clock* clock, platform::runtime::NativeStage* stage,
                               bool isDebugger) {
    model::ServiceBindings bindings = control::command::requestServiceBindings();
    control::command::addLoginServiceBindings(bindings);
    model_ = std::make_shared<model::Model>(bindings, clock);

    using model::Constants;
    tracker::Tracker::Properties props;
    props["stage"] = stage;
    props["appName"] = Constants::APP_NAME;
    props["appVersion"] = Constants::analyticsVersion();
    props["trackingId"] = Constants::TRACKING_ID();
    props["dispatchInterval"] = isDebugger ? 5.0 : 30.0;
    tracker::Tracker::setProperties(std::move(props));
}

void ObjectProvider::provide(platform::ioc::Container& c) {
    c.addBean(model_);
    c.addBean("Model", model_);
    auto login = std::make_shared<mediator::LoginMediator>();
    c.addBean(login);
    mediator::LoginMediator::wire(c, login.get());
    auto background = std::make_shared<mediator::BackgroundMediator>();
    c.addBean(background);
    mediator::BackgroundMediator::wire(c, background.get());
    // Logout puts the login view back.
    mediator::MenuMediator::install(c, {.loginView = mediator::ViewClass::of<view::Login>()});
    // The loop is a platform bean, added before the providers.
    auto loop = c.find<platform::runtime::EventLoop>();
    if (!loop) throw platform::ioc::WiringError("ObjectProvider: the app host needs the event loop bean");
    auto host = std::make_shared<mediator::AppMediator>(*loop);
    c.addBean(host);
    // An answer in flight keeps the back key from leaving the question session.
    c.addBean(std::shared_ptr<control::command::AppBusy>(host));
    c.addBean(std::shared_ptr<control::command::AchievementInfoHost>(host));
    mediator::AppMediator::wire(c, host.get());
    c.addBean(std::make_shared<control::AppController>());
    // The singleton lives for the run; the container only refers to it.
    c.addBean(std::shared_ptr<tracker::Tracker>(&tracker::Tracker::getInstance(), [](tracker::Tracker*) {}));
}

}  // namespace vindel::provider
