/*
 * Declares a list row that gets its look from public skin fields and its content from a shared
 * task record. The skin's display objects belong to the fields until initialize() moves them into
 * the row as children; from then on the private pointers refer to them. Four columns have widths
 * set by the skin and the module list takes the rest.
 */
#pragma once
// The task row: period box coloured by subject (late tasks in the lateness colour), title with
// task type and attempts left, teacher, the list of the task's module rows, and the average score,
// in five columns split by dotted separators. The row's height follows its module count.

#include <memory>
#include <string>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/StateValueSelector.h"
#include "platform/display/Quad.h"
#include "platform/display/QuadBatch.h"

namespace vindel::business::service::vo::apps::task {
// A forward declaration is enough, since the header uses the record through pointers and
// references alone.
class TaskVO;
}

namespace vindel::apps::task {

class ItemRenderTask : public brevio::controls::RecordItemRenderer<std::shared_ptr<business::service::vo::apps::task::TaskVO>> {
public:
    // Compared with the record's discipline code to choose between the two colour sets.
    static constexpr const char* SUBJECT_MAT = "MAT";
    static constexpr const char* SUBJECT_POR = "LPT";
    static constexpr const char* LABEL_PERIOD_NAME = "app-task-itemrenderer-label-period-name";
    static constexpr const char* LABEL_TITLE_NAME = "app-task-itemrenderer-label-title-name";
    static constexpr const char* LABEL_TASK_DEFAULT_NAME = "app-task-itemrenderer-label-default-name";
    static constexpr const char* LABEL_SCORE_NAME = "app-task-itemrenderer-label-score-name";
    static constexpr const char* LIST_MODULES_NAME = "app-task-itemrenderer-list-modules-name";
    // The row height is computed from this and the gap below, not measured, so both have to agree
    // with the module rows and the list's layout.
    static constexpr double MODULE_ROW_HEIGHT = 35;
    static constexpr double MODULE_GAP = 4;

    ItemRenderTask() : RecordItemRenderer(UNPLACED) {}

    // Skin fields.
    int ordPeriodWidth = 0, ordTitleWidth = 0, ordTeacherWidth = 0, ordScoreWidth = 0;
    // Taken off twice in the title, teacher and score columns, once for the module list.
    int hPadding = 0;
    // Empty once initialize() has run; use stripe() after that.
    std::unique_ptr<platform::display::Quad> stripeSubject;
    // Colours are applied while data is being filled in, so a later change shows with the next
    // data pass.
    std::uint32_t stripeMathColor = 0, stripePortColor = 0;
    std::unique_ptr<platform::display::Quad> periodBackground;
    std::uint32_t mathPeriodQuadColor = 0, portPeriodQuadColor = 0;
    std::uint32_t mathPeriodLabelColor = 0, portPeriodLabelColor = 0, latePeriodLabelColor = 0;
    // The first is used for any type that has no text of its own here.
    std::string strTypeTaskDefault, strTypeTaskEvaluation, strTypeTaskDiagnostic, strTypeTaskReinforce;
    std::unique_ptr<platform::display::DisplayObject> iconTaskType;
    // Has an effect only if iconTaskType is given too, as it works on that icon.
    std::shared_ptr<platform::controls::ImageStateValueSelector> iconTaskTypeSelector;
    std::unique_ptr<platform::display::DisplayObject> iconAttempts;  // required
    // gapAttempt is the least x of the attempts; a long type text moves them further right.
    int gapIcon = 0, gapAttempt = 0;
    // Lower limit of the row's height, and the whole height when there are no modules.
    double rowMinHeight = 0;  // the skin's minHeight

    void setOwner(platform::controls::List* owner) override;
    // The row takes no part in selection: it reports false and ignores attempts to set it.
    bool isItemSelected() const override { return false; }
    void setItemSelected(bool) override {}

    // Module list top padding + 35 per module + 4 between neighbours + bottom padding.
    virtual double calculateListHeight(std::size_t modules) const;
    // Average of the completed modules' scores over all modules, to one decimal; 0 without modules.
    static double averageScore(const business::service::vo::apps::task::TaskVO& task);
    static bool isLate(const business::service::vo::apps::task::TaskVO& task);

    // These accessors return null before initialize(); stripe, period box and attempts icon stay
    // null if the skin has none.
    platform::controls::Label* labelPeriod() const { return period_; }
    platform::controls::Label* labelTitle() const { return title_; }
    platform::controls::Label* labelType() const { return type_; }
    platform::controls::Label* labelAttempts() const { return attempts_; }
    platform::controls::Label* labelTeacher() const { return teacher_; }
    platform::controls::Label* labelScore() const { return score_; }
    platform::controls::List* modulesList() const { return modules_; }
    platform::display::Quad* stripe() const { return stripe_; }
    platform::display::Quad* periodBox() const { return periodBox_; }
    platform::display::DisplayObject* attemptsIcon() const { return attemptsIcon_; }

protected:
    void initialize() override;
    void draw() override;
    // An override that does not call this one also takes over setting the row's height.
    virtual void commitData();

private:
    void resizeParts();
    // Relies on the sizes resizeParts() has just settled, so it must follow it.
    void layoutParts();
    // The pointers from here on own nothing; the display tree holds the objects.
    platform::display::Quad* stripe_ = nullptr;
    platform::display::Quad* periodBox_ = nullptr;
    platform::controls::Label* period_ = nullptr;
    platform::display::DisplayObjectContainer* titleBlock_ = nullptr;
    platform::display::DisplayObjectContainer* infoLine_ = nullptr;
    platform::controls::Label* title_ = nullptr;
    platform::controls::Label* type_ = nullptr;
    platform::controls::Label* attempts_ = nullptr;
    // Can point to a different object after each data pass, so do not keep a copy of it.
    platform::display::DisplayObject* typeIcon_ = nullptr;
    platform::display::DisplayObject* attemptsIcon_ = nullptr;
    platform::controls::Label* teacher_ = nullptr;
    platform::controls::List* modules_ = nullptr;
    platform::controls::Label* score_ = nullptr;
    // In order: after the period, after the title, after the teacher, and before the score.
    platform::display::QuadBatch* separators_[4] = {};
    platform::display::Quad* bottomLine_ = nullptr;
};

}  // namespace vindel::apps::task
