// The host's one question to the menu, in a unit of its own: the menu's screen headers and the
// host's app headers do not mix.

#include "app/mediator/AppMediator.h"
#include "app/mediator/MenuMediator.h"
#include "app/view/menus/MenuContent.h"
#include "platform/ioc/Container.h"

namespace vindel::mediator {

void AppMediator::findMenu(platform::ioc::Container& c) { menu_ = c.find<MenuMediator>(); }

void AppMediator::recheckEvaluationOverContents() {
    if (auto menu = menu_.lock(); menu && dynamic_cast<view::menus::MenuContent*>(menu->getCurrent())) menu->checkEvaluation();
}

}  // namespace vindel::mediator
