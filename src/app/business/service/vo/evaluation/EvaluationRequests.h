#pragma once
// Requests of the "Evaluation" service: find, open, advance, answer and close a module's
// evaluation, list its review questions, find a report question.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::evaluation {

// Always sent with all seven keys (HomeworkId 0 and MainQuestionIdentifier null unless set).
struct ParameterVO : AbstractVO {
    int EvaluationTypeId = 0;   // 3 below level 3, else 1
    Text LevelIdentifier;       // the selected level's code
    Text ModuleIdentifier;      // module code
    int HomeworkId = 0;
    int UserIndicationNodeId = 0;
    int ModuleId = 0;
    Text MainQuestionIdentifier;

    VINDEL_RECORD(ParameterVO, AbstractVO,
        field("EvaluationTypeId", &ParameterVO::EvaluationTypeId),
        field("LevelIdentifier", &ParameterVO::LevelIdentifier),
        field("ModuleIdentifier", &ParameterVO::ModuleIdentifier),
        field("HomeworkId", &ParameterVO::HomeworkId),
        field("UserIndicationNodeId", &ParameterVO::UserIndicationNodeId),
        field("ModuleId", &ParameterVO::ModuleId),
        field("MainQuestionIdentifier", &ParameterVO::MainQuestionIdentifier))
};

struct OpenRequestVO : AbstractVO {
    Ptr<ParameterVO> Parameters;

    VINDEL_RECORD(OpenRequestVO, AbstractVO, field("Parameters", &OpenRequestVO::Parameters))
};

struct Open64RequestVO : AbstractVO {
    Text b64;  // opaque Base64 parameter block of a task or a practice

    VINDEL_RECORD(Open64RequestVO, AbstractVO, field("b64", &Open64RequestVO::b64))
};

struct NextAndCloseRequestVO : AbstractVO {
    int EvaluationId = 0;

    VINDEL_RECORD(NextAndCloseRequestVO, AbstractVO, field("EvaluationId", &NextAndCloseRequestVO::EvaluationId))
};

struct AnswerRequestVO : AbstractVO {
    int Time = 0;  // time spent on the question
    Text Answer;   // the chosen alternative
    int EvaluationId = 0;

    VINDEL_RECORD(AnswerRequestVO, AbstractVO,
        field("Time", &AnswerRequestVO::Time),
        field("Answer", &AnswerRequestVO::Answer),
        field("EvaluationId", &AnswerRequestVO::EvaluationId))
};

struct QuestionsRequestVO : AbstractVO {
    Text Identifier;  // module code; sent as a query

    VINDEL_RECORD(QuestionsRequestVO, AbstractVO, field("Identifier", &QuestionsRequestVO::Identifier))
};

struct QuestionFindRequestVO : AbstractVO {
    int idQuestion = 0;

    VINDEL_RECORD(QuestionFindRequestVO, AbstractVO, field("idQuestion", &QuestionFindRequestVO::idQuestion))
};

}  // namespace vindel::business::service::vo::evaluation
