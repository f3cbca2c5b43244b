/*
 * Builds the parts of a task row once, then on every draw refills them if the data changed,
 * measures them and places them, in that order. Filling also writes the task's state into its
 * module records and derives the row's height from how many there are. Measuring fixes the column
 * widths so that text heights are known, and placing moves an x position from column to column.
 * Stripe, period box and icons may be absent from the skin, so they are tested before use.
 */
#include "app/apps/task/ItemRenderTask.h"

#include <cmath>

#include "app/apps/common/AppHelpers.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/json/NumberText.h"

namespace vindel::apps::task {

using business::service::vo::textOf;
using business::service::vo::apps::task::GroupedTaskVO;
using business::service::vo::apps::task::TaskVO;
using platform::controls::Label;
using platform::controls::List;
using platform::display::DisplayObjectContainer;

namespace {
std::unique_ptr<Label> label(const char* style) {
    auto l = std::make_unique<Label>();
    l->addStyleName(style);
    l->setTouchable(false);
    return l;
}
}  // namespace

void ItemRenderTask::setOwner(List* owner) {
    if (owner == owner_) return;
    owner_ = owner;
    invalidate(INVALIDATION_FLAG_DATA);
}

double ItemRenderTask::calculateListHeight(std::size_t count) const {
    // These values stand in until the list exists, or when its layout is not a vertical one.
    double top = 10, bottom = 10;
    if (modules_)
        if (auto* v = dynamic_cast<platform::controls::VerticalLayout*>(&modules_->layout())) {
            top = v->paddingTop;
            bottom = v->paddingBottom;
        }
    // Handled apart because count is unsigned, and count - 1 would wrap round to a huge number.
    if (count == 0) return top + bottom;
    // Three modules with paddings of 10 give 10 + 105 + 8 + 10 = 133.
    return top + MODULE_ROW_HEIGHT * static_cast<double>(count) + MODULE_GAP * static_cast<double>(count - 1) + bottom;
}

double ItemRenderTask::averageScore(const TaskVO& task) {
    const auto& nodes = task.GetNodes();
    if (!nodes || nodes->empty()) return 0;
    double sum = 0;
    for (const auto& n : *nodes)
        if (n && n->Completed) sum += n->Accomplishment;
    // Unfinished modules add nothing to the sum but still count in the divisor: 8 and 7.5 out of
    // three modules give 15.5 / 3 = 5.17, which the next line rounds to 5.2.
    const double average = sum / static_cast<double>(nodes->size());
    return std::floor(average * 10 + 0.5) / 10;
}

bool ItemRenderTask::isLate(const TaskVO& task) {
    // Both times known and the end strictly before the server's now.
    if (std::isnan(task.EndDate) || std::isnan(task.NowDate)) return false;
    return task.EndDate < task.NowDate;
}

void ItemRenderTask::initialize() {
    if (stripeSubject) stripe_ = &addChild(std::move(stripeSubject));
    // Added before the period label so that the text is drawn over the box.
    if (periodBackground) periodBox_ = &addChild(std::move(periodBackground));
    auto period = label(LABEL_PERIOD_NAME);
    period_ = &addChild(std::move(period));
    auto makeSeparator = [this](std::size_t i) {
        separators_[i] = &addChild(std::make_unique<platform::display::QuadBatch>());
        separators_[i]->setTouchable(false);
    };
    makeSeparator(0);
    titleBlock_ = &addChild(std::make_unique<DisplayObjectContainer>());
    titleBlock_->setTouchable(false);
    title_ = &titleBlock_->addChild(label(LABEL_TITLE_NAME));
    infoLine_ = &titleBlock_->addChild(std::make_unique<DisplayObjectContainer>());
    if (iconTaskType) typeIcon_ = &infoLine_->addChild(std::move(iconTaskType));
    type_ = &infoLine_->addChild(label(LABEL_TASK_DEFAULT_NAME));
    if (iconAttempts) attemptsIcon_ = &infoLine_->addChild(std::move(iconAttempts));
    attempts_ = &infoLine_->addChild(label(LABEL_TASK_DEFAULT_NAME));
    makeSeparator(1);
    teacher_ = &addChild(label(LABEL_TASK_DEFAULT_NAME));
    makeSeparator(2);
    auto list = std::make_unique<List>();
    list->addStyleName(LIST_MODULES_NAME);
    modules_ = &addChild(std::move(list));
    makeSeparator(3);
    score_ = &addChild(label(LABEL_SCORE_NAME));
    bottomLine_ = &addChild(std::make_unique<platform::display::Quad>(10, 1, 0xB8B8B8));
    bottomLine_->setTouchable(false);
}

void ItemRenderTask::commitData() {
    if (!item()) return;
    const TaskVO& t = *item();
    period_->setText(common::formatLocalDate(t.StartDate, false) + " a " + common::formatLocalDate(t.EndDate, false));
    const bool late = isLate(t);
    const std::string subject = textOf(t.DisciplineCode);
    // Lateness replaces just the text colour; stripe and box go on showing the subject.
    auto colourPeriod = [&](std::uint32_t stripe, std::uint32_t box, std::uint32_t text) {
        if (stripe_) stripe_->setColor(stripe);
        if (periodBox_) periodBox_->setColor(box);
        auto f = period_->textFormat();
        f.color = late ? latePeriodLabelColor : text;
        period_->setTextFormat(f);
    };
    if (subject == SUBJECT_MAT) colourPeriod(stripeMathColor, mathPeriodQuadColor, mathPeriodLabelColor);
    else if (subject == SUBJECT_POR) colourPeriod(stripePortColor, portPeriodQuadColor, portPeriodLabelColor);

    title_->setText(textOf(t.Name));
    if (typeIcon_ && iconTaskTypeSelector) {
        std::string state = std::to_string(t.HomeworkTypeId);
        // A task type the selector has no icon for falls back to the plain task's icon.
        if (!iconTaskTypeSelector->valueForState(state).has_value()) state = std::to_string(TaskVO::TASK_TYPE_TASK);
        const int at = infoLine_->childIndex(*typeIcon_);
        // The current icon is taken out and handed to the selector, which gives back the one to
        // show. The index was noted beforehand so that it returns to the same place among the
        // line's children.
        auto made = iconTaskTypeSelector->updateValue(*this, state, infoLine_->removeChild(*typeIcon_));
        typeIcon_ = made ? &infoLine_->addChildAt(std::move(made), static_cast<std::size_t>(at)) : nullptr;
    }
    switch (t.HomeworkTypeId) {
        case TaskVO::TASK_TYPE_EVALUATION: type_->setText(strTypeTaskEvaluation); break;
        case TaskVO::TASK_TYPE_DIAGNOSTIC: type_->setText(strTypeTaskDiagnostic); break;
        case TaskVO::TASK_TYPE_REINFORCE: type_->setText(strTypeTaskReinforce); break;
        default: type_->setText(strTypeTaskDefault); break;
    }
    // Three tries with two finished leave 1, "1 tentativa"; 0 takes the plural.
    const int left = t.Retries - t.FinishedNum;
    attempts_->setText(std::to_string(left) + (left == 1 ? " tentativa" : " tentativas"));
    const bool evaluation = t.HomeworkTypeId == TaskVO::TASK_TYPE_EVALUATION;
    attempts_->setVisible(evaluation);
    if (attemptsIcon_) attemptsIcon_->setVisible(evaluation);
    teacher_->setText(textOf(t.TeacherName));

    auto items = std::make_shared<platform::controls::Array>();
    if (const auto& nodes = t.GetNodes())
        for (const auto& n : *nodes) {
            if (!n) continue;
            // These flags are written into the task's own module records, not into copies, and
            // reach the module rows with them. They have to be set before the list gets its
            // collection.
            n->isLate = late;
            n->Expired = t.Expired;
            // Less than 1 rather than equal to 0, so that more finished tries than allowed also
            // count as none left.
            n->noAttempts = left < 1;
            n->isEvaluation = evaluation;
            items->push_back(n);
        }
    // Counts the modules actually listed, without null entries, so the height matches the rows
    // shown.
    const std::size_t count = items->size();
    modules_->setDataProvider(std::make_shared<platform::controls::ListCollection>(items));
    setHeight(count > 0 ? std::max(rowMinHeight, calculateListHeight(count)) : rowMinHeight);
    const double average = averageScore(t);
    // The dash covers a task without modules, one with none completed, and one whose completed
    // modules all scored 0.
    score_->setText(average == 0 ? "-" : platform::json::numberText(average));
}

void ItemRenderTask::resizeParts() {
    const double w = actualWidth(), h = actualHeight();
    const double inner = w - paddingLeft() - paddingRight();
    // One unit short of the row, leaving room for the bottom line at h - 1.
    if (stripe_) stripe_->setSize(stripe_->width(), h - 1);
    for (auto* s : separators_) common::drawDottedLine(*s, h - 30);
    for (auto* l : {period_, title_, type_, attempts_, teacher_, score_}) l->validate();
    if (periodBox_) period_->setWidth(periodBox_->width());
    title_->setWidth(ordTitleWidth - 2.0 * hPadding);
    teacher_->setWidth(ordTeacherWidth - 2.0 * hPadding);
    score_->setWidth(ordScoreWidth - 2.0 * hPadding);
    // The modules get what the four fixed columns leave: 1000 inside, columns of 150, 300, 200 and
    // 100 and a padding of 10 give 240. The clamp below keeps a narrow row from producing a
    // negative width.
    const double listW = inner - ordPeriodWidth - ordTitleWidth - ordTeacherWidth - ordScoreWidth - hPadding;
    modules_->setSize(std::max(0.0, listW), h);
    bottomLine_->setSize(inner, 1);
    // A new width can change a label's height, and layoutParts() centres by that height.
    for (auto* l : {period_, title_, teacher_, score_}) l->validate();
}

void ItemRenderTask::layoutParts() {
    const double h = actualHeight();
    const double c = std::floor(h / 2);
    const double inner = actualWidth() - paddingLeft() - paddingRight();
    const double stripeW = stripe_ ? stripe_->width() : 0;
    // The period is centred in the part of its column right of the stripe: a stripe of 10 in a
    // column of 150 puts the centre at 80.
    const double periodCentre = stripeW + (ordPeriodWidth - stripeW) / 2;
    if (periodBox_) periodBox_->setPosition(periodCentre - periodBox_->width() / 2, c - periodBox_->height() / 2);
    period_->setPosition(periodCentre - period_->actualWidth() / 2, c - period_->actualHeight() / 2);
    double x = ordPeriodWidth;
    auto separatorAt = [&](std::size_t i) {
        // Lines are h - 30 long, so centring them leaves about 15 free above and below.
        separators_[i]->setPosition(x, c - (h - 30) / 2);
        x += 1;
    };
    separatorAt(0);
    // Info line: type icon, type text, then the attempts from gapAttempt.
    const double iconW = typeIcon_ ? typeIcon_->width() : 0;
    type_->setPosition(iconW + gapIcon, 0);
    // A type text longer than the room before gapAttempt pushes the attempts along instead of
    // running under their icon.
    const double typeEnd = type_->x() + type_->actualWidth() + 2 * gapIcon;
    // With gapAttempt 120, an icon of 20, gapIcon 5 and a text 110 wide, the type ends at 25 + 110
    // + 10 = 145, so the attempts start there. Hidden attempts keep the fixed position.
    const double attemptX = attempts_->visible() ? std::max<double>(gapAttempt, typeEnd) : gapAttempt;
    if (attemptsIcon_) attemptsIcon_->setPosition(attemptX, 2);
    attempts_->setPosition(attemptX + (attemptsIcon_ ? attemptsIcon_->width() : 0) + gapIcon, 0);
    infoLine_->setPosition(0, title_->actualHeight() + 15);
    // Read after the info line's parts are placed, since the bounds cover them and the block is
    // centred by its bounds.
    const auto block = titleBlock_->bounds();
    titleBlock_->setPosition(x + (ordTitleWidth - block.width) / 2, c - block.height / 2);
    x += ordTitleWidth;
    separatorAt(1);
    teacher_->setPosition(x + (ordTeacherWidth - teacher_->actualWidth()) / 2, c - teacher_->actualHeight() / 2);
    x += ordTeacherWidth;
    separatorAt(2);
    const double modulesW = inner - ordPeriodWidth - ordTitleWidth - ordTeacherWidth - ordScoreWidth;
    // resizeParts() took one hPadding off the list's width; half of it goes on this side.
    modules_->setPosition(x + hPadding / 2.0, 0);
    x += modulesW;
    separatorAt(3);
    score_->setPosition(x + (ordScoreWidth - score_->actualWidth()) / 2, c - score_->actualHeight() / 2);
    bottomLine_->setPosition(paddingLeft(), h - 1);
}

void ItemRenderTask::draw() {
    const bool dataFlag = isInvalid(INVALIDATION_FLAG_DATA);
    // Must run before the height is read below, because it sets the row's explicit height from the
    // module count.
    if (dataFlag) commitData();
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? std::max(rowMinHeight, actualHeight()) : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    resizeParts();
    layoutParts();
}

}  // namespace vindel::apps::task
