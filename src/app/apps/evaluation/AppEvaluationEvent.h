/*
 * Defines the single event class that carries the question session's requests, answers, errors and
 * loading reports. A sender builds the event from one of the string constants, with an optional
 * payload, and a listener registers under the same constant, so the string alone tells one kind of
 * event from another. Option builds its button events this way, and InteractionPanel passes copies
 * of them on.
 */
#pragma once
// The question session's events. The app and its panels raise them as plain, non-bubbling events
// on themselves; the host hears them on the app.

#include <string>
#include <vector>

#include "app/control/event/EventClass.h"

namespace vindel::apps::evaluation {

class AppEvaluationEvent final : public control::event::EventClass<AppEvaluationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "AppEvaluationEvent";
    static inline const std::string REQUEST_EVALUATION_EVENT = "apps.evaluation.REQUEST_EVALUATION_EVENT";
    static inline const std::string REQUEST_REVIEW_EVENT = "apps.evaluation.REQUEST_REVIEW_EVENT";
    static inline const std::string CONTENT_READY_EVENT = "apps.evaluation.CONTENT_READY_EVENT";
    static inline const std::string CONFIRM_EVENT = "apps.evaluation.CONFIRM_EVENT";
    static inline const std::string CANCEL_EVENT = "apps.evaluation.CANCEL_EVENT";
    static inline const std::string REFRESH_DATA_EVENT = "apps.evaluation.REFRESH_DATA_EVENT";
    static inline const std::string REQUEST_NEXTQUESTION_EVENT = "apps.evaluation.REQUEST_NEXTQUESTION_EVENT";
    static inline const std::string ERROR_EVENT = "apps.evaluation.ERROR_EVENT";
    static inline const std::string TITLE_ERROR_EVENT = "apps.evaluation.TITLE_ERROR_EVENT";
    static inline const std::string REDIRECT_ERROR = "apps.evaluation.REDIRECT_ERROR";
    static inline const std::string BACK_TO_MENU_EVENT = "apps.evaluation.BACK_TO_MENU_EVENT";
    static inline const std::string ACHIEVEMENTS_EVENT = "apps.evaluation.ACHIEVEMENTS_EVENT";
    static inline const std::string CLOSE_READY_EVENT = "apps.evaluation.CLOSE_READY_EVENT";
    // This string and the next start with "QuestionPanel.", so a listener cannot count on an
    // "apps.evaluation." prefix and should compare with the constants.
    static inline const std::string ALL_LOADED_EVENT = "QuestionPanel.ALL_LOADED_EVENT";
    static inline const std::string ALTERNATIVE_SELECTED_EVENT = "QuestionPanel.ALTERNATIVE_SELECTED_EVENT";

    explicit AppEvaluationEvent(std::string type, bool bubbles = false, std::any data = {})  // the platform Event carries its payload untyped
        : EventClass(std::move(type), bubbles, std::move(data)) {}

    // The list is empty: the class declares no fields of its own. It is a function-local static,
    // built on the first call, so the returned reference stays valid for later callers.
    static const std::vector<control::event::EventField<AppEvaluationEvent>>& fields() {
        static const std::vector<control::event::EventField<AppEvaluationEvent>> none;
        return none;
    }
};

}  // namespace vindel::apps::evaluation
