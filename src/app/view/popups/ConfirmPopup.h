#pragma once
// A title, a message and two buttons ("Sim", "Não"), each with its own callback, run after the
// closed box is gone. RestartModuleConfirmPopup is the same popup under its own class so that
// the theme can give it its own (wider) frame.

#include "app/view/popups/MessagePopup.h"

namespace vindel::view::popups {

class ConfirmPopup : public MessagePopup {
public:
    static constexpr const char* BTNOK_NAME = "vdl1-confirm-btnok";
    static constexpr const char* BTNCANCEL_NAME = "vdl1-confirm-btcancel";
    static constexpr const char* LBLTITLE_NAME = "vdl1-confirm-lbltitle";
    static constexpr const char* LBLMESSAGE_NAME = "vdl1-confirm-lblmessage";

    Callback okCallback;
    Callback cancelCallback;

protected:
    std::vector<std::vector<std::string>> buttonStyleNames() const override { return {{BTNOK_NAME}, {BTNCANCEL_NAME}}; }
    Callback closingCallback(int chosenButton) override {
        return chosenButton == 0 ? okCallback : chosenButton == 1 ? cancelCallback : Callback{};
    }
    const char* titleStyleName() const override { return LBLTITLE_NAME; }
    const char* messageStyleName() const override { return LBLMESSAGE_NAME; }
};

class RestartModuleConfirmPopup : public ConfirmPopup {};

}  // namespace vindel::view::popups
