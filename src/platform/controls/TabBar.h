#pragma once
// A row of toggle tabs, one per item of a collection; exactly one is selected while there are
// items. "change" goes out whenever the selected index changes, from a tap or from code. New data
// selects the first tab (-1 when empty), which is a change when the index was another.
// Tabs share the bar's width evenly, each at most its own maximum width.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {

class TabBar : public Control {
public:
    using TabFactory = std::function<std::unique_ptr<ToggleButton>()>;

    TabBar();

    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);  // clamped to the items; "change" when it moves

    std::function<std::string(const std::any&)> labelFunction;  // item -> label; none: ""
    std::string customTabStyleName;                              // added to every tab
    void setTabFactory(TabFactory f) { factory_ = std::move(f); invalidate(INVALIDATION_FLAG_DATA); }
    const std::vector<ToggleButton*>& tabs() const { return tabs_; }

protected:
    void draw() override;

private:
    void rebuildTabs();
    void refreshSelection();

    std::shared_ptr<ListCollection> data_;
    int selected_ = -1;
    TabFactory factory_;
    std::vector<ToggleButton*> tabs_;
    std::vector<events::Subscription> tabSubs_;
};

}  // namespace vindel::platform::controls
