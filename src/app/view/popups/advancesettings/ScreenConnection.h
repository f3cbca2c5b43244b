#pragma once
// The server list: a refresh button, the IP entry with its header and add button, and one row per
// known endpoint. Every action goes to a handler set by the popup.
//
// A typed address reaches insertionHandler only when it is a dotted IPv4 address (four numbers
// 0-255): the field's character filter alone lets "999.999.999.999" through. A refused address
// stays in the field to be corrected.

#include <functional>
#include <string>
#include <string_view>

#include "app/view/popups/advancesettings/SettingsPopupData.h"
#include "platform/controls/ScreenNavigator.h"

namespace vindel::platform::controls {
class Button;
class Label;
class List;
class TextInput;
}  // namespace vindel::platform::controls

namespace vindel::view::popups::advancesettings {

class ScreenConnection : public platform::controls::Screen {
public:
    static constexpr const char* ID_SCREEN_CONNECTION = "Korvel-Vindel-Settings-Popup-Id-Screen-Connection";
    static constexpr const char* NAME_REFRESH_BUTTON = "Korvel-Vindel-Settings-Popup-Name-Refresh-Button";
    static constexpr const char* NAME_IP_HEADER_LABEL = "Korvel-Vindel-Settings-Popup-Name-Ip-Header-Label";
    static constexpr const char* NAME_IP_TEXTINPUT = "Korvel-Vindel-Settings-Popup-Name-Ip-Textinput";
    static constexpr const char* NAME_ADD_SERVER_BUTTON = "Korvel-Vindel-Settings-Popup-Name-Add-Server-Button";
    static constexpr const char* NAME_SERVER_LIST = "Korvel-Vindel-Settings-Popup-Name-Server-List";
    static constexpr const char* IP_RESTRICT = "0-9.";
    static constexpr std::size_t IP_MAX_CHARS = 15;
    static constexpr double IP_FIELD_WIDTH = 380, IP_FIELD_HEIGHT = 34;

    ScreenConnection();
    ~ScreenConnection() override;

    // ---- Set by the theme (before initialising) ----------------------------------------------
    double paddingTop = 0, paddingLeft = 0, paddingRight = 0, paddingBottom = 0, gap = 0, headerHeight = 0;
    std::unique_ptr<platform::display::DisplayObject> separator;

    // ---- Set by the popup --------------------------------------------------------------------
    std::function<void(const vo::ConnectionEndpointPtr&)> selectionHandler;
    std::function<void(const vo::ConnectionEndpointPtr&)> removeHandler;
    std::function<void(const std::string& ip)> insertionHandler;
    std::function<void()> refreshHandler;
    double SCROLLPOS_HELPER = 0;  // list scroll position saved on connect, restored at the next rebuild
    const EndpointList& provider() const { return provider_; }
    void setProvider(EndpointList list);

    // ---- Parts (after initialising) ----------------------------------------------------------
    platform::controls::Button* refreshButton() const { return refreshBtn_; }
    platform::controls::Label* ipHeaderLabel() const { return ipHeader_; }
    platform::controls::TextInput* ipInput() const { return ipInput_; }
    platform::controls::Button* addButton() const { return addBtn_; }
    platform::controls::List* list() const { return list_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void onAddTriggered();
    void commitData();
    void resize();
    void layout();

    EndpointList provider_;
    platform::controls::Button* refreshBtn_ = nullptr;
    platform::controls::Label* ipHeader_ = nullptr;
    platform::controls::TextInput* ipInput_ = nullptr;
    platform::controls::Button* addBtn_ = nullptr;
    platform::controls::List* list_ = nullptr;
    platform::display::DisplayObject* separator_ = nullptr;
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel::view::popups::advancesettings
