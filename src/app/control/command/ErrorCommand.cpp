#include "app/control/command/ErrorCommand.h"

#include <utility>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/control/command/Popups.h"
#include "app/control/command/StackTraceParser.h"
#include "app/error/ErrorCodes.h"
#include "app/error/ErrorTexts.h"
#include "app/error/ServerError.h"
#include "app/control/command/StartupFacts.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/ShowUncaughtErrorEvent.h"
#include "app/base/Trace.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

using error::VDLError;

namespace {

std::string formatDescription(const VDLError& e) { return e.name + "::" + e.id + " - " + e.message; }

// What a pupil may read of a thrown value's kind: the name of the platform's error for an error
// object, or the value's kind for anything else. C++ type names stay in the trace.
const std::string kErrorName = "Error";

std::string valueClassName(const std::string& typeName) {
    if (typeName.find("basic_string") != std::string::npos || typeName.find("string_view") != std::string::npos ||
        typeName == "char const*" || typeName == "char*" || typeName == "const char*")
        return "String";
    static const char* const numbers[] = {"int", "unsigned int", "long", "unsigned long", "long long",
                                           "unsigned long long", "short", "unsigned short", "double", "float",
                                           "long double", "char", "signed char", "unsigned char", "bool"};
    for (const char* n : numbers)
        if (typeName == n) return "Number";
    return "Object";
}

}  // namespace

void ErrorCommand::inject(platform::ioc::Container& c) {
    tracker = c.find<tracker::Tracker>();
    locale = c.find<brevio::utils::LocaleManager>();
    model = c.find<model::Model>();
    bus_ = &c.dispatcher();
    if (auto stage = c.find<platform::display::Stage>()) stage_ = stage.get();
    hold_ = c.find<AlertHold>();
    popups_ = c.find<Popups>();
    if (auto facts = c.find<StartupFacts>()) isDebugger = facts->capabilities.isDebugger;
}

void ErrorCommand::execute(platform::events::Event& event) {
    if (event.type() != event::ShowUncaughtErrorEvent::UNCAUGHT_EVENT) return;
    dispatcher_ = event.target() ? event.target() : bus_;
    showUncaughtError(event);
}

ErrorCommand::Converted ErrorCommand::convert(const std::exception_ptr& thrown, const std::string& typeName,
                                              const std::string& what, const std::string& stackTrace,
                                              int errorNumber) {
    Converted out;
    try {
        if (thrown) std::rethrow_exception(thrown);
        throw std::runtime_error(what);  // described only: treat it as an error object
    } catch (const error::ServerError& e) {
        out.error = std::make_unique<error::ServerError>(e);
    } catch (const error::MustUpdateError& e) {
        out.error = std::make_unique<error::MustUpdateError>(e);
    } catch (const error::SessionError& e) {
        out.error = std::make_unique<error::SessionError>(e);
    } catch (const error::UncaughtError& e) {
        out.error = std::make_unique<error::UncaughtError>(e);
    } catch (const error::ConnectionError& e) {
        out.error = std::make_unique<error::ConnectionError>(e);
    } catch (const error::AppsError& e) {
        out.error = std::make_unique<error::AppsError>(e);
    } catch (const VDLError& e) {
        out.error = std::make_unique<VDLError>(e);
    } catch (const std::exception& e) {
        const StackTrace trace =
            StackTraceParser::parseStackTrace({}, typeName + ": " + std::string(e.what()) + "\n" + stackTrace);
        if (!trace.message.empty()) {
            const StackTraceLine* frame = nullptr;
            if (!trace.lines.empty()) {
                frame = &trace.lines.front();
                for (const auto& line : trace.lines)
                    if (line.packagePath.find(APP_ROOT_PACKAGE) != std::string::npos) {
                        frame = &line;
                        break;
                    }
            }
            std::string message = frame ? "[fnc: " + frame->method + ", cls: " + frame->className + ":" +
                                              frame->number + "]"
                                        : NO_TRACE_MESSAGE;
            // Most C++ errors carry no number; id 0 would pick the texts of error "0" (no connection
            // to the server), which would tell the pupil the wrong failure.
            out.error = errorNumber != 0 ? std::make_unique<error::UncaughtError>(std::move(message), errorNumber)
                                         : std::make_unique<error::UncaughtError>(std::move(message), kErrorName);
        } else {
            out.error = std::make_unique<error::UncaughtError>(
                std::string(e.what()), kErrorName + " (" + std::to_string(errorNumber) + ")");
        }
        control::util::trace("ErrorCommand.convert", typeName + ": " + std::string(e.what()));
        out.converted = true;
        return out;
    } catch (const std::string& value) {
        out.error = std::make_unique<error::UncaughtError>(value, "String");
        out.converted = true;
        return out;
    } catch (const char* value) {
        out.error = std::make_unique<error::UncaughtError>(value ? value : "", "String");
        out.converted = true;
        return out;
    } catch (...) {
        control::util::trace("ErrorCommand.convert", typeName + ": " + what);
        out.error = std::make_unique<error::UncaughtError>(what, valueClassName(typeName));
        out.converted = true;
        return out;
    }
    out.callback = out.error->callbackHandler;
    out.show = out.error->show;
    return out;
}

void ErrorCommand::showUncaughtError(platform::events::Event& event) {
    auto& carrier = static_cast<event::ShowUncaughtErrorEvent&>(event);
    const auto& d = carrier.errorEvent.description;
    Converted c = convert(carrier.errorEvent.error, d.typeName, d.message, d.stackTrace, d.errorId);
    if (dispatcher_) dispatcher_->dispatchEvent(event::AppEvent(event::AppEvent::REMOVE_BUSY));
    show(*c.error, std::move(c.callback), c.show, c.converted);
}

void ErrorCommand::show(VDLError& error, VDLError::Callback callback, bool showAlert, bool dispatchAppError) {
    // Kinds in the order AppsError, ServerError, ConnectionError, UncaughtError, SessionError, other:
    // each gives the id and the description; two do more.
    const std::string id = error.id;
    const std::string description = formatDescription(error);
    std::string lazyEvent;
    std::unique_ptr<error::MustUpdateError> mustUpdate;
    // The session's end is told once: requests that were waiting, or that the gate stopped since,
    // end with it too, and neither alert nor log out again.
    const bool sessionEnd = id == error::ErrorCodes::INVALID_SESSION || dynamic_cast<error::SessionError*>(&error);
    if (sessionEnd && model && !model->allowRequests) {
        control::util::trace("ErrorCommand: the session's end was already told:", formatDescription(error));
        return;
    }
    if (auto* server = dynamic_cast<error::ServerError*>(&error)) {
        const std::string prefix = error::errorPrefix(id);
        if (id == "NoSession") {
            lazyEvent = event::MenuEvent::INVALID_SESSION;
            if (model) model->allowRequests = false;
        } else if (prefix == "120" || prefix == "102") {
            try {
                mustUpdate = std::make_unique<error::MustUpdateError>(server->faultEvent, callback, showAlert);
                mustUpdate->setVersion(prefix == "120" ? error::MustUpdateError::VERSION_25
                                                       : error::MustUpdateError::VERSION_26);
            } catch (const VDLError&) {
                return;  // no update link on this platform: neither reported nor shown
            }
        }
    } else if (dynamic_cast<error::SessionError*>(&error)) {
        lazyEvent = event::MenuEvent::INVALID_SESSION;
        if (model) model->allowRequests = false;
    }
    VDLError& shown = mustUpdate ? static_cast<VDLError&>(*mustUpdate) : error;

    error::ErrorTexts texts;
    if (locale) texts = error::errorTexts(*locale, id, model::Constants::OFFLINE);
    std::string title = texts.title;
    std::string message = texts.message;
    // A server's failure shows the server's own words, when its answer gave some.
    if (locale && id == error::ErrorCodes::SERVER_FAILED && !error.message.empty()) {
        std::string said = locale->getString(error::ERRORS_BUNDLE, std::string(error::ErrorCodes::SERVER_FAILED) + "Said_msg",
                                             {error.message});
        if (!said.empty()) message = std::move(said);
    }
    if (isDebugger) {
        title += " [" + id + "]";
        message += " \n[" + shown.message + "]";
    }

    auto& t = tracker ? *tracker : tracker::Tracker::getInstance();
    if (error::ErrorCodes::isLoginError(id)) t.trackEvent(tracker::TrackEventVO("login", "error").withLabel(message).withValue(1));
    else t.trackException(tracker::TrackExceptionVO(false).withDescription(description));

    if (!showAlert) return;

    if (mustUpdate) {
        if (popups_)
            popup(popups_->installLink({std::move(title), std::move(message), mustUpdate->link, std::move(callback)}));
        return;
    }
    std::any shownAlert;
    if (popups_)
        shownAlert = popup(popups_->alert({std::move(title), std::move(message), std::move(callback), lazyEvent, dispatcher_}));
    control::util::trace("ErrorCommand.show", description);

    if (dispatchAppError && dispatcher_)
        dispatcher_->dispatchEvent(event::AppEvent(event::AppEvent::ERROR, true, shownAlert));
}

AlertHold::AlertHold() = default;
AlertHold::~AlertHold() = default;

void AlertHold::keep(std::shared_ptr<Popups> popups, platform::display::Stage& stage,
                     std::unique_ptr<brevio::core::BrevioControl> panel) {
    held_.push_back({std::move(popups), &stage, std::move(panel)});
}

void AlertHold::release() {
    holding_ = false;
    auto held = std::exchange(held_, {});
    for (auto& h : held) h.popups->open(*h.stage, std::move(h.panel));
}

void AlertHold::drop() {
    holding_ = false;
    held_.clear();
}

std::any ErrorCommand::popup(std::unique_ptr<brevio::core::BrevioControl> panel) {
    if (!stage_) return {};  // no display engine yet: nothing to show on
    if (auto hold = hold_.lock(); hold && hold->holding()) {
        hold->keep(popups_, *stage_, std::move(panel));
        return {};
    }
    return popups_->open(*stage_, std::move(panel));
}

}  // namespace vindel::control::command
