#pragma once
// The apps bar at the bottom of the menu: one button per app of the catalogue placed in the bar.
// It starts hidden and slides in and out from the parent's bottom edge (0.4 s, ease-out).

#include <memory>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/Layout.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/ioc/Injectable.h"

namespace vindel::model { class Model; }

namespace vindel::view::panels {

class AppPanel : public brevio::core::BrevioControl, public platform::ioc::Injectable {
public:
    static constexpr double SLIDE_SECONDS = 0.4;
    static constexpr double LIST_BOTTOM_GAP = 7;

    // Set by the theme before initialise.
    std::unique_ptr<platform::display::DisplayObject> backgroud;  // the bar's background (spelled so)
    std::unique_ptr<platform::controls::Layout> layout;
    platform::controls::List::RowFactory itemRendererType;
    int itensHeight = 0;  // the list's height (spelled so)
    // Room kept free at the bar's right end, where the version label stands over it.
    double rightReserve = 0;
    // Narrowest gap between buttons when the row has to close up to fit the bar.
    double minGap = 8;

    void inject(platform::ioc::Container& c) override;

    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);

    void setVisibility(bool show);
    bool isShown() const { return shown_; }
    void activate() {}
    void deactivate();

    platform::controls::List* list() const { return list_; }
    // The pupil's pending tasks (the task button's badge).
    int validTasks() const;
    model::Model* model = nullptr;  // injected

protected:
    void initialize() override;
    void draw() override;

private:
    void fitButtons();

    platform::display::DisplayObject* background_ = nullptr;
    double baseGap_ = -1, baseRight_ = 0;  // the theme's layout, read once
    platform::controls::List* list_ = nullptr;
    std::shared_ptr<platform::controls::ListCollection> data_;
    bool shown_ = false;
    unsigned slide_ = 0;  // the newest slide; an older one's end does nothing
};

}  // namespace vindel::view::panels
