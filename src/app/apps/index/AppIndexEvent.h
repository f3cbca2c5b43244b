#pragma once
// The index app's event types: raised by the app and its rows for the host, and the navigation
// orders the host sends (bubbling) on the navigator's active screen.

namespace vindel::apps::index {

struct AppIndexEvent {
    // Raised for the host.
    static constexpr const char* REQUEST_INDEX_SCHOOL_EVENT = "Kovrel-Vindel-AppIndex-Request-Index-School";
    static constexpr const char* REQUEST_INDEX_VINDEL_EVENT = "Kovrel-Vindel-AppIndex-Request-Index-Vindel";
    static constexpr const char* SELECT_LEVEL_EVENT = "Kovrel-Vindel-AppIndex-Select-Level";    // bubbles; the level
    static constexpr const char* SELECT_SKILL_EVENT = "Kovrel-Vindel-AppIndex-Select-Skill";    // bubbles; the skill
    static constexpr const char* SELECT_MODULE_EVENT = "Korvel-Vindel-AppIndex-Select-Module";  // bubbles; the module
    static constexpr const char* SEARCH_MODULE_EVENT = "Korvel-Vindel-AppIndex-Search-Module";
    static constexpr const char* NAVIGATE_ANIMATION_END = "Korvel-Vindel-AppIndex-Navigate-Animation-End";
    // Handled by the app.
    static constexpr const char* NAVIGATE_TO_LEVELS = "Korvel-Vindel-AppIndex-Navigate-To-Levels";
    static constexpr const char* NAVIGATE_BACK_TO_LEVELS = "Korvel-Vindel-AppIndex-Navigate-Back-To-Levels";
    static constexpr const char* NAVIGATE_TO_AXISSKILLS = "Korvel-Vindel-AppIndex-Navigate-To-AxisSkills";
    static constexpr const char* NAVIGATE_BACK_TO_AXISSKILLS = "Korvel-Vindel-AppIndex-Navigate-Back-To-AxisSkills";
    static constexpr const char* NAVIGATE_TO_MODULE = "Korvel-Vindel-AppIndex-Navigate-To-Module";
    static constexpr const char* NAVIGATE_BACK_TO_MODULE = "Korvel-Vindel-AppIndex-Navigate-Back-To-Module";
    static constexpr const char* NAVIGATE_TO_SEARCH_MODULE = "Korvel-Vindel-AppIndex-Navigate-To-Search-Module";
    static constexpr const char* CACHE_AXIS_SKILLS_SCROLLPOS_EVENT = "Korvel-Vindel-AppIndex-Cache-Axis-Skills-ScrollPos";
};

}  // namespace vindel::apps::index
