/*
 * Drives the task app on a test stage: made-up task records go in as its data provider, taps and
 * date texts act on its screen, and the events it raises are collected for checking. The TaskApp
 * rig holds the stage, the app and those events, and runs frames after each action because the app
 * applies changes on later frames. All dates hang on one fixed time base in a fixed UTC-3 zone.
 * The grouped module screen is tested on its own, without the app around it.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "TaskStage.h"
#include "app/apps/common/AppHelpers.h"
#include "app/apps/task/AppTask.h"
#include "app/apps/task/ItemRenderTask.h"
#include "app/apps/task/ItemRenderTaskGrouped.h"
#include "app/apps/task/ScreenTaskGrouped.h"
#include "app/apps/task/ScreenTasks.h"
#include "app/model/Constants.h"
#include "app/apps/task/TaskEvents.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "app/control/DateTextInput.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/PopupBox.h"

using namespace vindel;
using namespace vindel::apps::task;
using apps::common::localTimeMs;
using business::service::vo::apps::task::GroupedTaskVO;
using business::service::vo::apps::task::TaskVO;
using platform::controls::ListCollection;

namespace {

// The case tables below are built at start-up: the zone must be in place before them.
const bool kZoneSet = (setenv("TZ", "BRT3", 1), tzset(), true);
// Initialisers in one file run in the order they are written, so this must stay below kZoneSet, as
// must the tables that use it.
const double kBase = localTimeMs(2026, 3, 15, 10, 30, 0);  // the time base of the tests (UTC-3)

// Builds one module record. The score is stored even when completed is false, which lets a test
// check that it is then ignored.
std::shared_ptr<GroupedTaskVO> module(std::string name, bool completed, double score, std::string subject = "MAT") {
    auto m = std::make_shared<GroupedTaskVO>();
    m->Name = std::move(name);
    m->Completed = completed;
    m->Accomplishment = score;
    m->DisciplineCode = std::move(subject);
    // Reads the name back from the record because the parameter has been moved from.
    m->Code = "MOD-" + *m->Name;
    return m;
}

// The defaults describe an open task: it runs from 5 to 20 March, around the time base, so it is
// neither late nor expired unless a test changes it.
struct TaskFields {
    std::string name = "Tarefa";
    std::string teacher = "Ana";
    std::string subject = "MAT";
    int type = 1;
    double startMs = localTimeMs(2026, 3, 5, 8, 0, 0);
    double endMs = localTimeMs(2026, 3, 20, 8, 0, 0);
    double nowMs = kBase;
    int retries = 0, finished = 0;
    bool expired = false;
    int status = 0;
    double score = 0;
    // An empty list and nullopt differ: the first is a task with no modules, the second a record
    // that carries no list at all.
    std::optional<std::vector<std::shared_ptr<GroupedTaskVO>>> nodes = std::vector<std::shared_ptr<GroupedTaskVO>>{};
};

std::shared_ptr<TaskVO> task(const TaskFields& s) {
    auto t = std::make_shared<TaskVO>();
    t->Name = s.name;
    t->TeacherName = s.teacher;
    t->DisciplineCode = s.subject;
    t->HomeworkTypeId = s.type;
    t->StartDate = s.startMs;
    t->EndDate = s.endMs;
    t->NowDate = s.nowMs;
    t->Retries = s.retries;
    t->FinishedNum = s.finished;
    t->Expired = s.expired;
    t->StatusType = s.status;
    t->setAccomplishment(s.score);
    t->setNodes(s.nodes);
    return t;
}

// Items go in as shared_ptr<TaskVO>. The reading side casts them back with any_cast, which needs
// exactly that type, so a pointer to a derived or const record would throw there.
std::shared_ptr<ListCollection> collectionOf(std::vector<std::shared_ptr<TaskVO>> tasks) {
    auto a = std::make_shared<platform::controls::Array>();
    for (auto& t : tasks) a->push_back(t);
    return std::make_shared<ListCollection>(a);
}

// A copy of what an event carried, since the event itself is only lent to the listener.
struct Seen {
    std::string type;
    std::any data;
};

// The task app as the host opens it: created, styled, sized to the frame, given its time base.
struct TaskApp {
    tasktest::TaskStage s;
    AppTask* app = nullptr;
    std::vector<Seen> seen;

    TaskApp() {
        auto made = std::make_unique<AppTask>();
        made->setSize(1004, 640);
        made->setPosition(10, 100);
        app = &s.stage.addChild(std::move(made));
        // The listener captures this, so a TaskApp must stay where it was built; type is captured
        // by value because the loop variable changes.
        for (const char* type : {TaskEvents::REQUEST_TAKS_DATA, TaskEvents::TASK_VISUALIZED_EVENT})
            app->addEventListener(type, [this, type](platform::events::Event& e) { seen.push_back({type, e.data}); });
        app->setDataTimeNow(kBase);
        s.advanceMs(32);
    }
    ScreenTasks& screen() { return *app->screen(); }
    // Raising the flag asks for nothing yet: the request goes out when the frames run and the app
    // handles the flag.
    void activate() {
        app->invalidate(AppTask::INVALIDATION_FLAG_APPACTIVATE);
        s.advanceMs(32);
    }
    // Plays the server's reply: the records first, then the time base, which decides what counts
    // as late.
    void answer(std::vector<std::shared_ptr<TaskVO>> tasks, double now = kBase) {
        app->setDataProvider(collectionOf(std::move(tasks)));
        app->setDataTimeNow(now);
        s.advanceMs(32);
    }
    // Sets the texts directly, so half-typed dates such as "1/3/2026" can be tried, then presses
    // the real button so that the check runs as it does for a pupil.
    void filter(const std::string& from, const std::string& to) {
        screen().inputInitialDate()->setText(from);
        screen().inputFinalDate()->setText(to);
        s.tapCentreOf(*screen().btnFilter());
        s.advanceMs(32);
    }
    // Reads the collection behind the list, not the drawn rows, so it shows the sort order at
    // once. With no data provider it returns an empty list.
    std::vector<std::string> shownNames() {
        std::vector<std::string> out;
        auto& d = screen().dataProvider();
        for (std::size_t i = 0; d && i < d->length(); ++i)
            out.push_back(*std::any_cast<std::shared_ptr<TaskVO>>(d->getItemAt(i))->Name);
        return out;
    }
};

TEST(TaskApp, FirstOpeningShowsDefaultsThenActivationAsksForTheWholeDaysOfThatRange) {
    TaskApp t;
    // 15 days back from 15 March is 28 February, and 15 more is 13 February, as 2026 is no leap
    // year.
    EXPECT_EQ(t.screen().inputInitialDate()->text(), "13/02/2026");  // the base less 30 calendar days
    EXPECT_EQ(t.screen().inputFinalDate()->text(), "15/03/2026");
    EXPECT_TRUE(t.seen.empty());
    ASSERT_TRUE(t.s.snapshot("task-opening"));

    t.app->invalidate();  // a full redraw never activates
    t.s.advanceMs(32);
    EXPECT_TRUE(t.seen.empty());

    // Listens on the screen as well, to show that one search event there becomes one request from
    // the app.
    std::vector<std::string> screenEvents;
    t.screen().addEventListener(TaskEvents::TASK_SEARCH_EVENT,
                                [&](platform::events::Event& e) { screenEvents.push_back(e.type()); });
    t.activate();
    ASSERT_EQ(screenEvents.size(), 1u);
    ASSERT_EQ(t.seen.size(), 1u);
    EXPECT_EQ(t.seen[0].type, TaskEvents::REQUEST_TAKS_DATA);
    auto range = std::any_cast<TaskSearchData>(t.seen[0].data);
    EXPECT_EQ(range.history, 1);
    // The range covers whole days, but its start is one minute past midnight, not midnight itself.
    EXPECT_DOUBLE_EQ(range.startDate, localTimeMs(2026, 2, 13, 0, 1, 0));
    EXPECT_DOUBLE_EQ(range.deliveryDate, localTimeMs(2026, 3, 15, 23, 59, 59));
}

// alertTitleKey picks the branch: when it is null, start, end and both shown texts must be set,
// because the test uses them unchecked.
struct FilterCase {
    const char* name;
    const char* from;
    const char* to;
    // Expected outcome: a request with these dates and field texts, or an alert with this title key.
    std::optional<double> start, end;
    const char* shownFrom;
    const char* shownTo;
    const char* alertTitleKey;
};

// A typed date becomes a day boundary, while an empty field keeps the base's time of day: an empty
// start gives 13 February 10:30, where the same date typed would give 00:01. In
// InvalidWinsOverOrder the end is both impossible and earlier than the start, and the invalid-date
// alert is the one expected.
const FilterCase kFilters[] = {
    {"SameDayAccepted", "10/03/2026", "10/03/2026", localTimeMs(2026, 3, 10, 0, 1, 0),
     localTimeMs(2026, 3, 10, 23, 59, 59), "10/03/2026", "10/03/2026", nullptr},
    {"LeapDay", "29/02/2028", "01/03/2028", localTimeMs(2028, 2, 29, 0, 1, 0), localTimeMs(2028, 3, 1, 23, 59, 59),
     "29/02/2028", "01/03/2028", nullptr},
    {"EmptyEndIsTheTimeBaseItself", "01/03/2026", "", localTimeMs(2026, 3, 1, 0, 1, 0), kBase, "01/03/2026",
     "15/03/2026", nullptr},
    {"EmptyStartIsTheBaseLess30Days", "", "10/03/2026", localTimeMs(2026, 2, 13, 10, 30, 0),
     localTimeMs(2026, 3, 10, 23, 59, 59), "13/02/2026", "10/03/2026", nullptr},
    {"DayBeyondTheMonthsEnd", "31/02/2026", "10/03/2026", {}, {}, nullptr, nullptr, "popup_data_invalid_warning_title"},
    {"NoLeapDay", "29/02/2026", "10/03/2026", {}, {}, nullptr, nullptr, "popup_data_invalid_warning_title"},
    {"HalfTypedStart", "1/3/2026", "10/03/2026", {}, {}, nullptr, nullptr, "popup_data_invalid_warning_title"},
    {"HalfTypedEnd", "01/03/2026", "10/03/", {}, {}, nullptr, nullptr, "popup_data_invalid_warning_title"},
    {"DayZero", "00/03/2026", "10/03/2026", {}, {}, nullptr, nullptr, "popup_data_invalid_warning_title"},
    {"Day32", "32/03/2026", "10/03/2026", {}, {}, nullptr, nullptr, "popup_data_invalid_warning_title"},
    {"Month13", "01/13/2026", "10/03/2026", {}, {}, nullptr, nullptr, "popup_data_invalid_warning_title"},
    {"YearBelow1000", "01/03/2026", "10/03/0999", {}, {}, nullptr, nullptr, "popup_data_invalid_warning_title"},
    {"EndBeforeStart", "10/03/2026", "09/03/2026", {}, {}, nullptr, nullptr, "popup_data_order_warning_title"},
    {"InvalidWinsOverOrder", "10/03/2026", "32/01/2026", {}, {}, nullptr, nullptr,
     "popup_data_invalid_warning_title"},
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct, so it must stay in the struct's namespace.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class TaskFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(TaskFilter, ChecksTheDatesAndEitherAsksForTheRangeOrAlerts) {
    const auto& c = GetParam();
    TaskApp t;
    t.filter(c.from, c.to);
    if (c.alertTitleKey) {
        // A refused range must do both: raise the alert and send no request.
        EXPECT_TRUE(t.seen.empty());
        ASSERT_EQ(t.s.popupCount(), 1u);
        EXPECT_EQ(t.screen().inputInitialDate()->text(), c.from);  // what the pupil typed stays
        EXPECT_EQ(t.screen().inputFinalDate()->text(), c.to);
        // The alert is the panel of a PopupBox and not itself a child of the layer, so the box is
        // looked for first and then opened.
        auto& layer = platform::controls::PopUpManager::forStage(t.s.stage).layer();
        view::popups::PopupBox* box = nullptr;
        for (std::size_t i = 0; i < layer.numChildren() && !box; ++i)
            box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(i));
        ASSERT_NE(box, nullptr);
        auto* alert = dynamic_cast<view::popups::AlertPopup*>(box->panel());
        ASSERT_NE(alert, nullptr);
        // The two alerts differ by their title, so comparing it with the bundle text for the key
        // tells which check failed.
        EXPECT_EQ(alert->title, apptest::sharedLocale().getString("locale", c.alertTitleKey));
        return;
    }
    EXPECT_EQ(t.s.popupCount(), 0u);
    ASSERT_EQ(t.seen.size(), 1u);
    auto range = std::any_cast<TaskSearchData>(t.seen[0].data);
    EXPECT_DOUBLE_EQ(range.startDate, *c.start);
    EXPECT_DOUBLE_EQ(range.deliveryDate, *c.end);
    EXPECT_EQ(t.screen().inputInitialDate()->text(), c.shownFrom);
    EXPECT_EQ(t.screen().inputFinalDate()->text(), c.shownTo);
}

INSTANTIATE_TEST_SUITE_P(Dates, TaskFilter, ::testing::ValuesIn(kFilters),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks through one shared direction flag: pressing the same header again flips it, and pressing
// another header keeps it. The order of the steps matters, since each expectation builds on the
// direction left by the step before.
TEST(TaskSorting, HeadersShareOneDirectionFlagTextsSortByCharacterCodeAndScoresByValue) {
    TaskApp t;
    t.screen().sortBy(*t.screen().btnTitle(), t.screen().orderTitleField);  // before data: icon and flag only
    t.s.advanceMs(32);
    EXPECT_TRUE(t.screen().orderType);
    EXPECT_NE(t.screen().btnTitle()->currentIcon(), nullptr);
    t.screen().sortBy(*t.screen().btnTitle(), t.screen().orderTitleField);
    EXPECT_FALSE(t.screen().orderType);

    TaskFields a, b, c;
    a.name = "banana", a.score = 7.5, a.teacher = "Zé";
    b.name = "Abacaxi", b.score = 100, b.teacher = "Érica";
    c.name = "ameixa", c.score = 50, c.teacher = "bia";
    t.answer({task(a), task(b), task(c)});
    // The earlier presses set the icon and the flag, but data that arrives afterwards is not
    // sorted by them.
    EXPECT_EQ(t.shownNames(), (std::vector<std::string>{"banana", "Abacaxi", "ameixa"}));  // the server's order

    // A press on another header keeps the (descending) direction.
    EXPECT_TRUE(kZoneSet);
    t.s.tapCentreOf(*t.screen().btnScore());
    t.s.advanceMs(32);
    EXPECT_FALSE(t.screen().orderType);
    EXPECT_EQ(t.shownNames(), (std::vector<std::string>{"Abacaxi", "ameixa", "banana"}));  // 100, 50, 7.5
    EXPECT_EQ(t.screen().btnTitle()->currentIcon(), nullptr);  // only the last pressed shows an icon
    EXPECT_NE(t.screen().btnScore()->currentIcon(), nullptr);

    // The same header again, so the direction flips to ascending. Sorted as texts, "100" would
    // come before "50" and "7.5"; by value it comes last.
    t.s.tapCentreOf(*t.screen().btnScore());
    t.s.advanceMs(32);
    EXPECT_TRUE(t.screen().orderType);
    EXPECT_EQ(t.shownNames(), (std::vector<std::string>{"banana", "ameixa", "Abacaxi"}));  // 7.5, 50, 100
    ASSERT_TRUE(t.s.snapshot("task-sorted-by-score"));

    // No frame runs between the call and the check: sortBy reorders the collection before it
    // returns. The direction is still the ascending one left by the score header.
    t.screen().sortBy(*t.screen().btnTitle(), t.screen().orderTitleField);
    EXPECT_EQ(t.shownNames(), (std::vector<std::string>{"Abacaxi", "ameixa", "banana"}));  // upper case first
    t.screen().sortBy(*t.screen().btnTeacher(), t.screen().orderTeacherField);
    // Character codes decide: Z is 90, b is 98 and É is 201, so an accented capital comes after
    // the plain lower-case letters.
    EXPECT_EQ(t.shownNames(), (std::vector<std::string>{"banana", "ameixa", "Abacaxi"}));  // "Zé" < "bia" < "Érica"
    ASSERT_TRUE(t.s.snapshot("task-sorted"));
}

// Every header shows its sort arrow clear of its title, the narrow "Período" column included.
TEST(TaskSorting, TheArrowNeverTouchesItsHeadersTitle) {
    TaskApp t;
    TaskFields a;
    a.name = "banana";
    t.answer({task(a)});
    auto& screen = t.screen();
    struct Header {
        platform::controls::Button* button;
        const std::string* field;
    };
    // Each header is pressed in turn because the arrow shows only on the last one pressed; its
    // direction does not matter here.
    for (const Header h : {Header{screen.btnPeriod(), &screen.orderDateField}, Header{screen.btnTitle(), &screen.orderTitleField},
                           Header{screen.btnTeacher(), &screen.orderTeacherField},
                           Header{screen.btnScore(), &screen.orderScoreField}}) {
        SCOPED_TRACE(h.button->label());
        screen.sortBy(*h.button, *h.field);
        t.s.advanceMs(32);
        auto* icon = h.button->currentIcon();
        ASSERT_NE(icon, nullptr);
        // Both boxes are measured in the button's own coordinates, so 0 is the column's left edge
        // and actualWidth its right one.
        const auto title = h.button->labelRenderer()->bounds(h.button), arrow = icon->bounds(h.button);
        // Asks for a gap of at least 3 units, not merely for no overlap.
        EXPECT_LE(title.right() + 3, arrow.x) << "the arrow touches the title";
        EXPECT_GE(title.x, 0) << "the title leaves its column";
        // The half unit allows for rounding in the layout.
        EXPECT_LE(arrow.right(), h.button->actualWidth() + 0.5);
        if (h.button == screen.btnPeriod()) {
            ASSERT_TRUE(t.s.snapshot("task-sorted-by-period"));
        }
    }
}

// The cast gives null when the row is not an ItemRenderTask, so a changed row type shows up as a
// null pointer.
ItemRenderTask* rowOf(TaskApp& t, std::size_t i) { return dynamic_cast<ItemRenderTask*>(t.screen().list()->rowForIndex(i)); }
ItemRenderTaskGrouped* moduleRowOf(ItemRenderTask& row, std::size_t i) {
    return dynamic_cast<ItemRenderTaskGrouped*>(row.modulesList()->rowForIndex(i));
}

// Taps one module in each of three tasks. The event count must rise to 1 with the first tap and
// stay there, so every later check also covers the taps before it.
TEST(TaskRows, ModuleTapIsRaisedAgainFromTheAppWithItsRecordExceptOnExpiredOrSpentTasks) {
    TaskApp t;
    TaskFields open, expired, spent;
    // The module tapped below is "Decimais", which is completed: being done does not stop a module
    // from opening.
    open.nodes = std::vector{module("Frações", false, 0), module("Decimais", true, 80)};
    expired.name = "Vencida", expired.expired = true, expired.nodes = std::vector{module("Porcentagem", false, 0)};
    // Type 2 with two retries and two finished leaves no attempt, which blocks the module although
    // the task has not expired.
    spent.name = "Prova", spent.type = 2, spent.retries = 2, spent.finished = 2, spent.subject = "LPT";
    spent.nodes = std::vector{module("Leitura", false, 0, "LPT")};
    t.answer({task(open), task(expired), task(spent)});

    auto* first = moduleRowOf(*rowOf(t, 0), 1);
    ASSERT_NE(first, nullptr);
    t.s.tapCentreOf(*first);
    ASSERT_EQ(t.seen.size(), 1u);
    EXPECT_EQ(t.seen[0].type, TaskEvents::TASK_VISUALIZED_EVENT);
    // The payload is the tapped module's own record, not the task that holds it.
    EXPECT_EQ(*std::any_cast<std::shared_ptr<GroupedTaskVO>>(t.seen[0].data)->Name, "Decimais");

    auto* gone = moduleRowOf(*rowOf(t, 1), 0);
    EXPECT_EQ(gone->backgroundState(), ItemRenderTaskGrouped::SUBJECT_MAT_DISABLED);
    t.s.tapCentreOf(*gone);
    EXPECT_EQ(t.seen.size(), 1u);

    auto* noAttempts = moduleRowOf(*rowOf(t, 2), 0);
    // The subject code LPT maps to the POR looks, here in the disabled form.
    EXPECT_EQ(noAttempts->backgroundState(), ItemRenderTaskGrouped::SUBJECT_POR_DISABLED);
    t.s.tapCentreOf(*noAttempts);  // an evaluation with no attempts left opens nothing
    EXPECT_EQ(t.seen.size(), 1u);

    // A touch that begins on a row and ends elsewhere raises nothing.
    auto b = first->bounds(nullptr);
    // The app starts at (10, 100), so a release at (2, 2) falls outside it altogether.
    t.s.stage.processTouch(3, platform::display::TouchPhase::Began, {b.x + 5, b.y + 5});
    t.s.stage.processTouch(3, platform::display::TouchPhase::Ended, {2, 2});
    EXPECT_EQ(t.seen.size(), 1u);
    ASSERT_TRUE(t.s.snapshot("task-rows"));
}

TEST(TaskRows, LatenessAttemptsHeightAndModuleLooksFollowTheRecord) {
    TaskApp t;
    TaskFields late, onTime, three;
    // Ends one millisecond before the server's time, the smallest possible lateness. Three retries
    // less two finished leave the single attempt that the label shows.
    late.endMs = kBase - 1, late.type = 2, late.retries = 3, late.finished = 2;
    late.nodes = std::vector{module("A", false, 0), module("B", true, 90)};
    // Type 7 has no text of its own here and falls back to the default one.
    onTime.endMs = kBase, onTime.type = 7;  // an end equal to the server's time is not late
    three.nodes = std::vector{module("X", true, 33), module("Y", true, 34), module("Z", true, 34)};
    t.answer({task(late), task(onTime), task(three)});

    auto* lateRow = rowOf(t, 0);
    EXPECT_EQ(lateRow->labelPeriod()->textFormat().color, 0x9D0D0Du);
    // One millisecond before 10:30 is still 15 March, so the period text does not give the
    // lateness away; the colour does.
    EXPECT_EQ(lateRow->labelPeriod()->text(), "05/03 a 15/03");
    EXPECT_EQ(lateRow->labelAttempts()->text(), "1 tentativa");
    EXPECT_TRUE(lateRow->labelAttempts()->visible());
    // The module not done counts as 0: (0 + 90) / 2 = 45, shown without a decimal.
    EXPECT_EQ(lateRow->labelScore()->text(), "45");
    EXPECT_DOUBLE_EQ(lateRow->actualHeight(), 96);
    auto* notDone = moduleRowOf(*lateRow, 0);
    // Lateness marks only the module still to be done; the completed one in the same late task
    // keeps its normal icon and its subject's arrow.
    EXPECT_EQ(notDone->iconState(), ItemRenderTaskGrouped::ICON_LATE);
    EXPECT_EQ(notDone->arrowState(), ItemRenderTaskGrouped::ICON_ARROW_LATE);
    EXPECT_EQ(notDone->labelScore()->text(), "0");
    auto* done = moduleRowOf(*lateRow, 1);
    EXPECT_EQ(done->iconState(), ItemRenderTaskGrouped::ICON_COMPLETED);
    EXPECT_EQ(done->arrowState(), ItemRenderTaskGrouped::ICON_ARROW_MATH);
    EXPECT_EQ(done->labelScore()->text(), "90");

    auto* onTimeRow = rowOf(t, 1);
    EXPECT_EQ(onTimeRow->labelPeriod()->textFormat().color, 0x0E5058u);
    EXPECT_FALSE(onTimeRow->labelAttempts()->visible());
    EXPECT_EQ(onTimeRow->labelType()->text(), apptest::sharedLocale().getString("locale", "lbl_apptask_type_task_default"));
    // The task has no modules. The label shows a dash, although averageScore gives 0 for such a
    // task.
    EXPECT_EQ(onTimeRow->labelScore()->text(), "-");

    auto* threeRow = rowOf(t, 2);
    // Two modules made 96 above, so the third adds 37: the row grows with its module list.
    EXPECT_DOUBLE_EQ(threeRow->actualHeight(), 133);
    // (33 + 34 + 34) / 3 = 33.67, shown as 33.7.
    EXPECT_EQ(threeRow->labelScore()->text(), "33.7");
}

// Each type text, and the attempts of an evaluation: the type ends before the attempts' icon, and
// the info line stays inside the title column, between its two separators.
TEST(TaskRows, TheInfoLineKeepsTheTypeClearOfTheAttemptsAndInsideItsColumn) {
    TaskApp t;
    std::vector<std::shared_ptr<TaskVO>> tasks;
    for (int type : {1, 2, 4, 8}) {
        TaskFields f;
        // All the tasks get retries, so whether the attempts show depends on the type alone.
        f.name = "Avaliação", f.type = type, f.retries = 3;
        tasks.push_back(task(f));
    }
    t.answer(tasks);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto* row = rowOf(t, i);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row->labelType()->text());
        auto* line = row->labelAttempts()->parent();
        // The icon has no accessor in use here and is found by position, as the child just before
        // the attempts label. Changing the order of the line's children would make this measure
        // something else.
        const int at = line->childIndex(*row->labelAttempts());
        ASSERT_GT(at, 0);
        auto* icon = line->childAt(static_cast<std::size_t>(at - 1));  // the attempts' icon
        if (row->labelAttempts()->visible()) {
            const auto type = row->labelType()->bounds(row), mark = icon->bounds(row), count = row->labelAttempts()->bounds(row);
            EXPECT_LE(type.x + type.width, mark.x);
            EXPECT_LE(mark.x + mark.width, count.x);
        }
        // The +1 steps over the separator, so the title column begins just after it.
        const double columnLeft = row->ordPeriodWidth + 1, columnRight = columnLeft + row->ordTitleWidth;
        const auto block = line->bounds(row);
        EXPECT_GE(block.x, columnLeft);
        EXPECT_LE(block.x + block.width, columnRight);
    }
}

struct AverageCase {
    const char* name;
    std::vector<std::pair<bool, double>> modules;  // completed, score
    double average;
};
// Worked cases: in the first, (80 + 70 + 0) / 3 = 50, the 99 being dropped but its module still
// counted in the divisor. TwoThirds is 200 / 3 = 66.67, rounded to 66.7. NoModules must give 0 and
// not divide by zero.
const AverageCase kAverages[] = {
    {"NotCompletedCountsAsZero", {{true, 80}, {true, 70}, {false, 99}}, 50},
    {"OneDecimalHalfUp", {{true, 33}, {true, 34}, {true, 34}}, 33.7},
    {"TwoThirds", {{true, 100}, {true, 100}, {false, 0}}, 66.7},
    {"NoModules", {}, 0},
    {"AllZero", {{true, 0}, {true, 0}}, 0},
};

TEST(TaskRowAverage, SumsCompletedScoresOverAllModulesToOneDecimal) {
    for (const auto& c : kAverages) {
        TaskFields s;
        std::vector<std::shared_ptr<GroupedTaskVO>> nodes;
        for (auto [done, score] : c.modules) nodes.push_back(module("m", done, score));
        s.nodes = nodes;
        EXPECT_DOUBLE_EQ(ItemRenderTask::averageScore(*task(s)), c.average) << c.name;
    }
    // A record without a module list must average 0 as well, just like an empty list.
    TaskFields absent;
    absent.nodes = std::nullopt;
    EXPECT_DOUBLE_EQ(ItemRenderTask::averageScore(*task(absent)), 0);
}

TEST(TaskApp, AnEmptyAnswerShowsTheNoTaskMessageCentred) {
    TaskApp t;
    // No data yet is not the same as no tasks: the message waits for an answer, so it does not
    // show while the request is still open.
    EXPECT_FALSE(t.screen().emptyLabel()->visible());  // before the first answer
    t.answer({});
    auto* label = t.screen().emptyLabel();
    ASSERT_TRUE(label->visible());
    EXPECT_EQ(label->text(), apptest::sharedLocale().getString("locale", "lbl_apptask_no_task"));
    // Compares the middle of the label with the middle of the screen, allowing one unit for
    // rounding.
    EXPECT_NEAR(label->x() + label->actualWidth() / 2, t.screen().actualWidth() / 2, 1);
    ASSERT_TRUE(t.s.snapshot("task-empty"));
}

TEST(TaskGroupedScreen, TitleFollowsTheFirstModuleAndHeadersShareTheDirection) {
    tasktest::TaskStage s;
    auto made = std::make_unique<ScreenTaskGrouped>();
    // The screen stands alone here, so the test supplies the navigation bar area and the size
    // before adding it to the stage.
    made->navBarReference = {0, 0, 1004, 45};
    made->setSize(1004, 600);
    auto& screen = s.stage.addChild(std::move(made));
    auto modules = std::make_shared<platform::controls::Array>();
    for (auto m : {module("Frações", true, 7.5), module("adição", false, 0), module("Medidas", true, 100)})
        modules->push_back(m);
    screen.setDataProvider(std::make_shared<ListCollection>(modules));
    s.advanceMs(32);
    EXPECT_EQ(screen.titleLabel()->text(), "Frações");
    // Reads the provider afresh at each call, so it follows every sort.
    auto names = [&] {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < screen.dataProvider()->length(); ++i)
            out.push_back(*std::any_cast<std::shared_ptr<GroupedTaskVO>>(screen.dataProvider()->getItemAt(i))->Name);
        return out;
    };
    s.tapCentreOf(*screen.btnModule());
    s.advanceMs(32);
    // By character code F is 70, M is 77 and a is 97, so the lower-case name comes last when
    // ascending.
    EXPECT_EQ(names(), (std::vector<std::string>{"Frações", "Medidas", "adição"}));
    s.tapCentreOf(*screen.btnModule());
    s.advanceMs(32);
    EXPECT_EQ(names(), (std::vector<std::string>{"adição", "Medidas", "Frações"}));
    EXPECT_EQ(screen.titleLabel()->text(), "adição");  // the sort put it first
    s.tapCentreOf(*screen.btnScore());  // keeps the reversed direction
    s.advanceMs(32);
    EXPECT_EQ(names(), (std::vector<std::string>{"Medidas", "Frações", "adição"}));  // 100, 7.5, 0
    ASSERT_TRUE(s.snapshot("task-grouped"));

    screen.setDataProvider(std::make_shared<ListCollection>());
    s.advanceMs(32);
    EXPECT_TRUE(screen.emptyLabel()->visible());
    // "Medidas" was first after the score sort, and with no first module to replace it the title
    // keeps that name.
    EXPECT_EQ(screen.titleLabel()->text(), "Medidas");  // an empty list leaves the title
}

TEST(TaskApp, OnATouchWindowsScreenEachDateFieldHasAKeyboardButtonThatFocusesIt) {
    // The flag is process-wide and takes effect when a screen is built, so it is set before the
    // first app exists. The inner block ends that app before the flag is cleared for the plain
    // one.
    model::Constants::NEED_KEYBOARD_BTN = true;
    {
        TaskApp t;
        auto* kb = t.screen().btKeyboardFinal();
        ASSERT_NE(kb, nullptr);
        EXPECT_DOUBLE_EQ(t.screen().inputFinalDate()->actualWidth(), 120);  // room for the button
        t.s.tapCentreOf(*kb);  // off Windows no process starts: the field only takes the focus
        // Checks both fields, since each has its own button and a mixed-up pair would focus the
        // wrong one.
        EXPECT_TRUE(t.screen().inputFinalDate()->hasFocus());
        EXPECT_FALSE(t.screen().inputInitialDate()->hasFocus());
    }
    model::Constants::NEED_KEYBOARD_BTN = false;
    TaskApp plain;
    // With the flag off the button is not created at all, and the field is 110 wide instead of
    // 120.
    EXPECT_EQ(plain.screen().btKeyboardInitial(), nullptr);
    EXPECT_DOUBLE_EQ(plain.screen().inputFinalDate()->actualWidth(), 110);
}

}  // namespace
