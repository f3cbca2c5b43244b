#pragma once
// What start-up found out about the machine and the engine, as one bean: Core detects it, Main
// registers it, the start-up report and the error presenter read it.

#include <string>

#include "platform/runtime/Capabilities.h"

namespace vindel::control::command {

struct StartupFacts {
    platform::runtime::Capabilities capabilities;
    std::string driverInfo;  // the graphics driver's description
};

}  // namespace vindel::control::command
