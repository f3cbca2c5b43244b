#pragma once
// Answers of the "Evaluation" service.

#include <string>

#include "app/business/service/vo/evaluation/ResultDataRecords.h"

namespace vindel::business::service::vo::evaluation {

struct FindEvaluationResponseVO : AbstractVO {
    int EvaluationId = 0;
    bool MustOpen = false;  // a new session must be opened
    bool OpenRefused = false;
    int UserIndicationNodeId = 0;
    Ptr<NextResultDataVO> ResultData;

    VINDEL_RECORD(FindEvaluationResponseVO, AbstractVO,
        field("EvaluationId", &FindEvaluationResponseVO::EvaluationId),
        field("MustOpen", &FindEvaluationResponseVO::MustOpen),
        field("OpenRefused", &FindEvaluationResponseVO::OpenRefused),
        field("UserIndicationNodeId", &FindEvaluationResponseVO::UserIndicationNodeId),
        field("ResultData", &FindEvaluationResponseVO::ResultData))
};

struct OpenResponseVO : AbstractVO {
    int EvaluationId = 0;

    VINDEL_RECORD(OpenResponseVO, AbstractVO, field("EvaluationId", &OpenResponseVO::EvaluationId))
};

struct Open64ResponseVO : AbstractVO {
    int EvaluationId = 0;
    int UserIndicationNodeId = 0;

    VINDEL_RECORD(Open64ResponseVO, AbstractVO,
        field("EvaluationId", &Open64ResponseVO::EvaluationId),
        field("UserIndicationNodeId", &Open64ResponseVO::UserIndicationNodeId))
};

struct NextResponseVO : AbstractVO {
    bool MustClose = false;  // the session must be closed now
    bool CanClose = false;
    bool ChallengeUnlocked = false;
    Ptr<NextResultDataVO> ResultData;
    int Score = 0;

    VINDEL_RECORD(NextResponseVO, AbstractVO,
        field("MustClose", &NextResponseVO::MustClose),
        field("CanClose", &NextResponseVO::CanClose),
        field("ChallengeUnlocked", &NextResponseVO::ChallengeUnlocked),
        field("ResultData", &NextResponseVO::ResultData),
        field("Score", &NextResponseVO::Score))
};

struct AnswerResponseVO : AbstractVO {
    bool IsCorrect = false;
    Text CorrectAnswer;
    Ptr<AnswerResultDataVO> ResultData;

    VINDEL_RECORD(AnswerResponseVO, AbstractVO,
        field("IsCorrect", &AnswerResponseVO::IsCorrect),
        field("CorrectAnswer", &AnswerResponseVO::CorrectAnswer),
        field("ResultData", &AnswerResponseVO::ResultData))
};

struct CloseResponseVO : AbstractVO {
    int Score = 0;
    bool IsBest = false;
    bool Success = false;  // the module was passed
    Ptr<CloseResultDataVO> ResultData;

    VINDEL_RECORD(CloseResponseVO, AbstractVO,
        field("Score", &CloseResponseVO::Score),
        field("IsBest", &CloseResponseVO::IsBest),
        field("Success", &CloseResponseVO::Success),
        field("ResultData", &CloseResponseVO::ResultData))
};

// `Questions` (write-only) is kept behind QuestionsGetter: empty for null, none before it is set.
class QuestionsResponseVO : public AbstractVO {
public:
    void setQuestions(std::optional<std::vector<Text>> ids) { _Questions = collectionOf(ids); }
    const Collection<Text>& QuestionsGetter() const { return _Questions; }

    VINDEL_RECORD(QuestionsResponseVO, AbstractVO,
        setter("Questions", &QuestionsResponseVO::setQuestions, Required),
        getter("QuestionsGetter", &QuestionsResponseVO::QuestionsGetter))

private:
    Collection<Text> _Questions;
};

struct QuestionFindResponseVO : AbstractVO {
    Text TitleContent;
    Text QuestionURL;
    Text strData;
    Text QuestionCode;

    VINDEL_RECORD(QuestionFindResponseVO, AbstractVO,
        field("TitleContent", &QuestionFindResponseVO::TitleContent),
        field("QuestionURL", &QuestionFindResponseVO::QuestionURL),
        field("strData", &QuestionFindResponseVO::strData),
        field("QuestionCode", &QuestionFindResponseVO::QuestionCode))
};

}  // namespace vindel::business::service::vo::evaluation
