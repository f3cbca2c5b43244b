// The host's one question to the menu, in a unit of its own: the menu's screen headers and the
// host's app headers do not mix.

#include "app/view/menus/MenuContent.h"
#include "app/mediator/MenuMediator.h"

namespace vindel::mediator {

// When the menu shows a module's contents, it re-checks the module's evaluation.
void checkEvaluationOverContents() {
    if (auto* menu = MenuMediator::getInstance(); menu && dynamic_cast<view::menus::MenuContent*>(menu->getCurrent()))
        menu->checkEvaluation();
}

}  // namespace vindel::mediator
