#pragma once
// The list of the menu's apps bar: the apps of the school's list shown in the bar (the school index
// only for a manager whose discipline has one), rebuilt for each new discipline and handed, each
// time anew, to the view's bar. Logout forgets it: the next session builds its own.

#include <functional>
#include <memory>

namespace vindel::model { class Model; }
namespace vindel::platform::controls { class ListCollection; }

namespace vindel::mediator {

class MenuAppsBar {
public:
    using List = std::shared_ptr<platform::controls::ListCollection>;
    using Sink = std::function<void(const List&)>;

    explicit MenuAppsBar(Sink toView) : toView_(std::move(toView)) {}

    void build(const model::Model& model, bool withSchoolIndex);
    // Hands the view a fresh copy of the list; false when none was built yet.
    bool refresh();
    void forget() { list_ = nullptr; }
    const List& list() const { return list_; }

private:
    const Sink toView_;
    List list_;
};

}  // namespace vindel::mediator
