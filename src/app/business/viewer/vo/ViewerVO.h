#pragma once
// The viewer app's launch records: an evaluation to answer, a content to show or a question's
// answer key. Each goes out as a JSON object with exactly its fields as keys (unset texts null).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vindel::business::viewer::vo {

using Text = std::optional<std::string>;

class ViewerVO {
public:
    virtual ~ViewerVO() = default;

    Text ViewerMode;
    Text Endpoint;
    Text AmazonUrl;
    Text Token;
    int ContentTypeId = 0;
    Text Ambient;
    int numAttemptsServ = 0;

    virtual nlohmann::json toJson() const;

protected:
    ViewerVO();  // fills every field but ViewerMode and ContentTypeId
};

class ViewerEvaluationVO final : public ViewerVO {
public:
    static constexpr int EVALUATION_MODE_1_2_YEARS = 3;
    static constexpr int EVALUATION_MODE_ERROR_HANDLING = 1;
    ViewerEvaluationVO() { ViewerMode = "EVAL"; }

    int EvaluationId = 0;
    Text LevelIdentifier;
    int EvaluationTypeId = 0;
    Text ModuleIdentifier;
    int indicationType = 0;
    int UserIndicationNodeId = 0;

    nlohmann::json toJson() const override;
};

class ViewerContentVO final : public ViewerVO {
public:
    ViewerContentVO() { ViewerMode = "CONTENT"; }

    Text TitleContent;
    Text Url;
    Text ViewerUrl;
    Text AuthUrl;
    Text ContentCode;

    nlohmann::json toJson() const override;
    // The viewer page for a content type (empty for the kinds without one).
    static std::string viewerUrlFor(int contentType);
};

class ViewerAnswerKeyVO final : public ViewerVO {
public:
    ViewerAnswerKeyVO() { ViewerMode = "ANSWERKEY"; }

    Text TitleContent;
    Text Url;
    Text Data;
    Text QuestionCode;

    nlohmann::json toJson() const override;
};

}  // namespace vindel::business::viewer::vo
