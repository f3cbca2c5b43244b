#pragma once
// The review bar's picker: a button showing the selected question that, when pressed, only asks
// (BUTTON_TRIGGERED_EVENT) for its pop-up list; the owner opens it with openList() once ready.
// Picking another row selects it ("change") and closes the list; every close raises
// LIST_CLOSED_EVENT. A touch that begins outside the open list closes it.

#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {
class Button;
class List;
}  // namespace vindel::platform::controls

namespace vindel::view::panels::components {

class QuestionReviewPickerList : public brevio::core::BrevioControl {
public:
    static inline const std::string BUTTON_TRIGGERED_EVENT =
        "korvel.vindel.view.panels.components.QuestionReviewPickerList.BUTTON_TRIGGERED_EVENT";
    static inline const std::string LIST_CLOSED_EVENT =
        "korvel.vindel.view.panels.components.QuestionReviewPickerList.LIST_CLOSED_EVENT";
    // The picker's default child style names, under which the skins style every picker's parts.
    static constexpr const char* DEFAULT_CHILD_NAME_BUTTON = "picker-list-button";
    static constexpr const char* DEFAULT_CHILD_NAME_LIST = "picker-list-list";

    QuestionReviewPickerList();
    ~QuestionReviewPickerList() override;

    std::string labelField = "text";  // set by the skin; the items are plain texts

    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);
    int selectedIndex() const { return selected_; }  // -1 = none
    void setSelectedIndex(int index);                 // "change" when it changed
    std::string selectedText() const;

    void openList();
    void closeList();
    bool isListOpen() const { return popupList_ != nullptr; }
    platform::controls::Button* button() const { return button_; }
    platform::controls::List* popupList() const { return popupList_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void listChanged();

    std::shared_ptr<platform::controls::ListCollection> data_;
    int selected_ = -1;
    platform::controls::Button* button_ = nullptr;
    platform::controls::List* popupList_ = nullptr;
    platform::events::Subscription listSub_, stageSub_;
};

}  // namespace vindel::view::panels::components
