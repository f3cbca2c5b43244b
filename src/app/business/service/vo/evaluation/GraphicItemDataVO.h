#pragma once
// One item of an evaluation's answer trail: a question or a content that was shown.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::evaluation {

struct GraphicItemDataVO : AbstractVO {
    static constexpr int TYPE_NEW = 0;
    static constexpr int TYPE_CORRECT = 1;
    static constexpr int TYPE_WRONG = 2;
    static constexpr int TYPE_CONTENT = 3;
    static constexpr int TYPE_ATTEMPT = 4;
    static constexpr int TYPE_NOTDONEYET = 5;
    static constexpr int LEVEL_REINFORCEMENT = 1;
    static constexpr int LEVEL_MAIN = 2;
    static constexpr int LEVEL_CONTENT = 3;
    static constexpr int LEVEL_CHALLENGE = 4;

    int Id = 0;                 // node id of the question or content
    Text QuestionIdentifier;
    bool showFeedback = false;  // play the right-answer feedback once
    int AnswerTime = 0;
    Text ContentIdentifier;
    Text ContentName;
    int ContentTypeId = 0;
    Text ContentTypeName;
    Text CorrectAnswer;
    int LevelId = 0;
    int QuestionId = 0;
    int TypeId = 0;
    int ErrorType = 0;
    int AvalQuestId = 0;
    Text Url;
    bool Viewed = false;
    bool Optional = false;      // the attached content is optional (green) rather than required
    Text Parent;
    int Amount = 0;             // further repeats of the same content merged into this item

    int IdQuestao() const { return QuestionId; }
    int IdTipoItem() const { return TypeId; }
    Text Resposta() const { return CorrectAnswer; }
    int IdTipoNivel() const { return LevelId; }
    Text IdConteudo() const { return ContentIdentifier; }
    int TempoResposta() const { return AnswerTime; }
    int IdTipoConteudo() const { return ContentTypeId; }
    Text NomeConteudo() const { return ContentName; }
    Text NomeTipoConteudo() const { return ContentTypeName; }

    VINDEL_RECORD(GraphicItemDataVO, AbstractVO,
        field("Id", &GraphicItemDataVO::Id),
        field("QuestionIdentifier", &GraphicItemDataVO::QuestionIdentifier),
        field("showFeedback", &GraphicItemDataVO::showFeedback),
        field("AnswerTime", &GraphicItemDataVO::AnswerTime),
        field("ContentIdentifier", &GraphicItemDataVO::ContentIdentifier),
        field("ContentName", &GraphicItemDataVO::ContentName),
        field("ContentTypeId", &GraphicItemDataVO::ContentTypeId),
        field("ContentTypeName", &GraphicItemDataVO::ContentTypeName),
        field("CorrectAnswer", &GraphicItemDataVO::CorrectAnswer),
        field("LevelId", &GraphicItemDataVO::LevelId),
        field("QuestionId", &GraphicItemDataVO::QuestionId),
        field("TypeId", &GraphicItemDataVO::TypeId),
        field("ErrorType", &GraphicItemDataVO::ErrorType),
        field("AvalQuestId", &GraphicItemDataVO::AvalQuestId),
        field("Url", &GraphicItemDataVO::Url),
        field("Viewed", &GraphicItemDataVO::Viewed),
        field("Optional", &GraphicItemDataVO::Optional),
        field("Parent", &GraphicItemDataVO::Parent),
        field("Amount", &GraphicItemDataVO::Amount),
        getter("IdQuestao", &GraphicItemDataVO::IdQuestao),
        getter("IdTipoItem", &GraphicItemDataVO::IdTipoItem),
        getter("Resposta", &GraphicItemDataVO::Resposta),
        getter("IdTipoNivel", &GraphicItemDataVO::IdTipoNivel),
        getter("IdConteudo", &GraphicItemDataVO::IdConteudo),
        getter("TempoResposta", &GraphicItemDataVO::TempoResposta),
        getter("IdTipoConteudo", &GraphicItemDataVO::IdTipoConteudo),
        getter("NomeConteudo", &GraphicItemDataVO::NomeConteudo),
        getter("NomeTipoConteudo", &GraphicItemDataVO::NomeTipoConteudo))
};

// One step of a trail: its main item, then the content shown after it, when there was one.
using GraphicStep = std::vector<Ptr<GraphicItemDataVO>>;

}  // namespace vindel::business::service::vo::evaluation
