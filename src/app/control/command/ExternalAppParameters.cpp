/*
 * Builds the JSON record that an external app is launched with, and packs it as Base64 text.
 * launchRecord tests the model's state in a fixed order and returns at the first match, using
 * quilloRecord for the practice app. That record holds the user as Base64 from userText, so once
 * encode has run, the user data is encoded twice. Calling launchRecord can change the model,
 * because a prepared evaluation is taken out of it.
 */
#include "app/control/command/ExternalAppParameters.h"

#include <stdexcept>
#include <utility>

#include "app/business/quillo/QuilloVO.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/user/AuthorizationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/business/viewer/vo/ViewerVO.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Writer.h"

namespace vindel::business::viewer {

namespace nav = service::vo::navigation;

// Works on the serialised bytes: a text of 7 bytes becomes 12 characters, the last two of them
// padding.
std::string ExternalAppParameters::encode(const nlohmann::json& record) {
    return platform::crypto::base64Encode(platform::json::toText(record));
}

// With any link of the login chain missing, the JSON word null is encoded, giving bnVsbA==, so the
// receiver still decodes valid JSON and not an empty text.
std::string ExternalAppParameters::userText(const model::Model& model) {
    const auto& login = model.loginData;
    const auto* user = login && login->jds && login->jds->User ? login->jds->User.get() : nullptr;
    if (!user) return platform::crypto::base64Encode(std::string("null"));
    return platform::crypto::base64Encode(platform::json::toText(*user));
}

// The session fields are set on a local record. Without a login, tka has no value.
nlohmann::json ExternalAppParameters::quilloRecord(model::Model& model) {
    quillo::QuilloVO vo(model.quilloData);
    vo.usr = userText(model);
    vo.tka = model.loginData ? model.loginData->tka : std::nullopt;
    vo.prt = model.isVindelQuilloPractice;
    return vo.toJson();
}

nlohmann::json ExternalAppParameters::launchRecord(model::Model& model) {
    // Tested first, so a prepared evaluation stays in the model during a practice launch.
    if (model.vindelQuilloType != 0) return quilloRecord(model);

    // A record prepared for this opening is used once.
    if (auto prepared = std::exchange(model.currentViewerEvalVO, nullptr)) return prepared->toJson();

    if (const auto& content = model.selectedContent()) {
        if (content->IdTipoConteudo() == nav::ConteudoVO::CONTENT_EVALUATION) {
            vo::ViewerEvaluationVO e;
            e.ContentTypeId = nav::ConteudoVO::CONTENT_EVALUATION;
            const auto& module = model.selectedModule();
            // The evaluation's identifiers all come from the module, so there is no record to
            // build without one.
            if (!module) throw std::runtime_error("no selected module for the evaluation");
            e.EvaluationId = module->idAvaliacao;
            // Level 2 gets the first mode, level 3 the second.
            e.EvaluationTypeId = module->IdNivel() < 3 ? vo::ViewerEvaluationVO::EVALUATION_MODE_1_2_YEARS
                                                       : vo::ViewerEvaluationVO::EVALUATION_MODE_ERROR_HANDLING;
            if (const auto& level = model.selectedLevel()) e.LevelIdentifier = level->Codigo();
            e.ModuleIdentifier = module->Codigo();
            // Zero counts as not set: 0 becomes 12, while 5 stays 5.
            e.indicationType = module->IndicationType != 0 ? module->IndicationType : 12;
            e.UserIndicationNodeId = module->UserIndicationNodeId;
            return e.toJson();
        }
        vo::ViewerContentVO c;
        c.ContentTypeId = content->IdTipoConteudo();
        c.TitleContent = content->Nome();
        c.Url = content->URL;
        c.ViewerUrl = vo::ViewerContentVO::viewerUrlFor(content->IdTipoConteudo());
        c.AuthUrl = model::Constants::LOG_AUTH_URL;
        c.ContentCode = content->Codigo();
        return c.toJson();
    }

    // Reached only when no content is selected; a pending question never replaces selected
    // content.
    if (const auto& q = model.answerKeyQuestionVO) {
        vo::ViewerAnswerKeyVO a;
        a.TitleContent = q->TitleContent;
        a.Url = q->QuestionURL;
        a.Data = q->strData;
        a.QuestionCode = q->QuestionCode;
        return a.toJson();
    }
    throw std::runtime_error("nothing to launch: no practice, evaluation, content or answer key");
}

}  // namespace vindel::business::viewer
