/*
 * Fixes the texts and index numbers that name things in the analytics data, grouped by the field
 * they are meant for. They are compile-time constants with no state. The texts are string views,
 * so they need an explicit std::string conversion to go into the tracking records. An altered text
 * is a new name to a service that groups hits by text, and older hits stay under the former one.
 */
#pragma once
// The analytics vocabulary: screen names, categories, actions, labels and dimension indexes.

#include <string_view>

namespace vindel::tracker {

struct TrackerEvent {
    // The struct is only a scope for its constants, so no object of it can be made.
    TrackerEvent() = delete;

    // Screens.
    static constexpr std::string_view SCR_LOGIN = "Login";
    static constexpr std::string_view SCR_MENUDISCIPLINE = "Menu Disciplina";
    // Accented letters take more than one byte in UTF-8: this text has 10 letters but a size() of
    // 11. Measure or cut these texts with that in mind.
    static constexpr std::string_view SCR_MENULEVEL = "Menu Nível";
    static constexpr std::string_view SCR_MENUSKILL = "Menu Habilidade";
    static constexpr std::string_view SCR_MENUMODULE = "Menu Módulo";
    static constexpr std::string_view SCR_MENUCONTENT = "Menu Conteúdo";
    // Differs from LBL_DEACTIVATE by its capital letter alone, so an exact compare tells the two
    // apart.
    static constexpr std::string_view SCR_DEACTIVATE = "Desativado";

    // Categories.
    static constexpr std::string_view CAT_INFO = "info";
    // ACT_LOGIN and LBL_LOGIN hold the same text. The field it is sent in gives it its meaning, so
    // the three are not interchangeable in intent even though their values match.
    static constexpr std::string_view CAT_LOGIN = "login";
    static constexpr std::string_view CAT_SCHOOL = "escola";
    static constexpr std::string_view CAT_ROLE = "papel";
    static constexpr std::string_view CAT_MENUAPPS = "menu apps";
    static constexpr std::string_view CAT_MENUS = "menus";
    // The menu categories for level, skill and module repeat the screen names in lower case: "menu
    // nível" here, "Menu Nível" for the screen.
    static constexpr std::string_view CAT_MENULEVEL = "menu nível";
    static constexpr std::string_view CAT_MENUSKILL = "menu habilidade";
    static constexpr std::string_view CAT_MENUMODULE = "menu módulo";
    // Singular here, while ACT_CONTENT and LBL_CONTENT use the plural "conteúdos".
    static constexpr std::string_view CAT_CONTENT = "conteúdo";
    static constexpr std::string_view CAT_APPINTERNAL = "app interno";
    static constexpr std::string_view CAT_APPEXTERNAL = "app externo";
    static constexpr std::string_view CAT_APPBROWSER = "app browser";
    static constexpr std::string_view CAT_APPSTORE = "app store";
    // The same text as ACT_QUESTION, once as a category and once as an action.
    static constexpr std::string_view CAT_QUESTION = "questão";
    static constexpr std::string_view CAT_EVALUATION = "avaliação";
    static constexpr std::string_view CAT_GENERAL = "geral";
    static constexpr std::string_view CAT_REQUEST = "requisição";
    // Keeps offline requests apart from CAT_REQUEST. That text is a prefix of this one, so a
    // filter on "requisição" as a prefix catches both.
    static constexpr std::string_view CAT_REQUEST_OFF = "requisição offline";
    static constexpr std::string_view CAT_CAPABILITIES = "capabilities";
    static constexpr std::string_view CAT_LOADING = "loading";
    static constexpr std::string_view CAT_NOTIFICATION = "notifications";
    static constexpr std::string_view CAT_TASK = "tasks";
    static constexpr std::string_view CAT_ACHIEVEMENTS = "conquistas";
    static constexpr std::string_view CAT_REPORT = "report";

    // Actions.
    static constexpr std::string_view ACT_APP = "app";
    static constexpr std::string_view ACT_LOGIN = "login";
    static constexpr std::string_view ACT_LOGOUT = "logout";
    static constexpr std::string_view ACT_CONTENT = "conteúdos";
    static constexpr std::string_view ACT_ACESS = "acessou";
    static constexpr std::string_view ACT_SCROLL = "scroll";
    static constexpr std::string_view ACT_CLICK = "click";
    static constexpr std::string_view ACT_OPEN = "abriu";
    // Forms a pair with the next constant: a right answer and a wrong one.
    static constexpr std::string_view ACT_CORRECT = "acerto";
    static constexpr std::string_view ACT_WRONT = "erro";
    static constexpr std::string_view ACT_EXIT = "saiu";
    static constexpr std::string_view ACT_QUESTION = "questão";
    static constexpr std::string_view ACT_TIME = "tempo";
    static constexpr std::string_view ACT_POINTS = "pontuação";
    static constexpr std::string_view ACT_CONTEXT = "context";
    static constexpr std::string_view ACT_RETRY = "retry";
    static constexpr std::string_view ACT_COMPLETE = "finalizou";
    // The menu actions from here on are written without accents, and with an underscore where
    // there are two words. ACT_MENU_CONTENT, "conteudos", is therefore a different action from
    // ACT_CONTENT, "conteúdos".
    static constexpr std::string_view ACT_MENU_LEVEL = "niveis_eixo";
    static constexpr std::string_view ACT_MENU_SKILL = "habilidades";
    static constexpr std::string_view ACT_MENU_MODULE = "modulos";
    static constexpr std::string_view ACT_MENU_CONTENT = "conteudos";
    static constexpr std::string_view ACT_INDEX_SCHOOL = "indice_escola";
    static constexpr std::string_view ACT_INDEX_VINDEL = "indice_vindel";
    static constexpr std::string_view ACT_TOKEN_VALIDADE = "token_validate";
    static constexpr std::string_view ACT_TOKEN_REFRESH = "token_reresh";

    // Labels.
    static constexpr std::string_view LBL_RESULT = "sucesso";
    static constexpr std::string_view LBL_FAULT = "falha";
    // Another pair of opposites. The second text contains the first, so match the whole label and
    // not a part of it.
    static constexpr std::string_view LBL_INDICATED = "indicado";
    static constexpr std::string_view LBL_NOTINDICATED = "não indicado";
    static constexpr std::string_view LBL_LOST = "lost";
    static constexpr std::string_view LBL_DEACTIVATE = "desativado";
    static constexpr std::string_view LBL_ASSETS = "assets";
    static constexpr std::string_view LBL_LOGIN = "login";
    static constexpr std::string_view LBL_CONTENT = "conteúdos";
    // Singular and accented, unlike the action ACT_MENU_MODULE, "modulos".
    static constexpr std::string_view LBL_MODULE = "módulo";
    static constexpr std::string_view LBL_NOTIFICATION = "notificações";
    static constexpr std::string_view LBL_ID = "id";

    // Custom-dimension indexes.
    static constexpr unsigned DIM_SCHOOL = 1;
    static constexpr unsigned DIM_USER = 2;
    static constexpr unsigned DIM_CONTENT = 3;
    static constexpr unsigned DIM_MODULE = 4;
    static constexpr unsigned DIM_EVALUATION = 5;
    static constexpr unsigned DIM_QUESTION = 6;
};

}  // namespace vindel::tracker
