/*
 * Unwraps an app from a type-erased entry, leaving the matching to mediator::recordIn().
 */
#include "app/view/apps/AbstractApp.h"

#include "app/mediator/EventPayload.h"

namespace vindel::view::apps {

std::shared_ptr<AbstractApp> appOf(const std::any& entry) {
    return mediator::recordIn<AbstractApp>(entry);
}

}  // namespace vindel::view::apps
