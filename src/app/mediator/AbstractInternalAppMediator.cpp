#include "app/mediator/AbstractInternalAppMediator.h"

namespace vindel::mediator {

AbstractInternalAppMediator::AbstractInternalAppMediator(platform::display::DisplayObject* view,
                                                         std::shared_ptr<model::Model> model,
                                                         platform::ioc::EventMap& map,
                                                         const brevio::utils::LocaleManager* locale, Operation lock,
                                                         Operation unlock, platform::display::DisplayObject* app,
                                                         Operation showBusy, RemoveBusy removeBusy,
                                                         platform::events::EventDispatcher* dispatcher)
    : model(std::move(model)), map(map), locale(locale), lock(std::move(lock)), unlock(std::move(unlock)),
      showBusy(std::move(showBusy)), removeBusy(std::move(removeBusy)), dispatcher(dispatcher), view_(view),
      app_(app) {}

}  // namespace vindel::mediator
