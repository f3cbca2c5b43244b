#pragma once
// The four shell views of the view package, by the names the wiring uses. App is a placeholder
// until the app frame exists; a shell whose header is not built yet is left out (HAS_ flags).

#include "app/view/App.h"
#if __has_include("app/view/backgrounds/Background.h")
#include "app/view/backgrounds/Background.h"
#define VINDEL_HAS_BACKGROUND_VIEW 1
#endif
#if __has_include("app/view/menus/Menu.h")
#include "app/view/menus/Menu.h"
#define VINDEL_HAS_MENU_VIEW 1
#endif
#if __has_include("app/view/Login.h")
#include "app/view/Login.h"
#define VINDEL_HAS_LOGIN_VIEW 1
#endif

namespace vindel::view {
#ifdef VINDEL_HAS_BACKGROUND_VIEW
using BackgroundView = backgrounds::Background;
#endif
#ifdef VINDEL_HAS_MENU_VIEW
using MenuView = menus::Menu;
#endif
#ifdef VINDEL_HAS_LOGIN_VIEW
using LoginView = Login;
#endif
using AppView = App;
}  // namespace vindel::view
