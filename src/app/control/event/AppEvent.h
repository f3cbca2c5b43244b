#pragma once
// App-level notices. `extra` is a second payload set after construction (only instances carry it):
// whether the achievement shown was viewed already.

#include <string>

#include "app/control/event/EventClass.h"

namespace vindel::control::event {

class AppEvent final : public EventClass<AppEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "AppEvent";
    static inline const std::string KEYDOWN = "keydown";
    static inline const std::string ADDVIEW = "add_view";
    static inline const std::string ADDPOPUP = "add_popup";
    static inline const std::string CHANGEVIEW = "change_view";
    static inline const std::string INITVIEWS = "init_views";
    static inline const std::string REMOVEVIEW = "remove_view";
    static inline const std::string INITTHEME = "init_theme";
    static inline const std::string ACTIVATE_TRANSITION_INIT = "viewadd_transition_init";
    static inline const std::string ACTIVATE_TRANSITION_END = "viewadd_transition_end";
    static inline const std::string DEACTIVATE_TRANSITION_INIT = "viewremove_transition_init";
    static inline const std::string DEACTIVATE_TRANSITION_END = "viewremove_transition_end";
    static inline const std::string MENU_READY = "MENU_READY";
    static inline const std::string ENDPOINT_CONNECTED = "ENDPOINT_CONNECTED";
    static inline const std::string ENDPOINT_FAILED = "ENDPOINT_FAILED";
    static inline const std::string LOGIN_STATE_SWITCH = "LOGIN_STATE_SWITCH";
    static inline const std::string BG_NAVIGATENEXT = "BG_NAVIGATENEXT";
    static inline const std::string BG_NAVIGATEPREVIOUS = "BG_NAVIGATEPREVIOUS";
    static inline const std::string BG_NAVIGATETO = "BG_NAVIGATETO";
    static inline const std::string BG_SHOWLOGINBG = "BG_SHOWLOGINBG";
    static inline const std::string BG_SHOWMENUBG = "BG_SHOWMENUBG";
    static inline const std::string BG_SHOWSIMPLEBG = "BG_SHOWSIMPLEBG";
    static inline const std::string BG_DEACTIVATE = "BG_DEACTIVATE";
    static inline const std::string BG_ACTIVATE = "BG_ACTIVATE";
    static inline const std::string ACHIEVEMENT_INFO = "ACHIEVEMENT_INFO";
    static inline const std::string ACTIVATE = "engine.REACTIVATE";
    static inline const std::string DEACTIVATE = "engine.DEACTIVATE";
    static inline const std::string SHOW_MODULE = "app_SHOW_MODULE";
    static inline const std::string SHOW_BUSY = "app_SHOW_BUSY";
    static inline const std::string REMOVE_BUSY = "app_REMOVE_BUSY";
    static inline const std::string ERROR = "app_ERROR";
    static inline const std::string EVALUATION_CLOSED = "AppEvent.EVAL_CLOSED";
    static inline const std::string POPUP_QUESTION_CLOSE_EVENT = "POPUP_QUESTION_CLOSE_EVENT";

    // `data` is the base event's payload by name ("data"): each notice type carries its own kind.
    explicit AppEvent(std::string type, bool bubbles = false, std::any data = {})
        : EventClass<AppEvent>(std::move(type), bubbles, std::move(data)) {}

    bool extra = false;

    static const std::vector<EventField<AppEvent>>& fields() {
        static const std::vector<EventField<AppEvent>> table = {field<AppEvent>("extra", &AppEvent::extra)};
        return table;
    }
};

}  // namespace vindel::control::event
