#pragma once
// The kit's listener map is the container's one: same records, same de-duplication, and
// removeAllForDispatcher() forgets records without detaching their listeners.

#include "platform/ioc/EventMap.h"

namespace vindel::brevio::events {

using EventMap = platform::ioc::EventMap;

}  // namespace vindel::brevio::events
