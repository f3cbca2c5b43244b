#pragma once
// The attempt history of a module (the menu-content achievements call of the "Evaluation" service).

#include "app/business/service/vo/evaluation/GraphicItemDataVO.h"

namespace vindel::business::service::vo::report {

using evaluation::GraphicStep;

struct MenuContentAchievementsRequestVO : AbstractVO {
    int NodeId = 0;  // Id of the selected module

    VINDEL_RECORD(MenuContentAchievementsRequestVO, AbstractVO,
        field("NodeId", &MenuContentAchievementsRequestVO::NodeId))
};

// One attempt; `Evaluation` holds its trail, one column per inner list.
class StudentResumeEvaluationVO : public AbstractVO {
public:
    using Columns = std::optional<std::vector<GraphicStep>>;

    int Try = 0;
    Text TryDate;
    double TryDateMS = 0;  // ms since 1970
    int Points = 0;
    int Score = 0;
    int Proficiency = 0;

    const Columns& Evaluation() const { return _Evaluation; }
    void setEvaluation(Columns value) {
        _Evaluation = std::move(value);
        _EvaluationArray = collectionOf(_Evaluation);
    }
    const Collection<GraphicStep>& EvaluationArray() const { return _EvaluationArray; }

    VINDEL_RECORD(StudentResumeEvaluationVO, AbstractVO,
        field("Try", &StudentResumeEvaluationVO::Try),
        field("TryDate", &StudentResumeEvaluationVO::TryDate),
        field("TryDateMS", &StudentResumeEvaluationVO::TryDateMS),
        field("Points", &StudentResumeEvaluationVO::Points),
        field("Score", &StudentResumeEvaluationVO::Score),
        field("Proficiency", &StudentResumeEvaluationVO::Proficiency),
        property("Evaluation", &StudentResumeEvaluationVO::Evaluation, &StudentResumeEvaluationVO::setEvaluation),
        getter("EvaluationArray", &StudentResumeEvaluationVO::EvaluationArray))

private:
    Columns _Evaluation;
    Collection<GraphicStep> _EvaluationArray;
};

class MenuContentAchievementsResponseVO : public AbstractVO {
public:
    using Attempts = std::optional<std::vector<Ptr<StudentResumeEvaluationVO>>>;

    Text Student;
    Text Class;
    Text School;
    int ConfMod = 0;
    int ConfAces = 0;
    int ConfSeq = 0;
    int QPrinc = 0;
    int QPrincPercA = 0;
    int QRef = 0;
    int QRefPercA = 0;
    int QTotal = 0;
    int QTotalPercA = 0;

    const Attempts& Evaluations() const { return _Evaluations; }
    void setEvaluations(Attempts value) {
        _Evaluations = std::move(value);
        _EvaluationsArray = collectionOf(_Evaluations);
    }
    const Collection<Ptr<StudentResumeEvaluationVO>>& EvaluationsArray() const { return _EvaluationsArray; }

    VINDEL_RECORD(MenuContentAchievementsResponseVO, AbstractVO,
        field("Student", &MenuContentAchievementsResponseVO::Student),
        field("Class", &MenuContentAchievementsResponseVO::Class),
        field("School", &MenuContentAchievementsResponseVO::School),
        field("ConfMod", &MenuContentAchievementsResponseVO::ConfMod),
        field("ConfAces", &MenuContentAchievementsResponseVO::ConfAces),
        field("ConfSeq", &MenuContentAchievementsResponseVO::ConfSeq),
        field("QPrinc", &MenuContentAchievementsResponseVO::QPrinc),
        field("QPrincPercA", &MenuContentAchievementsResponseVO::QPrincPercA),
        field("QRef", &MenuContentAchievementsResponseVO::QRef),
        field("QRefPercA", &MenuContentAchievementsResponseVO::QRefPercA),
        field("QTotal", &MenuContentAchievementsResponseVO::QTotal),
        field("QTotalPercA", &MenuContentAchievementsResponseVO::QTotalPercA),
        property("Evaluations", &MenuContentAchievementsResponseVO::Evaluations,
                 &MenuContentAchievementsResponseVO::setEvaluations, Required),
        getter("EvaluationsArray", &MenuContentAchievementsResponseVO::EvaluationsArray))

private:
    Attempts _Evaluations;
    Collection<Ptr<StudentResumeEvaluationVO>> _EvaluationsArray;
};

// Query of the two question-view operations; they answer with their own request address.
struct QuestionViewRequestVO : Record {
    int id = 0;      // question id
    int width = 0;   // px of the view showing the question page
    int height = 0;

    VINDEL_RECORD(QuestionViewRequestVO, Record,
        field("id", &QuestionViewRequestVO::id),
        field("width", &QuestionViewRequestVO::width),
        field("height", &QuestionViewRequestVO::height))
};

}  // namespace vindel::business::service::vo::report
