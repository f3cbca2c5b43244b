/*
 * Gives the app's events their type strings and one class to carry them. A sender picks a
 * constant, builds the event with an optional payload and dispatches it, as AppPerformance::draw
 * does with APP_READY_EVENT. The type string tells one event from another, since all share the
 * same class.
 */
#pragma once
// The performance app's event vocabulary. Only the ready and unlock events are heard; the others
// belong to a teacher's report that nothing builds. The ready event's type says AppFollow.

#include <string>

#include "platform/events/Event.h"

namespace vindel::apps::performance {

// The constants are inline, so every source file that includes this header shares one string
// object for each instead of defining its own.
class PerformanceEvents : public platform::events::Event {
public:
    // The text of a type can't be worked out from its constant: five of them, this one and the
    // strengths, weaknesses, plain and teachers list requests, carry the AppFollow prefix, the
    // rest AppPerformance. Refer to the constant rather than retyping the text, because a string
    // with the other prefix is a different type.
    static inline const std::string APP_READY_EVENT = "Korvel-Vindel-AppFollow-App-Ready-Event";
    static inline const std::string APP_UNLOCK_EVENT = "Korvel-Vindel-AppPerformance-App-Unlock-Event";
    static inline const std::string REQUEST_STRENGTHSLIST_EVENT = "Korvel-Vindel-AppFollow-Request-StrengthsList-Event";
    static inline const std::string REQUEST_WEAKNESSESLIST_EVENT = "Korvel-Vindel-AppFollow-Request-WeaknessesList-Event";
    static inline const std::string REQUEST_DETAILLIST_EVENT = "Korvel-Vindel-AppPerformance-Request-DetailList-Event";
    static inline const std::string REQUEST_LIST_EVENT = "Korvel-Vindel-AppFollow-Request-List-Event";
    static inline const std::string REQUEST_TEACHERS_LIST_EVENT = "Korvel-Vindel-AppFollow-Request-Teachers-List-Event";
    static inline const std::string REQUEST_STUDENTS_EVENT = "Korvel-Vindel-AppPerformance-Request-Students";
    static inline const std::string REQUEST_OVERVIEW_EVENT = "Korvel-Vindel-AppPerformance-Request-Overview";
    static inline const std::string REQUEST_GRAPH_EVENT = "Korvel-Vindel-AppPerformance-Request-Graph";
    static inline const std::string REQUEST_NEXT_GRAPH_EVENT = "Korvel-Vindel-AppPerformance-Request-Next-Graph";
    static inline const std::string REQUEST_GRAPH_EVALUATION = "Korvel-Vindel-AppPerformance-Request-Evaluation";
    static inline const std::string NAVIGATE_TO_CLASSES = "Korvel-Vindel-AppPerformance-Navigate-To-Classes";
    static inline const std::string NAVIGATE_TO_STUDENTS = "Korvel-Vindel-AppPerformance-Navigate-To-Students";
    static inline const std::string NAVIGATE_TO_OVERVIEW = "Korvel-Vindel-AppPerformance-Navigate-To-Overview";
    static inline const std::string NAVIGATE_TO_GRAPH = "Korvel-Vindel-AppPerformance-Navigate-To-Graph";
    static inline const std::string NAVIGATE_TO_EVALUATION = "Korvel-Vindel-AppPerformance-Navigate-To-Evaluation";
    static inline const std::string NAVIGATION_GRAPH_EVENT = "Korvel-Vindel-AppPerformance-Navigation-Graph-Event";
    static inline const std::string SHOW_OVERVIEW_POPUP_EVENT = "Korvel-Vindel-AppPerformance-Show-OverView-Popup";
    static inline const std::string CLOSE_OVERVIEW_POPUP_EVENT = "Korvel-Vindel-AppPerformance-Close-OverView-Popup";
    static inline const std::string REQUEST_QUESTION_EVENT = "Korvel-Vindel-AppPerformance-Request-Student-Question";
    // The text also names the graph evaluation popup, which the constant leaves out.
    static inline const std::string CLOSE_QUESTION_EVENT =
        "Korvel-Vindel-AppPerformance-Close-Graph-Evaluation-Popup-Question";
    static inline const std::string REQUEST_CONTENT_URL_EVENT = "Korvel-Vindel-AppPerformance-Request-Content-Url";
    static inline const std::string OPEN_CONTENT_EVENT = "Korvel-Vindel-AppPerformance-Open-Content";
    static inline const std::string CACHE_STUDENT_SCROLLPOS_EVENT = "Korvel-Vindel-AppPerformance-Cache-Student-ScrollPos";

    // Without further arguments the event does not bubble and its payload is empty. A reader must
    // ask std::any for exactly the type that was stored: a string literal passed as data is held
    // as const char*, so any_cast<std::string> on it throws.
    explicit PerformanceEvents(std::string type, bool bubbles = false, std::any data = {})  // the platform Event carries its payload untyped
        : Event(std::move(type), bubbles, std::move(data)) {}

    std::string_view className() const override { return "PerformanceEvents"; }
    // Copying through the derived class keeps className and the dynamic type, which a copy made as
    // a plain Event would lose. The payload is copied too, so a shared_ptr inside it ends up
    // shared by both events.
    std::unique_ptr<Event> clone() const override { return std::make_unique<PerformanceEvents>(*this); }
};

}  // namespace vindel::apps::performance
