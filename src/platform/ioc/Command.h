#pragma once
// The base of the objects the command map creates, one per event.
//
// The container makes the command with std::make_shared, calls inject() and then execute() once,
// and drops its own reference when execute() returns. A command that answers later keeps itself
// alive by capturing self() in the callback it leaves behind (a responder, a timer); it dies when
// the last such callback is gone.

#include <memory>

#include "platform/events/Event.h"
#include "platform/ioc/Injectable.h"

namespace vindel::platform::ioc {

enum class OneShot { No, Yes };  // Yes: the mapping serves the first event of its type only

class Command : public Injectable, public std::enable_shared_from_this<Command> {
public:
    virtual void execute(events::Event& event) = 0;

protected:
    template <typename Self = Command>
    std::shared_ptr<Self> self() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }
};

}  // namespace vindel::platform::ioc
