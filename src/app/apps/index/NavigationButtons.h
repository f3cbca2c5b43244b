#pragma once
// The index app's crumb bar: the shared crumb bar over a collection of crumbs that the host edits
// in place (every added or removed crumb redraws the bar). A single crumb is a first button, so
// it neither fades in nor out.

#include <functional>
#include <memory>
#include <string>

#include "app/view/panels/NavigationButtons.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/Subscription.h"

namespace vindel::apps::index {

// One crumb: its text and the action run when it is tapped (may be empty).
struct IndexCrumb {
    std::string label;
    std::function<void()> triggered;
};
using IndexCrumbPtr = std::shared_ptr<IndexCrumb>;

class NavigationButtons : public view::panels::NavigationButtons {
public:
    void setCrumbs(std::shared_ptr<platform::controls::ListCollection> crumbs);
    const std::shared_ptr<platform::controls::ListCollection>& crumbs() const { return crumbs_; }
    // Nothing, and no call back, while the bar has no last button.
    void fadeOutLastItem(std::function<void()> onComplete);

protected:
    void draw() override;
    std::unique_ptr<platform::controls::Button> createButton(const platform::controls::ButtonGroupItem& item,
                                                             std::size_t index, std::size_t count) override;

private:
    std::shared_ptr<platform::controls::ListCollection> crumbs_;
    platform::events::Subscription changeSub_;
};

}  // namespace vindel::apps::index
