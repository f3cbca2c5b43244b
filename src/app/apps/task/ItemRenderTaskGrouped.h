#pragma once
// The module row of a task: background by subject and look, a state icon, the module's name, its
// score and an arrow. A tap (a touch that began on the row and ends over it) raises
// "App-Task-TASK_VISUALIZED_EVENT" with the module's record; an expired module, an evaluation
// with no attempts left and a disabled row ignore touches. The base places and taps;
// AppTaskGroupedItemRenderer commits the data.

#include <memory>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "app/brevio/skins/Scale3ImageStateValueSelector.h"
#include "platform/controls/Label.h"
#include "platform/controls/StateValueSelector.h"

namespace vindel::platform::display {
class TouchEvent;
}

namespace vindel::business::service::vo::apps::task {
struct GroupedTaskVO;
}

namespace vindel::apps::task {

class ItemRenderTaskGrouped
    : public brevio::controls::RecordItemRenderer<std::shared_ptr<business::service::vo::apps::task::GroupedTaskVO>> {
public:
    static constexpr const char* SUBJECT_MAT = "MAT";
    static constexpr const char* SUBJECT_POR = "LPT";
    static constexpr const char* SUBJECT_MAT_DISABLED = "MAT_DISABLED";
    static constexpr const char* SUBJECT_POR_DISABLED = "POR_DISABLED";
    static constexpr int ICON_IN_TIME = 0, ICON_LATE = 1, ICON_COMPLETED = 2;
    static constexpr int ICON_ARROW_MATH = 0, ICON_ARROW_PORT = 1, ICON_ARROW_LATE = 2;
    static constexpr const char* LABEL_MODULE_NAME = "app-task-grouped-itemrenderer-label-module-name";
    static constexpr const char* LABEL_SCORE_NAME = "app-task-grouped-itemrenderer-label-score-name";

    ItemRenderTaskGrouped();

    // Skin fields (set before initialise).
    std::unique_ptr<platform::display::DisplayObject> background;
    std::shared_ptr<brevio::skins::Scale3ImageStateValueSelector> bgSelector;
    std::unique_ptr<platform::display::DisplayObject> iconModule;
    std::shared_ptr<platform::controls::ImageStateValueSelector> iconModuleSelector;
    std::unique_ptr<platform::display::DisplayObject> iconArrow;
    std::shared_ptr<platform::controls::ImageStateValueSelector> iconArrowSelector;
    double gapScore = 0;

    void setOwner(platform::controls::List* owner) override;
    bool isItemSelected() const override { return false; }  // rows are never drawn as selected
    void setItemSelected(bool) override {}

    platform::controls::Label* labelModule() const { return labelModule_; }
    platform::controls::Label* labelScore() const { return labelScore_; }
    platform::display::DisplayObject* backgroundDisplay() const { return bg_; }
    platform::display::DisplayObject* iconModuleDisplay() const { return icon_; }
    platform::display::DisplayObject* iconArrowDisplay() const { return arrow_; }
    const std::string& backgroundState() const { return bgState_; }
    int iconState() const { return iconState_; }
    int arrowState() const { return arrowState_; }

protected:
    void initialize() override;
    void draw() override;
    virtual void commitData() {}
    virtual void touchHandler(platform::display::TouchEvent& event);
    // Re-skins a child in place through a selector (no value for the state: unchanged).
    template <class Value>
    void reskin(platform::display::DisplayObject*& slot, platform::controls::StateWithToggleValueSelector<Value>* selector,
                const std::string& state);

    int touchPointID_ = -1;
    platform::display::DisplayObject* bg_ = nullptr;
    platform::display::DisplayObject* icon_ = nullptr;
    platform::display::DisplayObject* arrow_ = nullptr;
    platform::controls::Label* labelModule_ = nullptr;
    platform::controls::Label* labelScore_ = nullptr;
    std::string bgState_;
    int iconState_ = -1, arrowState_ = -1;
};

class AppTaskGroupedItemRenderer : public ItemRenderTaskGrouped {
protected:
    void commitData() override;
};

}  // namespace vindel::apps::task
