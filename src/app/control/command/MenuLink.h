#pragma once
// What the rest of the app asks of the menu mediator: the deep link (the saved-path store, the
// breadcrumb's rebuild) and the contents screen's achievements panel (its fault alert and its
// overlay). The menu mediator is the one implementation; the container holds it under this type.

namespace vindel::settings { class RecoverSettings; }

namespace vindel::control::command {

class MenuLink {
public:
    virtual ~MenuLink() = default;
    virtual settings::RecoverSettings* recoverSettings() = 0;  // null until the stores are open
    virtual void setMustRecoverNavigationBar(bool value) = 0;
    virtual bool showsContents() const = 0;  // a module's contents are the current screen
    virtual bool inRecoverMode() const = 0;  // a saved path is being walked to
    virtual void unblockAndUnlock() = 0;     // the contents screen's block lifted, the menu unlocked
};

}  // namespace vindel::control::command
