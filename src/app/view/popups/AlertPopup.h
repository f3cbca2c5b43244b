#pragma once
// A title, a message and one button ("OK", or "Tentar novamente" in its try-again form). After
// the closed box is gone it runs `callback`, then sends `lazyCallbackEvent` on `dispatcher` when
// both are set. The callback and the event are read only when the popup closes.
//
// With `hasBackButton` (read on the first pass) a "Voltar" button follows the first one: a way out
// where trying again may keep failing; it runs `backCallback` instead.

#include <string>

#include "app/view/popups/MessagePopup.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::view::popups {

class AlertPopup : public MessagePopup {
public:
    static constexpr const char* BTNOK_NAME = "vdl1-alert-btnok";
    static constexpr const char* BTNTRYAGAIN_NAME = "vdl1-alert-btntryagain";
    static constexpr const char* BTNBACK_NAME = "vdl1-alert-btnback";
    static constexpr const char* LBLTITLE_NAME = "vdl1-alert-lbltitle";
    static constexpr const char* LBLMESSAGE_NAME = "vdl1-alert-lblmessage";
    static constexpr double TRYAGAIN_BUTTON_WIDTH = 200;

    explicit AlertPopup(std::string btnName = BTNOK_NAME);

    Callback callback;
    bool hasBackButton = false;
    Callback backCallback;
    std::string lazyCallbackEvent;
    platform::events::WeakRef<platform::events::EventDispatcher> dispatcher;

    const std::string& buttonStyleName() const { return btnName_; }

protected:
    std::vector<std::vector<std::string>> buttonStyleNames() const override;
    Callback closingCallback(int chosenButton) override;
    double buttonWidth(const platform::controls::Button& b) const override;
    const char* titleStyleName() const override { return LBLTITLE_NAME; }
    const char* messageStyleName() const override { return LBLMESSAGE_NAME; }

private:
    std::string btnName_;
};

}  // namespace vindel::view::popups
