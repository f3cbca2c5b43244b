/*
 * Checks the evaluation, report cube, attempt, monitoring and performance records, both as parsed
 * answers and as written request bodies. Answers are parsed from literals and then followed
 * through nested getters, where lists of lists and self-nesting rows are the delicate part.
 * Request bodies are compared as whole JSON objects, so a dropped, added or renamed key fails
 * while key order does not matter. The tests also fix, record by record, whether a null list
 * becomes an empty collection or no collection at all.
 */
#include <gtest/gtest.h>

#include "app/business/service/vo/apps/monitoring/MonitoringRecords.h"
#include "app/business/service/vo/apps/performance/PerformanceRecords.h"
#include "app/business/service/vo/bi/BIRecords.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

namespace vindel::business::service::vo {
namespace {

using platform::json::parse;

TEST(EvaluationTrail, AbsentNullAndTwoSteps) {
    // A missing key gives a null pointer, which a caller must test before looping; the explicit
    // null below gives an empty collection.
    EXPECT_FALSE(parse<evaluation::NextResultDataVO>("{}")->GraphicDataGetter());
    auto nulled = parse<evaluation::NextResultDataVO>(R"({"GraphicData":null})");
    ASSERT_TRUE(nulled->GraphicDataGetter());
    EXPECT_TRUE(nulled->GraphicDataGetter()->empty());

    auto answer = parse<evaluation::AnswerResponseVO>(R"({"ResultData":{"MustShowContent":true,
        "GraphicData":[[{"Id":1,"TypeId":1}],[{"Id":2,"TypeId":2},{"Id":3,"TypeId":3,"Optional":true}]]}})");
    ASSERT_TRUE(answer.ok());
    // The outer list holds the steps and each inner list the items of one step. The sample has one
    // item in the first step and two in the second, so steps[1][1] is the item with Id 3.
    const auto& steps = *answer->ResultData->GraphicDataGetter();
    ASSERT_EQ(steps.size(), 2u);
    ASSERT_EQ(steps[1].size(), 2u);
    // IdTipoItem is the alias that reads TypeId, here 3.
    EXPECT_EQ(steps[1][1]->IdTipoItem(), evaluation::GraphicItemDataVO::TYPE_CONTENT);
    EXPECT_TRUE(steps[1][1]->Optional);
    EXPECT_TRUE(answer->ResultData->MustShowContent);

    EXPECT_TRUE(parse<evaluation::QuestionsResponseVO>(R"({"Questions":[]})")->QuestionsGetter()->empty());
}

TEST(EvaluationOpen, BodyAlwaysCarriesAllSevenParameters) {
    evaluation::OpenRequestVO open;
    open.Parameters = std::make_shared<evaluation::ParameterVO>();
    // Only two members are set. The other ids must still be written as 0 and the identifiers as
    // null, not left out.
    open.Parameters->EvaluationTypeId = 3;
    open.Parameters->ModuleId = 77;
    EXPECT_EQ(platform::json::toJson(open), nlohmann::json::parse(R"({"Parameters":{"EvaluationTypeId":3,
        "LevelIdentifier":null,"ModuleIdentifier":null,"HomeworkId":0,"UserIndicationNodeId":0,"ModuleId":77,
        "MainQuestionIdentifier":null}})"));
}

TEST(Cubes, RequestBodyAndNestedRows) {
    bi::BICustomCubeRequestVO cube;
    cube.cube = "ModuleProficiencyAreaByUser";
    cube.parameters = {{"idModule", 77}, {"idUser", 123}};
    // groupby is never set and must still appear in the body as null.
    EXPECT_EQ(platform::json::toJson(cube), nlohmann::json::parse(
        R"({"cube":"ModuleProficiencyAreaByUser","parameters":{"idModule":77,"idUser":123},"groupby":null})"));

    auto ranking = parse<bi::BICustomCubeResponseVO>(R"({"Items":[{"YAxisStringKey":"class","GroupBy":[
        {"GroupBy":[{"XAxisName":"Ana","ZAxisName":"1","Values":{"score":9,"isme":1}},{"XAxisName":"Bia"},{"XAxisName":"Caio"}]}]}]})");
    ASSERT_TRUE(ranking.ok());
    // Rows nest in rows of the same type: the item "class", one unnamed group, then three pupils.
    // The reference points into ranking, which has to stay alive while pupils is used.
    const auto& pupils = *ranking->ItemsGetter()->at(0)->GroupByGetter()->at(0)->GroupByGetter();
    ASSERT_EQ(pupils.size(), 3u);
    EXPECT_EQ(pupils[0]->Values.at("isme"), 1);
    // A pupil without the GroupBy key ends the nesting with a null pointer, whereas a null GroupBy
    // gives an empty collection.
    EXPECT_TRUE(pupils[2]->GroupByGetter() == nullptr);
    EXPECT_TRUE(parse<bi::BIResultItem>(R"({"GroupBy":null})")->GroupByGetter()->empty());
}

TEST(Attempts, EvaluationsAndTheirTrails) {
    EXPECT_TRUE(parse<report::MenuContentAchievementsResponseVO>(R"({"Evaluations":[]})")->EvaluationsArray()->empty());
    auto r = parse<report::MenuContentAchievementsResponseVO>(
        R"({"Evaluations":[{"Try":1,"Evaluation":[[{"Id":1}],[{"Id":2},{"Id":3}]]}]})");
    ASSERT_TRUE(r.ok());
    // Index 1 is the second step of the attempt, the one holding the ids 2 and 3.
    EXPECT_EQ(r->EvaluationsArray()->at(0)->EvaluationArray()->at(1).size(), 2u);
}

TEST(Monitoring, NullListsGiveNoneAndAliasesReadFields) {
    // Monitoring lists differ from the trails and cube rows above: null gives no collection here,
    // so callers must check the pointer.
    EXPECT_FALSE(parse<apps::monitoring::MonitoringResponseVO>(R"({"Modules":null})")->Modulos());
    EXPECT_FALSE(parse<apps::monitoring::ClassesVO>(R"({"Students":null})")->Alunos());
    auto list = parse<apps::monitoring::MonitoringListResponseVO>(
        R"({"Classes":[{"Id":4,"Name":"3A","Students":[{"Id":5,"WasConnected":true,"Module":{"Score":40}}]}]})");
    ASSERT_TRUE(list.ok());
    const auto& cls = *list->ClassesGetter()->at(0);
    EXPECT_EQ(cls.IdTurma(), 4);
    EXPECT_EQ(cls.NomeTurma(), "3A");
    EXPECT_TRUE(cls.Alunos()->at(0)->Conectado());
    EXPECT_EQ(cls.Alunos()->at(0)->ModuloAcompanhamento()->Pontuacao(), 40);
}

TEST(Performance, RequiredLevelAndPublicStudents) {
    auto missing = parse<apps::performance::PerformanceChildrenVO>(R"({"Evaluation":{"Id":1}})");
    ASSERT_FALSE(missing.ok());
    // The failure comes from the nested record, and its path joins the outer and inner key with a
    // dot. Evaluation was sent with an Id only, so IntLevel is the key reported.
    EXPECT_EQ(missing.error().path, "Evaluation.IntLevel");

    auto cls = parse<apps::performance::ClassPerformanceVO>(R"({"_Students":[{"StudentId":5}]})");
    ASSERT_TRUE(cls.ok());
    // The key _Students fills the plain vector directly, and StudentsArray stays null even though
    // one student was read.
    EXPECT_EQ(cls->_Students.size(), 1u);
    EXPECT_FALSE(cls->StudentsArray());  // the public vector builds no collection
    EXPECT_TRUE(parse<apps::performance::TeacherPerformanceResponseVO>(R"({"Classes":null})")->ClassesArray()->empty());
}

}  // namespace
}  // namespace vindel::business::service::vo
