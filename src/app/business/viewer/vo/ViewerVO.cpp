#include "app/business/viewer/vo/ViewerVO.h"

#include "app/model/Constants.h"

namespace vindel::business::viewer::vo {

namespace {
nlohmann::json textOrNull(const Text& t) { return t ? nlohmann::json(*t) : nlohmann::json(); }
}  // namespace

ViewerVO::ViewerVO() {
    using model::Constants;
    Endpoint = Constants::ENDPOINT;
    AmazonUrl = Constants::AMAZON_URL;
    Token = Constants::TOKEN;
    Ambient = Constants::TEST_MODE ? "dev" : "prod";
    numAttemptsServ = Constants::SERVICE_REQUEST_ATTEMPTS;
}

nlohmann::json ViewerVO::toJson() const {
    return {{"ViewerMode", textOrNull(ViewerMode)}, {"Endpoint", textOrNull(Endpoint)},
            {"AmazonUrl", textOrNull(AmazonUrl)},   {"Token", textOrNull(Token)},
            {"ContentTypeId", ContentTypeId},       {"Ambient", textOrNull(Ambient)},
            {"numAttemptsServ", numAttemptsServ}};
}

nlohmann::json ViewerEvaluationVO::toJson() const {
    auto j = ViewerVO::toJson();
    j["EvaluationId"] = EvaluationId;
    j["LevelIdentifier"] = textOrNull(LevelIdentifier);
    j["EvaluationTypeId"] = EvaluationTypeId;
    j["ModuleIdentifier"] = textOrNull(ModuleIdentifier);
    j["indicationType"] = indicationType;
    j["UserIndicationNodeId"] = UserIndicationNodeId;
    return j;
}

std::string ViewerContentVO::viewerUrlFor(int contentType) {
    using model::Constants;
    switch (contentType) {
        case 23: return Constants::PDF_VIEWER_URL;
        case 19: return Constants::VIDEO_PLAYER_URL;
        case 20: return Constants::IMAGE_VIEWER_URL;
        case 27: return Constants::YOUTUBE_PLAYER_URL;
        case 21: return Constants::AUDIO_VIEWER_URL;
        default: return {};
    }
}

nlohmann::json ViewerContentVO::toJson() const {
    auto j = ViewerVO::toJson();
    j["TitleContent"] = textOrNull(TitleContent);
    j["Url"] = textOrNull(Url);
    j["ViewerUrl"] = textOrNull(ViewerUrl);
    j["AuthUrl"] = textOrNull(AuthUrl);
    j["ContentCode"] = textOrNull(ContentCode);
    return j;
}

nlohmann::json ViewerAnswerKeyVO::toJson() const {
    auto j = ViewerVO::toJson();
    j["TitleContent"] = textOrNull(TitleContent);
    j["Url"] = textOrNull(Url);
    j["Data"] = textOrNull(Data);
    j["QuestionCode"] = textOrNull(QuestionCode);
    return j;
}

}  // namespace vindel::business::viewer::vo
