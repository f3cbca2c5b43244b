/*
 * Parses short JSON literals into the achievement, task, index and practice records and checks
 * what their getters give back. The main subject is how a missing key, a null and an empty list
 * differ, because that rule is not the same for every record. Reading goes through parse, whose
 * result is tested with ok() and then dereferenced like a pointer; writing goes through toJson and
 * toStrParams. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "platform/json/Mapper.h"
#include "platform/json/QueryWriter.h"
#include "platform/json/Writer.h"

namespace vindel::business::service::vo::apps {
namespace {

using platform::json::parse;

TEST(ModuleAchievement, KeepsTheLastBirdAndTrophy) {
    struct Case { const char* name; const char* text; int bird; int trophy; };  // ids, 0 = none
    // Category 1 fills Bird, category 2 fills Trophy and category 3 fills neither. In TwoBirds the
    // ids 1 and 3 both have category 1, so the later one, 3, is expected, with 2 as the trophy.
    const Case cases[] = {
        {"NoKey", R"({"NumStars":2})", 0, 0},
        {"Null", R"({"Achievements":null})", 0, 0},
        {"NoTrophy", R"({"Achievements":[{"AchievementId":1,"CategoryAchievementTypeId":1}]})", 1, 0},
        {"TwoBirds", R"({"Achievements":[{"AchievementId":1,"CategoryAchievementTypeId":1},
                                         {"AchievementId":2,"CategoryAchievementTypeId":2},
                                         {"AchievementId":3,"CategoryAchievementTypeId":1}]})", 3, 2},
        {"StarsIgnored", R"({"Achievements":[{"AchievementId":4,"CategoryAchievementTypeId":3}]})", 0, 0},
    };
    for (const Case& c : cases) {
        auto r = parse<achievements::ModuleAchievementResponseVO>(c.text);
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r->Bird() ? r->Bird()->AchievementId : 0, c.bird) << c.name;
        EXPECT_EQ(r->Trophy() ? r->Trophy()->AchievementId : 0, c.trophy) << c.name;
        // Only the NoKey row sends NumStars, so it alone proves that a received value, 2, reaches
        // StarsCount.
        EXPECT_EQ(r->StarsCount(), r->NumStars) << c.name;
        const auto out = platform::json::toJson(*r);  // transient getters are left out
        EXPECT_FALSE(out.contains("Bird") || out.contains("Trophy") || out.contains("StarsCount")) << c.name;
    }
}

TEST(TaskList, CopiesTheTaskTypeOntoItsModules) {
    auto r = parse<task::ListTasksResponseVO>(R"({"Tasks":[
        {"TaskId":1,"HomeworkTypeId":2,"Nodes":[{"HomeworkTypeId":9},{"HomeworkTypeId":1}]},
        {"TaskId":2,"HomeworkTypeId":3},
        {"TaskId":3,"Nodes":null},
        {"TaskId":4,"Nodes":[]}]})");
    ASSERT_TRUE(r.ok());
    const auto& tasks = *r->NavigationsGetter();
    ASSERT_EQ(tasks.size(), 4u);  // a task without modules is still listed
    // The modules arrive with 9 and 1, and both must end up with the 2 of their task.
    for (const auto& node : *tasks[0]->GetNodes()) EXPECT_EQ(node->HomeworkTypeId, 2);
    EXPECT_FALSE(tasks[1]->GetNodes());  // key missing
    EXPECT_FALSE(tasks[2]->GetNodes());  // null: none
    ASSERT_TRUE(tasks[3]->GetNodes());   // empty list: empty collection
    EXPECT_TRUE(tasks[3]->GetNodes()->empty());
    EXPECT_TRUE(std::isnan(r->DateTimeNow));  // missing: the device clock is used instead

    auto empty = parse<task::ListTasksResponseVO>(R"({"Tasks":null})");
    // Here null yields an empty collection, unlike the null Nodes of a task, so callers can loop
    // over the task list without a null check.
    ASSERT_TRUE(empty->NavigationsGetter());
    EXPECT_TRUE(empty->NavigationsGetter()->empty());

    auto grouped = parse<task::GroupedTaskVO>(R"({"Name":"m"})");
    EXPECT_EQ(grouped->Accomplishment, 0);
    EXPECT_FALSE(grouped->isLate);
}

TEST(Index, AbsentAndNullListsDiffer) {
    auto r = parse<index::ClientIndexResponseVO>(R"({"Levels":[{"Level":3},{"Level":4,"IndexItens":null},
        {"Level":5,"IndexItens":[{"ItemId":1,"Children":[{"ItemId":2}]}]}],"Modules":null})");
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r->ModulesGetter());
    EXPECT_TRUE(r->ModulesGetter()->empty());
    // The index's own lists must be there: an answer without one is no index.
    EXPECT_FALSE(parse<index::ClientIndexResponseVO>(R"({"Levels":[]})").ok());
    EXPECT_FALSE(parse<index::ClientIndexResponseVO>(R"({"Modules":[]})").ok());
    const auto& levels = *r->LevelsGetter();
    ASSERT_EQ(levels.size(), 3u);
    // Level 3 has no key and gives a null pointer, while level 4 sends null and gives an empty
    // collection.
    EXPECT_FALSE(levels[0]->IndexItensGetter());
    ASSERT_TRUE(levels[1]->IndexItensGetter());
    EXPECT_TRUE(levels[1]->IndexItensGetter()->empty());
    EXPECT_EQ((*levels[2]->IndexItensGetter())[0]->ChildrenGetter()->at(0)->ItemId, 2);
}

TEST(Practices, QueryAndDisplayDate) {
    academy::PracticeRequestVO q;
    q.idUser = 123;
    // The test never sets intMonth, so its initial -1 must be sent as well.
    EXPECT_EQ(platform::json::toStrParams(q), "?idUser=123&intMonth=-1");

    academy::PracticeVO p;
    // Day, month and year are only reordered, never padded: 2015-3-9 becomes 9/3/2015. The time
    // part is dropped, and text that holds no date gives an empty string.
    const std::pair<const char*, const char*> dates[] = {
        {"2015-03-09T00:00:00", "09/03/2015"}, {"2015-3-9T10:11", "9/3/2015"}, {"", ""}, {"garbage", ""}};
    for (auto [sent, shown] : dates) {
        p.ReferenceDate = sent;
        EXPECT_EQ(p.displayDate(), shown) << sent;
    }
}

}  // namespace
}  // namespace vindel::business::service::vo::apps
