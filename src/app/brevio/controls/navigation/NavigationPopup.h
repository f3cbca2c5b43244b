#pragma once
// The breadcrumb's path popup: a list with one row per title over a scale-9 background.
//
// On its first validation and on each data change, a non-empty dataProvider (texts, by position)
// gives the list one row {title i, item i} per title, in title order (items beyond the titles are
// not shown, missing ones read as empty); an empty one leaves the rows as they were. The
// background is the list's size plus the borders, and the popup takes the background's size.

#include <memory>
#include <string>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {
class List;
}
namespace vindel::platform::display {
class Scale9Image;
}

namespace vindel::brevio::controls::navigation {

class NavigationPopup : public core::BrevioControl {
public:
    static constexpr const char* LIST = "brevio.controls.navigation.List";  // style name of the list

    NavigationPopup();
    ~NavigationPopup() override;

    std::vector<std::string> titles;  // one row per title, in order
    double verticalBorder = 0, horizontalBorder = 0;

    // Texts (std::string items). A new list invalidates the data; so does any change of the held one.
    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);

    // Skin, set before the popup initialises; the popup owns it.
    void setBackground(std::unique_ptr<platform::display::Scale9Image> background);
    platform::display::Scale9Image* background() const { return background_; }

    platform::controls::List* list() const { return list_; }  // made at initialisation

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void fitListToRows();

    std::shared_ptr<platform::controls::ListCollection> data_;
    std::vector<platform::events::Subscription> dataSubs_;
    std::unique_ptr<platform::display::Scale9Image> pendingBackground_;
    platform::display::Scale9Image* background_ = nullptr;
    platform::controls::List* list_ = nullptr;
};

}  // namespace vindel::brevio::controls::navigation
