#pragma once
// The four shell views of the view package, by the names the wiring uses. App is a placeholder
// until the app frame exists.

#include "app/view/App.h"
#include "app/view/Login.h"
#include "app/view/backgrounds/Background.h"
#include "app/view/menus/Menu.h"

namespace vindel::view {
using BackgroundView = backgrounds::Background;
using MenuView = menus::Menu;
using LoginView = Login;
using AppView = App;
}  // namespace vindel::view
