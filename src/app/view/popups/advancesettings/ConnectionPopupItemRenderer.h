/*
 * Declares a list row that receives its skins from outside and its content from the list. The
 * theme fills the public fields first; initialisation then moves the owned skins into the child
 * list, and from there on the private pointers name the same objects. Textures and spacings stay
 * in their fields and are read again at each data commit or layout.
 */
#pragma once
// One server row: server icon, name box, address line (or the not-found state), connect button
// and, for the typed-in server only, a remove button. Each button sends its bubbling event at most
// once per row: the rows are made anew whenever the list gets new data.

#include "app/brevio/controls/RecordItemRenderer.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "platform/display/Texture.h"

namespace vindel::platform::controls {
// Forward declarations are enough here, as the header only names pointers to these types.
class Button;
class Label;
}  // namespace vindel::platform::controls
namespace vindel::platform::display {
class Image;
}

namespace vindel::view::popups::advancesettings {

class ConnectionPopupItemRenderer : public brevio::controls::RecordItemRenderer<vo::ConnectionEndpointPtr> {
public:
    // Style names given to the parts when they are created, by which a theme can tell them apart.
    static constexpr const char* LABEL_SERVER_NAME = "vnef1-connection-label-server-name";
    static constexpr const char* LABEL_IP_ADDRESS = "vnef1-connection-label-ip-address";
    static constexpr const char* LABEL_SERVER_NOT_FOUND = "vnef1-connection-label-server-not-found";
    static constexpr const char* BUTTON_CONNECT_NAME = "vnef1-connection-button-connect-name";
    static constexpr const char* BUTTON_REMOVE_NAME = "vnef1-connection-button-remove-name";
    static constexpr const char* IP_PREFIX = "IP: ";
    static constexpr const char* ONLINE_ADDRESS_TEXT = "Servidor Vindel Online";
    // Both events bubble and carry the row's endpoint as data, so a parent can listen once for all
    // rows.
    static constexpr const char* EVENT_SELECT_SERVER = "vnef1-connection-event-select-server";
    static constexpr const char* EVENT_REMOVE_SERVER = "vnef1-connection-event-remove-server";

    ConnectionPopupItemRenderer();
    ~ConnectionPopupItemRenderer() override;

    // ---- Set by the theme (before initialising) ----------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> background;
    // Optional; it is moved out at initialisation and null afterwards, so a value set later has no
    // effect.
    std::unique_ptr<platform::display::DisplayObject> bkgServerName;
    // The endpoint's selected flag picks one of each pair; a null texture leaves the current icon
    // or button skin as it is.
    platform::display::TexturePtr iconServerConnected, iconServerDisconnected;
    platform::display::TexturePtr iconConnected, iconDisconnected;
    std::unique_ptr<platform::display::DisplayObject> exclamationIcon;  // required
    // Used at both sides of the name in its box and between the two buttons; half of it separates
    // the exclamation icon from its text.
    double labelPadding = 0;
    double lineBreakHeight = 0;

    // ---- List row ----------------------------------------------------------------------------
    void setOwner(platform::controls::List* owner) override;
    // May be null; drawing then skips the data and only lays out the parts.
    const vo::ConnectionEndpointPtr& endpoint() const { return item(); }

    // ---- Parts (after initialising) ----------------------------------------------------------
    platform::controls::Label* nameLabel() const { return nameLabel_; }
    platform::controls::Label* addressLabel() const { return addressLabel_; }
    platform::controls::Label* notFoundLabel() const { return notFoundLabel_; }
    platform::display::DisplayObject* exclamation() const { return exclamation_; }
    // Null until an item with a texture for its state has been committed.
    platform::display::Image* serverIcon() const { return serverIcon_; }
    platform::controls::Button* connectButton() const { return connectBtn_; }
    platform::controls::Button* removeButton() const { return removeBtn_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void commitData();
    void resizeAndLayout();
    // Switches the address line between the address and the icon with the not-found text.
    void showNotFound(bool notFound);


    // These pointers do not own: the parts belong to the row's child list and are null before
    // initialisation.
    platform::display::DisplayObject* background_ = nullptr;
    platform::display::DisplayObject* nameBox_ = nullptr;
    platform::controls::Label* nameLabel_ = nullptr;
    platform::controls::Label* addressLabel_ = nullptr;
    platform::display::DisplayObject* exclamation_ = nullptr;
    platform::controls::Label* notFoundLabel_ = nullptr;
    platform::controls::Button* connectBtn_ = nullptr;
    platform::controls::Button* removeBtn_ = nullptr;
    platform::display::Image* serverIcon_ = nullptr;
    // Keeps the two button listeners alive as long as the row; they capture the row itself.
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel::view::popups::advancesettings
