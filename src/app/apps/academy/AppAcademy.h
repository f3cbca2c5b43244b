#pragma once
// The practices app: the pupil's dated practices as a carousel of cards, one per page, opened on
// today's. The card of the current page is the selected one; a tap on it raises OPEN_PRACTICE_EVENT
// (bubbling from the card). Each "app-activate" (never the first, full redraw) raises
// REQUEST_PRACTICES_EVENT; the host answers with `todayIndex` and then `dataProvider`.

#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {
class Button;
class Label;
}  // namespace vindel::platform::controls
namespace vindel::view::menus {
class MenuList;
}

namespace vindel::apps::academy {

class AppAcademy : public brevio::core::BrevioControl {
public:
    static inline const std::string TITLE_LABEL_NAME = "App-Academy-Title-Label";
    static inline const std::string EMPTY_LIST_LABEL_NAME = "App-Academy-Empty-List-Label";
    static inline const std::string NAVIGATION_BUTTON_NAME = "App-Academy-Navigation-Button";
    static inline const std::string LIST_NAME = "App-Academy-List";
    static inline const std::string INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static constexpr double LIST_WIDTH = 680, LIST_HEIGHT = 300, BAND_HEIGHT = 400;
    static constexpr double PAGE_SCROLL_SECONDS = 0.25;  // the carousel's animated page step

    AppAcademy();
    ~AppAcademy() override;

    // ---- Set by the skin --------------------------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> background;
    std::unique_ptr<platform::display::DisplayObject> listBackground;
    std::unique_ptr<platform::display::DisplayObject> mirtoIcon;

    // ---- Set by the host --------------------------------------------------------------------
    int todayIndex = 0;  // set before dataProvider; clamped to the list
    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return dataProvider_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);

    // ---- Read back --------------------------------------------------------------------------
    view::menus::MenuList* list() const { return list_; }
    platform::controls::Button* prevButton() const { return prev_; }
    platform::controls::Button* nextButton() const { return next_; }
    platform::controls::Label* titleLabel() const { return title_; }
    platform::controls::Label* emptyListLabel() const { return empty_; }

    void showNext();
    void showPrevious();

protected:
    void initialize() override;
    void draw() override;

private:
    void takeData();
    void resize();
    void layout();

    std::shared_ptr<platform::controls::ListCollection> dataProvider_;
    platform::display::DisplayObject* background_ = nullptr;
    platform::display::DisplayObject* band_ = nullptr;
    platform::display::DisplayObject* logo_ = nullptr;
    platform::controls::Label* title_ = nullptr;
    platform::controls::Label* empty_ = nullptr;
    view::menus::MenuList* list_ = nullptr;
    platform::controls::Button* prev_ = nullptr;
    platform::controls::Button* next_ = nullptr;
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel::apps::academy
