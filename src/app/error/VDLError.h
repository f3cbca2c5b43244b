#pragma once
// The app's error: a message, a text id that selects its title and message in the "errors" bundle,
// an optional callback run when the user closes its alert, and a show flag (false: analytics only).
// Thrown as a C++ exception and caught only at the loop's dispatch boundary, which hands it to
// the one presenter. Every kind derives directly from VDLError.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/StackTrace.h"

namespace vindel::control::error {

// An id as a thrower passes it: a number or a text ("004.1", "NoSession", 30).
class ErrorId {
public:
    ErrorId(int id) : text_(std::to_string(id)) {}  // NOLINT: implicit on purpose
    ErrorId(double id);                              // NOLINT
    ErrorId(const char* id) : text_(id ? id : "") {} // NOLINT
    ErrorId(std::string id) : text_(std::move(id)) {}  // NOLINT
    ErrorId(std::string_view id) : text_(id) {}      // NOLINT
    const std::string& text() const { return text_; }
    // The id read as a number, cut to a whole number; 0 when it is not a number ("120.1" -> 120).
    int number() const;

private:
    std::string text_;
};

class VDLError : public std::exception, public platform::runtime::TracedError {
public:
    using Callback = std::function<void()>;

    explicit VDLError(std::string message = {}, ErrorId id = 0, Callback callback = {}, bool show = true);

    std::string message;
    std::string id;             // the text id; a numeric id as decimal text
    int errorID = 0;            // id as a number (0 when not numeric)
    Callback callbackHandler;   // run when the user closes the alert
    bool show = true;
    std::string name = "VDL1Error";

    // Sets id and errorID together.
    void setId(const ErrorId& value);

    const char* what() const noexcept override { return message.c_str(); }
    int errorId() const override { return errorID; }
    const std::string& stackTrace() const override { return stackTrace_; }

private:
    std::string stackTrace_;
};

// Kinds that add nothing but their name.
#define VINDEL_PLAIN_ERROR_KIND(Kind, KindName)                                                       \
    class Kind : public VDLError {                                                                   \
    public:                                                                                          \
        explicit Kind(std::string message = {}, ErrorId id = 0, Callback callback = {}, bool show = true) \
            : VDLError(std::move(message), std::move(id), std::move(callback), show) {               \
            name = KindName;                                                                         \
        }                                                                                            \
    };

VINDEL_PLAIN_ERROR_KIND(MenuError, "MenuError")
VINDEL_PLAIN_ERROR_KIND(AppsError, "AppError")
VINDEL_PLAIN_ERROR_KIND(AchievementError, "AchievementError")
VINDEL_PLAIN_ERROR_KIND(ContentViewerError, "ContentViewerError")
VINDEL_PLAIN_ERROR_KIND(EvaluationError, "EvaluationError")
VINDEL_PLAIN_ERROR_KIND(IndexError, "IndexError")
VINDEL_PLAIN_ERROR_KIND(ItemRendererError, "ItemRendererError")
VINDEL_PLAIN_ERROR_KIND(NotificationError, "NotificationError")
VINDEL_PLAIN_ERROR_KIND(TaskError, "TaskError")
#undef VINDEL_PLAIN_ERROR_KIND

// A lost session: always shown; keeps the base name.
class SessionError : public VDLError {
public:
    explicit SessionError(std::string message = {}, ErrorId id = 0, Callback callback = {}, bool show = true)
        : VDLError(std::move(message), std::move(id), std::move(callback), true) {
        (void)show;
    }
};

// Nothing in the app builds it; its message is always empty.
class ConnectionError : public VDLError {
public:
    explicit ConnectionError(ErrorId id = 0, Callback callback = {}, bool show = true)
        : VDLError({}, std::move(id), std::move(callback), show) {
        name = "ConnectionError";
    }
};

// What the presenter makes of a thrown value that is not a VDLError.
class UncaughtError : public VDLError {
public:
    explicit UncaughtError(std::string message = {}, ErrorId id = 0, Callback callback = {})
        : VDLError(std::move(message), std::move(id), std::move(callback), true) {
        name = "UncaughtError";
    }
};

}  // namespace vindel::control::error
