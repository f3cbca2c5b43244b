#pragma once
// A title, a message, a link button ("Acessar", or "Instalar" in its install form) and a cancel
// button ("Cancelar"). The link opens through the runtime's URL opener (never a shell) as soon as
// the link button is pressed, while the box is still closing; linkCallback runs after the box is
// gone.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/view/popups/MessagePopup.h"

namespace vindel::control::util { struct DeviceServices; }

namespace vindel::view::popups {

class LinkPopup : public MessagePopup {
public:
    static constexpr const char* BTNLINK_NAME = "vdl1-link-btnlink";
    static constexpr const char* BTNCANCEL_NAME = "vdl1-link-btcancel";
    static constexpr const char* LBLTITLE_NAME = "vdl1-link-lbltitle";
    static constexpr const char* LBLMESSAGE_NAME = "vdl1-link-lblmessage";
    static constexpr const char* TYPE_LINK = "vdl1-link-btnlinktype";
    static constexpr const char* TYPE_INSTALL = "vdl1-link-btninstalltype";

    // The link opens through the device's opener (none: it is not opened).
    explicit LinkPopup(std::string type, std::shared_ptr<const control::util::DeviceServices> devices);

    std::string typePopUp;  // second style name of the link button
    std::string link;
    Callback linkCallback;
    Callback cancelCallback;

protected:
    std::vector<std::vector<std::string>> buttonStyleNames() const override {
        return {{BTNLINK_NAME, typePopUp}, {BTNCANCEL_NAME}};
    }
    void afterChoice(std::size_t buttonIndex) override;
    Callback closingCallback(int chosenButton) override {
        return chosenButton == 0 ? linkCallback : chosenButton == 1 ? cancelCallback : Callback{};
    }
    const char* titleStyleName() const override { return LBLTITLE_NAME; }
    const char* messageStyleName() const override { return LBLMESSAGE_NAME; }

private:
    std::shared_ptr<const control::util::DeviceServices> devices_;
};

}  // namespace vindel::view::popups
