#pragma once
// The one place where errors reach the user: the command of "VDL1.UNCAUGHT_EVENT".
//
// A thrown VDLError is shown as it is; any other exception, or any other thrown value, becomes an
// UncaughtError first. Every error removes the busy overlay ("app_REMOVE_BUSY"), is reported to
// analytics, and, unless its show flag is off, gets its own alert (a link popup to the update page
// for an outdated app) with the texts of the "errors" bundle. Session errors block requests and
// log out after the alert. Runs to its end inside the dispatch.

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "app/control/command/AlertHold.h"
#include "app/error/VDLError.h"
#include "platform/ioc/Command.h"

namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::model { class Model; }
namespace vindel::tracker { class Tracker; }
namespace vindel::platform::display { class Stage; }
namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::brevio::core { class BrevioControl; }

namespace vindel::control::command {

class ErrorCommand : public platform::ioc::Command {
public:
    static inline const std::string APP_ROOT_PACKAGE = "vindel";  // frames of the app's own code
    static inline const std::string NO_TRACE_MESSAGE = "Não foi encontrado StackTrace]";
    void inject(platform::ioc::Container& c) override;
    void execute(platform::events::Event& event) override;

    std::shared_ptr<tracker::Tracker> tracker;
    std::shared_ptr<brevio::utils::LocaleManager> locale;
    std::shared_ptr<model::Model> model;
    bool isDebugger = false;  // a debugger is attached (extra detail in alerts): from the start-up facts

    // Converts a thrown value as the presenter does (public for the command base's fault texts).
    struct Converted {
        std::unique_ptr<error::VDLError> error;
        error::VDLError::Callback callback;
        bool show = true;
        bool converted = false;
    };
    static Converted convert(const std::exception_ptr& thrown, const std::string& typeName, const std::string& what,
                             const std::string& stackTrace, int errorNumber);

protected:
    // Opens the panel now, or keeps it while start-up holds alerts; answers the opened panel as an
    // event's data (empty: not opened now).
    std::any popup(std::unique_ptr<brevio::core::BrevioControl> panel);

private:
    void showUncaughtError(platform::events::Event& event);
    void show(error::VDLError& error, error::VDLError::Callback callback, bool showAlert, bool dispatchAppError);

    platform::events::EventDispatcher* dispatcher_ = nullptr;
    platform::events::EventDispatcher* bus_ = nullptr;
    platform::display::Stage* stage_ = nullptr;
    std::weak_ptr<AlertHold> hold_;  // start-up's, while it loads
    std::shared_ptr<Popups> popups_;
};

}  // namespace vindel::control::command
