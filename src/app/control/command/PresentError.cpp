/*
 * Describes an error and dispatches it as a ShowUncaughtErrorEvent, so that it is shown without
 * being thrown.
 */
#include "app/control/command/PresentError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/control/event/ShowUncaughtErrorEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/StackTrace.h"

namespace vindel::control::command {

namespace {

std::string demangled(const char* name) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; on failure the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

void presentError(platform::events::EventDispatcher& bus, std::exception_ptr thrown, const std::exception& error) {
    platform::runtime::UncaughtError description;
    // typeid on a polymorphic reference gives the concrete class, not std::exception.
    description.typeName = demangled(typeid(error).name());
    description.message = error.what();
    // Borrowed from the caller, so valid only while error lives; thrown travels separately and
    // owns its value.
    description.exception = &error;
    if (auto* traced = dynamic_cast<const platform::runtime::TracedError*>(&error)) {
        description.errorId = traced->errorId();
        description.stackTrace = traced->stackTrace();
    }
    if (description.stackTrace.empty()) description.stackTrace = platform::runtime::captureStackTrace(2);
    event::ShowUncaughtErrorEvent event(event::UncaughtErrorInfo{std::move(thrown), std::move(description)});
    bus.dispatchEvent(event);
}

}  // namespace vindel::control::command
