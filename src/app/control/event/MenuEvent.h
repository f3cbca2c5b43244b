#pragma once
// Menu notices, with an `extra` payload beside the base event's `data`.

#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "app/control/event/EventClass.h"
#include "app/control/event/TapOrigin.h"

namespace vindel::business::service::vo::navigation { class DisciplinaSerieVO; class ModuloVO; }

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

    // `data` is the base event's payload by name ("data"): each notice type carries its own kind.
    explicit MenuEvent(std::string type, bool bubbles = false, std::any data = {})
        : EventClass<MenuEvent>(std::move(type), bubbles, std::move(data)) {}

    // What rides beside `data`: a skill reached going back (SKILLSELECTED), the tap's origin
    // (CONTENTSELECTED), the level picked (LEVELSELECTED), the module whose charts are asked
    // (MODULEPROFICIENCYCHARTREQUEST), the prepared notice (CONTENT_EVALUATION_START).
    using Extra = std::variant<std::monostate, bool, TapOrigin,
                               std::shared_ptr<business::service::vo::navigation::DisciplinaSerieVO>,
                               std::shared_ptr<business::service::vo::navigation::ModuloVO>, std::shared_ptr<MenuEvent>>;
    Extra extra;

    // The kind held, or null.
    template <class T>
    const T* extraAs() const { return std::get_if<T>(&extra); }

    static const std::vector<EventField<MenuEvent>>& fields() {
        // By name, `extra` reads as the kind it holds (nothing when none): the lookup is type-erased.
        static const std::vector<EventField<MenuEvent>> table = {
            {"extra",
             [](const MenuEvent& e) {
                 return std::visit(
                     [](const auto& v) -> std::any {
                         if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return {};
                         else return v;
                     },
                     e.extra);
             },
             [](const MenuEvent& e) { return requestText(e.extra); }}};
        return table;
    }
};

}  // namespace vindel::control::event
