/*
 * Filters the model's apps into a list, keeps it, and hands the view a new collection at each
 * build or refresh.
 */
#include "app/mediator/MenuAppsBar.h"

#include "app/model/Model.h"
#include "app/model/apps/AbstractApp.h"
#include "platform/controls/ListCollection.h"

namespace vindel::mediator {

namespace {
constexpr int kSchoolIndexApp = 10;
}

// Without an app list nothing changes: the earlier list stays and the view is not called.
void MenuAppsBar::build(const model::Model& model, bool withSchoolIndex) {
    if (!model.apps) return;
    auto array = std::make_shared<platform::controls::Array>();
    for (const auto& [id, app] : *model.apps) {
        if (!app || app->type != view::apps::AbstractApp::APP_BAR) continue;
        if (id == kSchoolIndexApp && !(model.hasManager && withSchoolIndex)) continue;
        array->push_back(app);
    }
    list_ = std::make_shared<platform::controls::ListCollection>(array);
    if (toView_) toView_(list_);
}

// Copies the items into a new collection, so the view gets a different object even when the
// content is the same.
bool MenuAppsBar::refresh() {
    if (!list_) return false;
    auto array = std::make_shared<platform::controls::Array>();
    for (std::size_t i = 0; i < list_->length(); ++i) array->push_back(list_->getItemAt(i));
    list_ = std::make_shared<platform::controls::ListCollection>(array);
    if (toView_) toView_(list_);
    return true;
}

}  // namespace vindel::mediator
