// Every record against its hand-written fixture: all keys known letter for letter, full values
// mapped, extra and wrong-case keys ignored, missing keys keep the defaults, null keeps non-nullable
// defaults, and each wrongly typed member fails with its key as the path.

#include <gtest/gtest.h>

#include <set>

#include "RecordFixture.h"
#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/apps/monitoring/MonitoringRecords.h"
#include "app/business/service/vo/apps/notification/NotificationRecords.h"
#include "app/business/service/vo/apps/performance/PerformanceRecords.h"
#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "app/business/service/vo/bi/BIRecords.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/evaluation/LegacyEvaluationRecords.h"
#include "app/business/service/vo/navigation/AncestryRecords.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/business/service/vo/navigation/LegacyRecords.h"
#include "app/business/service/vo/navigation/NavigationRequestVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "app/business/service/vo/token/TokenRecords.h"
#include "app/business/service/vo/user/AppRecords.h"
#include "app/business/service/vo/user/AuthenticationRequestVO.h"
#include "app/business/service/vo/user/LoginRequestVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "platform/json/Writer.h"

namespace vindel::business::service::vo::testing {
namespace {

using platform::json::Field;
using platform::json::FieldKind;
using platform::json::ValueType;
using nlohmann::json;

// Only these kinds are compared value by value after a round trip. A nested record is written with
// all its fields and aliases, so its output can hold more keys than the fixture sent.
bool isScalar(ValueType t) {
    return t == ValueType::Bool || t == ValueType::Integer || t == ValueType::Number || t == ValueType::Text;
}

// A value of the wrong kind for a member of type t (none for free JSON members).
std::optional<json> wrongValueFor(ValueType t) {
    // The values are near misses, so that a silent conversion would be caught: 1 must not pass as
    // true, nor the text "12" as a number.
    switch (t) {
    case ValueType::Bool: return json(1);
    case ValueType::Integer:
    case ValueType::Number: return json("12");
    case ValueType::Text: return json(5);
    case ValueType::Record: return json(5);
    // An object is a container as well, but it must not be taken for a list.
    case ValueType::List: return json::object();
    // A free JSON member accepts any value, so there is nothing wrong to send and the caller skips
    // it.
    default: return std::nullopt;
    }
}

// Runs every row through the same stages: key names, full values, empty object, all nulls and one
// wrong type at a time. Each stage maps into a fresh record, because mapInto changes its target
// and leftovers would hide a missing assignment. A failed ASSERT leaves this function at once, so
// the remaining rows and the final search for unused fixtures are then skipped.
void checkGroup(const std::string& group, const std::vector<RecordRow>& rows) {
    // A missing or empty fixture file makes the JSON parser throw here, which fails the test
    // before any row is looked at.
    const json fixture = loadFixture(group);
    // Names seen in the table are collected so that the last loop can find fixture entries without
    // a row. A record dropped from a table but still in the file is reported that way.
    std::set<std::string> covered;
    for (const RecordRow& r : rows) {
        // Adds the group and record name to every failure in this pass of the loop, since the
        // checks below mention only the field.
        SCOPED_TRACE(std::string(group) + "/" + r.name);
        // The check must come before the lookups: on a const JSON object, operator[] with an
        // unknown key is undefined.
        ASSERT_TRUE(fixture.contains(r.name)) << "no fixture";
        covered.insert(r.name);
        const json& full = fixture[r.name].at("full");
        // The "full" entry is mandatory and at() throws without it, while "extra" may be left out
        // and then counts as empty.
        const json extra = fixture[r.name].value("extra", json::object());
        // The record made here is destroyed at the end of the statement. The description it
        // returns must therefore belong to the type and not to the instance, because info is used
        // for the rest of the loop.
        const auto& info = r.make()->recordInfo();

        // The fixture's keys are exactly the record's writable keys.
        std::set<std::string> declared, written;
        // Read-only getters are left out here, as the fixture's full object lists only keys that
        // can be received.
        for (const Field& f : info.fields())
            if (f.isWritable()) declared.insert(f.name());
        for (const auto& [key, value] : full.items()) written.insert(key);
        // Equality works in both directions: a new field without a fixture value fails, and so
        // does a fixture key that the record no longer knows or spells in another case.
        EXPECT_EQ(written, declared);

        // Full values, with the extra keys mixed in.
        json withExtra = full;
        // On an equal key the value from extra replaces the one from full, so extra must not
        // repeat a writable key.
        withExtra.update(extra);
        auto mapped = r.make();
        auto error = platform::json::mapInto(*mapped, withExtra);
        ASSERT_FALSE(error) << error->message();
        const json out = platform::json::toJson(*mapped);
        for (const Field& f : info.fields()) {
            // Transient fields are not written, and at() would throw on their missing keys.
            // Records, lists and free JSON are covered by the mapping succeeding, not by comparing
            // values.
            if (f.isDataField() && isScalar(f.type()) && !f.isTransient()) {
                EXPECT_EQ(out.at(f.name()), full.at(f.name())) << f.name();
            }
        }
        for (const auto& [key, value] : extra.items()) {
            // An extra key falls into one of two checked cases. Unknown to the record, it must not
            // appear in the output. As the name of a read-only getter it may appear, but then with
            // the getter's own result.
            if (!info.find(key)) {
                EXPECT_FALSE(out.contains(key)) << key;
            } else if (!declared.count(key) && out.contains(key)) {
                // This works only if the fixture's value differs from what the getter computes; an
                // equal value would fail although nothing was written.
                EXPECT_NE(out.at(key), value) << "getter " << key << " was written";
            }
        }

        // Missing keys keep the initial values.
        const json defaults = platform::json::toJson(*r.make());
        auto empty = r.make();
        error = platform::json::mapInto(*empty, json::object());
        // For a record with a required key only the failure itself is checked; what the target
        // holds afterwards is left open.
        if (r.hasRequired) {
            EXPECT_TRUE(error);
        } else {
            ASSERT_FALSE(error) << error->message();
            EXPECT_EQ(platform::json::toJson(*empty), defaults);
        }

        // Null everywhere maps: texts become absent, other data members keep their initial values.
        json nulls = json::object();
        // Required keys are set to null too, and the mapping must still succeed: required means
        // that the key is present, not that it has a value.
        for (const auto& [key, value] : full.items()) nulls[key] = nullptr;
        auto nulled = r.make();
        error = platform::json::mapInto(*nulled, nulls);
        ASSERT_FALSE(error) << error->message();
        const json nulledOut = platform::json::toJson(*nulled);
        // Free JSON members are skipped because null is an ordinary value for them.
        for (const Field& f : info.fields())
            if (f.isDataField() && f.type() != ValueType::Any && !f.isTransient()) {
                // An empty json() is null. NavigationRequestVO shows both outcomes: NodeCode
                // starts as "" but is written as null after receiving null, while Level stays at
                // -1 and MaxLevel at 9.
                EXPECT_EQ(nulledOut.at(f.name()), f.type() == ValueType::Text ? json() : defaults.at(f.name()))
                    << f.name();
            }

        // Each wrongly typed member fails, naming itself.
        for (const Field& f : info.fields()) {
            // A read-only getter takes no input, so a wrong value for it would be ignored instead
            // of failing.
            if (!f.isWritable()) continue;
            const auto wrong = wrongValueFor(f.type());
            if (!wrong) continue;
            // Starting from the full object keeps every other member valid, so an error can come
            // only from the one replaced next.
            json bad = full;
            bad[f.name()] = *wrong;
            auto target = r.make();
            error = platform::json::mapInto(*target, bad);
            ASSERT_TRUE(error) << f.name() << " accepted " << wrong->dump();
            // The member sits at the top level, so the path is its bare name without a dot.
            EXPECT_EQ(error->path, f.name());
            // Mapping failures share one number, so callers can recognise them without reading the
            // message.
            EXPECT_EQ(error->number(), platform::json::kMappingErrorNumber);
        }
    }
    // Every fixture entry belongs to a record of the group.
    for (const auto& [key, value] : fixture.items()) EXPECT_TRUE(covered.count(key)) << "unused fixture " << key;
}

// Each test below is a table for one fixture file. A new record needs a row here and an entry of
// the same name in that file; either one without the other fails.
TEST(RecordMapping, User) {
    using namespace user;
    // The second argument true marks a record that cannot be mapped from an empty object. A wrong
    // flag fails in either direction, because the empty-object stage expects an error exactly when
    // it is set.
    checkGroup("user", {
        row<UserVO>("UserVO"),
        row<AuthorizationRequestVO>("AuthorizationRequestVO"),
        row<AuthenticationRequestVO>("AuthenticationRequestVO"),
        row<LoginRequestVO>("LoginRequestVO"),
        row<AuthorizationResponseVO>("AuthorizationResponseVO"),
        row<LoginResponseVO>("LoginResponseVO"),
        row<AppVO>("AppVO"),
        row<AppRequestVO>("AppRequestVO"),
        row<ListAppsResponseVO>("ListAppsResponseVO", true),
    });
}

TEST(RecordMapping, Token) {
    using namespace token;
    // No row is flagged, so all of these records must map from an empty object, the token answer
    // included.
    checkGroup("token", {
        row<ValidateTokenVO>("ValidateTokenVO"),
        row<RefreshTokenVO>("RefreshTokenVO"),
        row<TokenResponseVO>("TokenResponseVO"),
    });
}

TEST(RecordMapping, Navigation) {
    using namespace navigation;
    // The NavigationResponse envelopes are flagged because their list key must be present. The
    // nodes inside them are not, so a node without its identity block still maps.
    checkGroup("navigation", {
        row<NodeVO>("NodeVO"),
        row<NavigationVO>("NavigationVO"),
        row<NavigationNodeResponseVO>("NavigationNodeResponseVO"),
        row<DisciplinaVO>("DisciplinaVO"),
        row<DisciplinaSerieVO>("DisciplinaSerieVO"),
        row<DisciplinaSerieEixoVO>("DisciplinaSerieEixoVO"),
        row<HabilidadeVO>("HabilidadeVO"),
        row<ModuloVO>("ModuloVO"),
        row<ConteudoVO>("ConteudoVO"),
        row<NavigationNodeResponseChildrenVO>("NavigationNodeResponseChildrenVO"),
        row<NavigationRequestVO>("NavigationRequestVO"),
        row<NavigationResponseDisciplineVO>("NavigationResponseDisciplineVO", true),
        row<NavigationResponseLevelVO>("NavigationResponseLevelVO", true),
        row<NavigationResponseSkillVO>("NavigationResponseSkillVO", true),
        row<NavigationResponseModuleVO>("NavigationResponseModuleVO", true),
        row<NavigationResponseChildrenVO>("NavigationResponseChildrenVO", true),
        row<NavigationResponseContentVO>("NavigationResponseContentVO", true),
        row<ParentNodeByNodeCodeRequestVO>("ParentNodeByNodeCodeRequestVO"),
        row<ParentNodeByNodeIdRequestVO>("ParentNodeByNodeIdRequestVO"),
        row<ParentNodeByNodeCodeResponseVO>("ParentNodeByNodeCodeResponseVO"),
        row<ContentRequestVO>("ContentRequestVO"),
        row<ContentResponseVO>("ContentResponseVO"),
        row<RestartModuleRequestVO>("RestartModuleRequestVO"),
        row<IndicationRequestVO>("IndicationRequestVO"),
        row<IndicationResponseVO>("IndicationResponseVO", true),
        row<IndicationVO>("IndicationVO"),
        row<ProtectedUrlRequestVO>("ProtectedUrlRequestVO"),
        row<ProtectedUrlResponseVO>("ProtectedUrlResponseVO", true),
        row<ModuloRequisicaoVO>("ModuloRequisicaoVO"),
        row<ConteudoRequisicaoVO>("ConteudoRequisicaoVO"),
    });
}

TEST(RecordMapping, Evaluation) {
    using namespace evaluation;
    // QuestionsResponseVO is the only one here with a required key; the other answers map even
    // when their data block is missing.
    checkGroup("evaluation", {
        row<NextResultDataVO>("NextResultDataVO"),
        row<GraphicItemDataVO>("GraphicItemDataVO"),
        row<AnswerResultDataVO>("AnswerResultDataVO"),
        row<CloseResultDataVO>("CloseResultDataVO"),
        row<OpenRequestVO>("OpenRequestVO"),
        row<ParameterVO>("ParameterVO"),
        row<Open64RequestVO>("Open64RequestVO"),
        row<NextAndCloseRequestVO>("NextAndCloseRequestVO"),
        row<AnswerRequestVO>("AnswerRequestVO"),
        row<QuestionsRequestVO>("QuestionsRequestVO"),
        row<QuestionFindRequestVO>("QuestionFindRequestVO"),
        row<FindEvaluationResponseVO>("FindEvaluationResponseVO"),
        row<OpenResponseVO>("OpenResponseVO"),
        row<Open64ResponseVO>("Open64ResponseVO"),
        row<NextResponseVO>("NextResponseVO"),
        row<AnswerResponseVO>("AnswerResponseVO"),
        row<CloseResponseVO>("CloseResponseVO"),
        row<QuestionsResponseVO>("QuestionsResponseVO", true),
        row<QuestionFindResponseVO>("QuestionFindResponseVO"),
        row<AvaliacaoRequisicaoVO>("AvaliacaoRequisicaoVO"),
        row<AvaliacaoRespostaVO>("AvaliacaoRespostaVO"),
        row<QuestaoVO>("QuestaoVO"),
    });
}

TEST(RecordMapping, AchievementsTasksNotifications) {
    using namespace apps::achievements;
    using namespace apps::task;
    using namespace apps::notification;
    // Three namespaces share the fixture file user-apps, so record names must be unique across all
    // of them, both for the using directives and for the keys in the file.
    checkGroup("user-apps", {
        row<AchievementVO>("AchievementVO"),
        row<ModuleAchievementRequestVO>("ModuleAchievementRequestVO"),
        row<ModuleAchievementResponseVO>("ModuleAchievementResponseVO"),
        row<ListAchievementRequestVO>("ListAchievementRequestVO"),
        row<ListAchievementResponseVO>("ListAchievementResponseVO", true),
        row<AchievementsLevelVO>("AchievementsLevelVO"),
        row<AchievementRequestVO>("AchievementRequestVO"),
        row<AchievementResponseVO>("AchievementResponseVO"),
        row<AchievementUserViewedRequestVO>("AchievementUserViewedRequestVO"),
        row<ListTasksRequestVO>("ListTasksRequestVO"),
        row<ListTasksResponseVO>("ListTasksResponseVO", true),
        row<TaskVO>("TaskVO"),
        row<GroupedTaskVO>("GroupedTaskVO"),
        row<TaskUserViewedRequestVO>("TaskUserViewedRequestVO"),
        row<NotificationUserViewedRequestVO>("NotificationUserViewedRequestVO"),
        row<ListNotificationsResponseVO>("ListNotificationsResponseVO", true),
        row<NotificationCountResponseVO>("NotificationCountResponseVO", true),
        row<NotificationVO>("NotificationVO"),
    });
}

TEST(RecordMapping, IndexAndPractices) {
    using namespace apps::index;
    using namespace apps::academy;
    // The practice records live in the index fixture file as well, so a new practice record gets
    // its entry there.
    checkGroup("index", {
        row<ClientIndexRequestVO>("ClientIndexRequestVO"),
        row<CheckIndexResponseVO>("CheckIndexResponseVO", true),
        row<ClientIndexResponseVO>("ClientIndexResponseVO", true),
        row<LevelIndexResponseVO>("LevelIndexResponseVO"),
        row<ClientIndexItemResponseVO>("ClientIndexItemResponseVO"),
        row<PracticeRequestVO>("PracticeRequestVO"),
        row<PracticeResponseVO>("PracticeResponseVO", true),
        row<PracticeVO>("PracticeVO"),
    });
}

// Performance and monitoring each declare a StudentVO. Aliases keep the two apart, where using
// directives for both would make the name ambiguous.
TEST(RecordMapping, Reports) {
    using namespace bi;
    using namespace report;
    namespace perf = apps::performance;
    namespace mon = apps::monitoring;
    // The fixture keys of the two StudentVO records carry a prefix for the same reason.
    // PerformanceChildrenVO is not flagged although the EvaluationPerformanceVO it holds is: the
    // inner requirement applies only once an Evaluation object is sent, so an empty outer object
    // still maps.
    checkGroup("report", {
        row<BICustomCubeRequestVO>("BICustomCubeRequestVO"),
        row<BICubeRequestVO>("BICubeRequestVO"),
        row<BICustomCubeResponseVO>("BICustomCubeResponseVO", true),
        row<BICubeResponseVO>("BICubeResponseVO", true),
        row<BIResultItem>("BIResultItem"),
        row<MenuContentAchievementsRequestVO>("MenuContentAchievementsRequestVO"),
        row<MenuContentAchievementsResponseVO>("MenuContentAchievementsResponseVO", true),
        row<StudentResumeEvaluationVO>("StudentResumeEvaluationVO"),
        row<perf::PerformanceRequestVO>("PerformanceRequestVO"),
        row<perf::PerformanceResponseVO>("PerformanceResponseVO"),
        row<perf::PerformanceStrongVO>("PerformanceStrongVO", true),
        row<perf::PerformanceWeakVO>("PerformanceWeakVO", true),
        row<perf::PerformanceDetailedVO>("PerformanceDetailedVO"),
        row<perf::PerformanceChildrenVO>("PerformanceChildrenVO"),
        row<perf::EvaluationPerformanceVO>("EvaluationPerformanceVO", true),
        row<perf::TeacherPerformanceResponseVO>("TeacherPerformanceResponseVO", true),
        row<perf::ClassPerformanceVO>("ClassPerformanceVO"),
        row<perf::StudentVO>("performance.StudentVO"),
        row<mon::MonitoringListRequestVO>("MonitoringListRequestVO"),
        row<mon::MonitoringRequestVO>("MonitoringRequestVO"),
        row<mon::MonitoringListResponseVO>("MonitoringListResponseVO", true),
        row<mon::ClassesVO>("ClassesVO"),
        row<mon::StudentVO>("monitoring.StudentVO"),
        row<mon::MonitoringResponseVO>("MonitoringResponseVO", true),
        row<mon::ModuleVO>("ModuleVO"),
        row<mon::GraphicItemData>("GraphicItemData"),
        row<QuestionViewRequestVO>("QuestionViewRequestVO"),
    });
}

}  // namespace
}  // namespace vindel::business::service::vo::testing
