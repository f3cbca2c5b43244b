#pragma once
// Menu notices, with an `extra` payload like AppEvent.

#include <any>
#include <string>

#include "app/control/event/EventClass.h"

namespace vindel::control::event {

class MenuEvent final : public EventClass<MenuEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "MenuEvent";
    static inline const std::string ACTIVATE = "menuview_activate";
    static inline const std::string APPSELECTED = "menuapp_selected";
    static inline const std::string DISCIPLINESELECTED = "menudiscipline_selected";
    static inline const std::string LEVELSELECTED = "menulevel_selected";
    static inline const std::string SKILLSELECTED = "menuskill_selected";
    static inline const std::string MODULESELECTED = "menumodule_selected";
    static inline const std::string MODULEPROFICIENCYCHARTREQUEST = "menumodule_proficiencychart_selected";
    static inline const std::string MODULEREVIEWSELECTED = "menumodulereview_selected";
    static inline const std::string CONTENTSELECTED = "menucontent_selected";
    static inline const std::string CONTENT_EVALUATION_START = "menucontent_evaluation_start";
    static inline const std::string KHAN_POPUP_CLOSED = "menucontent_khanpopup_closed";
    static inline const std::string BACKTOMENUMODULES = "menucontent_backtomenumodule";
    static inline const std::string LOCK = "menu_lock";
    static inline const std::string UNLOCK = "menu_unlock";
    static inline const std::string ADD_ACTIVATE_EVENT = "ADD_ACTIVATE_EVENT";
    static inline const std::string HIDE = "menuview_hide";
    static inline const std::string SHOW = "menuview_show";
    static inline const std::string SHOW_MODULE = "menuview_show_module";
    static inline const std::string SET_USERNAME_VISIBILITY = "menuview_set_username_visibility";
    static inline const std::string REFRESH_MODULE = "menuview_refresh_module";
    static inline const std::string ANIMATE_INDICATION = "menuview_animate_indication";
    static inline const std::string SHOW_ACHIEVEMENT = "menuview_show_achievement";
    static inline const std::string INVALID_SESSION = "menuview_invalidsession";
    static inline const std::string INVALID_SESSION_INTERNAL_APP = "menuview_invalidsession_INTERNAL_APP";
    static inline const std::string VERIFY_RECOVERMODE = "verify_recovermode";
    static inline const std::string REMOVE_TIMEOUT = "remove_timeout";

    // `data` is the base event's payload by name ("data"), and `extra` rides along by name too:
    // each notice type carries its own kind (a record picked, the tap's origin, a prepared notice).
    explicit MenuEvent(std::string type, bool bubbles = false, std::any data = {})
        : EventClass<MenuEvent>(std::move(type), bubbles, std::move(data)) {}

    std::any extra;

    static const std::vector<EventField<MenuEvent>>& fields() {
        static const std::vector<EventField<MenuEvent>> table = {field<MenuEvent>("extra", &MenuEvent::extra)};
        return table;
    }
};

}  // namespace vindel::control::event
