#pragma once
// Monitoring (teacher follow-up) records of the "Report" service. Unlike the other groups, their
// write-only list setters set the collection to none for null.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::apps::monitoring {

// One item of a monitored trail.
struct GraphicItemData : Record {
    static constexpr int TYPE_NOTSET = 0;
    static constexpr int TYPE_CORRECT = 1;
    static constexpr int TYPE_ERROR = 2;
    static constexpr int TYPE_CONTENT = 3;

    int Id = 0;
    int TypeId = 0;
    int LevelId = 0;
    Text ContentIdentifier;
    Text ContentName;
    int ContentTypeId = 0;
    Text ContentTypeName;
    int QuestionId = 0;
    Text QuestionIdentifier;
    Text CorrectAnswer;
    int AnswerTime = 0;
    int Amount = 0;             // repeats merged into this item
    int NavigationLevelId = 0;  // client field: the monitored module's level

    int IdTipoItem() const { return TypeId; }
    int IdTipoNivel() const { return LevelId; }
    Text IdConteudo() const { return ContentIdentifier; }
    Text NomeConteudo() const { return ContentName; }
    int IdTipoConteudo() const { return ContentTypeId; }
    Text NomeTipoConteudo() const { return ContentTypeName; }
    int IdQuestao() const { return QuestionId; }
    Text Resposta() const { return CorrectAnswer; }
    int TempoResposta() const { return AnswerTime; }

    VINDEL_RECORD(GraphicItemData, Record,
        field("Id", &GraphicItemData::Id),
        field("TypeId", &GraphicItemData::TypeId),
        field("LevelId", &GraphicItemData::LevelId),
        field("ContentIdentifier", &GraphicItemData::ContentIdentifier),
        field("ContentName", &GraphicItemData::ContentName),
        field("ContentTypeId", &GraphicItemData::ContentTypeId),
        field("ContentTypeName", &GraphicItemData::ContentTypeName),
        field("QuestionId", &GraphicItemData::QuestionId),
        field("QuestionIdentifier", &GraphicItemData::QuestionIdentifier),
        field("CorrectAnswer", &GraphicItemData::CorrectAnswer),
        field("AnswerTime", &GraphicItemData::AnswerTime),
        field("Amount", &GraphicItemData::Amount),
        field("NavigationLevelId", &GraphicItemData::NavigationLevelId),
        getter("IdTipoItem", &GraphicItemData::IdTipoItem),
        getter("IdTipoNivel", &GraphicItemData::IdTipoNivel),
        getter("IdConteudo", &GraphicItemData::IdConteudo),
        getter("NomeConteudo", &GraphicItemData::NomeConteudo),
        getter("IdTipoConteudo", &GraphicItemData::IdTipoConteudo),
        getter("NomeTipoConteudo", &GraphicItemData::NomeTipoConteudo),
        getter("IdQuestao", &GraphicItemData::IdQuestao),
        getter("Resposta", &GraphicItemData::Resposta),
        getter("TempoResposta", &GraphicItemData::TempoResposta))
};

// A monitored module.
class ModuleVO : public Record {
public:
    using Items = std::optional<std::vector<Ptr<GraphicItemData>>>;

    Text Identifier;
    int EvaluationId = 0;
    int Score = 0;
    Text Name;
    Text DisciplineName;
    int Level = 0;
    Text SkillName;

    // Also how the follow-up views assign the merged trail back.
    void setGraphicData(Items value) {
        _GraphicData = std::move(value);
        _GraphicDataArray = collectionOrNone(_GraphicData);
    }
    Text IdModulo() const { return Identifier; }
    int IdAvaliacao() const { return EvaluationId; }
    int Pontuacao() const { return Score; }
    Text NomeModulo() const { return Name; }
    Text NomeDisciplina() const { return DisciplineName; }
    Text NomeHabilidade() const { return SkillName; }
    const Collection<Ptr<GraphicItemData>>& Grafico() const { return _GraphicDataArray; }

    VINDEL_RECORD(ModuleVO, Record,
        field("Identifier", &ModuleVO::Identifier),
        field("EvaluationId", &ModuleVO::EvaluationId),
        field("Score", &ModuleVO::Score),
        field("Name", &ModuleVO::Name),
        field("DisciplineName", &ModuleVO::DisciplineName),
        field("Level", &ModuleVO::Level),
        field("SkillName", &ModuleVO::SkillName),
        setter("GraphicData", &ModuleVO::setGraphicData),
        getter("IdModulo", &ModuleVO::IdModulo),
        getter("IdAvaliacao", &ModuleVO::IdAvaliacao),
        getter("Pontuacao", &ModuleVO::Pontuacao),
        getter("NomeModulo", &ModuleVO::NomeModulo),
        getter("NomeDisciplina", &ModuleVO::NomeDisciplina),
        getter("NomeHabilidade", &ModuleVO::NomeHabilidade),
        getter("Grafico", &ModuleVO::Grafico))

protected:
    Items _GraphicData;
    Collection<Ptr<GraphicItemData>> _GraphicDataArray;
};

// A pupil of a monitored class (not the performance StudentVO).
struct StudentVO : Record {
    int Id = 0;
    Text Name;
    int Status = 0;
    bool WasConnected = false;
    Ptr<ModuleVO> Module;  // the module followed

    int IdAluno() const { return Id; }
    Text NomeAluno() const { return Name; }
    int IdStatus() const { return Status; }
    bool Conectado() const { return WasConnected; }
    const Ptr<ModuleVO>& ModuloAcompanhamento() const { return Module; }

    VINDEL_RECORD(StudentVO, Record,
        field("Id", &StudentVO::Id),
        field("Name", &StudentVO::Name),
        field("Status", &StudentVO::Status),
        field("WasConnected", &StudentVO::WasConnected),
        field("Module", &StudentVO::Module),
        getter("IdAluno", &StudentVO::IdAluno),
        getter("NomeAluno", &StudentVO::NomeAluno),
        getter("IdStatus", &StudentVO::IdStatus),
        getter("Conectado", &StudentVO::Conectado),
        getter("ModuloAcompanhamento", &StudentVO::ModuloAcompanhamento))
};

// A monitored class.
class ClassesVO : public Record {
public:
    using Items = std::optional<std::vector<Ptr<StudentVO>>>;

    int Id = 0;
    Text Name;
    int Status = 0;
    Text Filter;

    void setStudents(Items value) {
        _Students = std::move(value);
        _StudentsArray = collectionOrNone(_Students);
    }
    int IdTurma() const { return Id; }
    Text NomeTurma() const { return Name; }
    int IdStatus() const { return Status; }
    const Collection<Ptr<StudentVO>>& Alunos() const { return _StudentsArray; }

    VINDEL_RECORD(ClassesVO, Record,
        field("Id", &ClassesVO::Id),
        field("Name", &ClassesVO::Name),
        field("Status", &ClassesVO::Status),
        field("Filter", &ClassesVO::Filter),
        setter("Students", &ClassesVO::setStudents),
        getter("IdTurma", &ClassesVO::IdTurma),
        getter("NomeTurma", &ClassesVO::NomeTurma),
        getter("IdStatus", &ClassesVO::IdStatus),
        getter("Alunos", &ClassesVO::Alunos))

protected:
    Items _Students;
    Collection<Ptr<StudentVO>> _StudentsArray;
};

struct MonitoringListRequestVO : Record {
    int Interval = 0;  // the period asked
    bool SelectiveAccess = false;
    int BaseProductClientId = 0;

    VINDEL_RECORD(MonitoringListRequestVO, Record,
        field("Interval", &MonitoringListRequestVO::Interval),
        field("SelectiveAccess", &MonitoringListRequestVO::SelectiveAccess),
        field("BaseProductClientId", &MonitoringListRequestVO::BaseProductClientId))
};

struct MonitoringRequestVO : Record {
    int UserId = 0;
    int StudentId = 0;
    int Interval = 0;

    VINDEL_RECORD(MonitoringRequestVO, Record,
        field("UserId", &MonitoringRequestVO::UserId),
        field("StudentId", &MonitoringRequestVO::StudentId),
        field("Interval", &MonitoringRequestVO::Interval))
};

class MonitoringListResponseVO : public Record {
public:
    using Items = std::optional<std::vector<Ptr<ClassesVO>>>;

    void setClasses(Items value) {
        _Classes = std::move(value);
        _ClassesArray = collectionOrNone(_Classes);
    }
    const Collection<Ptr<ClassesVO>>& ClassesGetter() const { return _ClassesArray; }

    VINDEL_RECORD(MonitoringListResponseVO, Record,
        setter("Classes", &MonitoringListResponseVO::setClasses, Required),
        getter("ClassesGetter", &MonitoringListResponseVO::ClassesGetter))

protected:
    Items _Classes;
    Collection<Ptr<ClassesVO>> _ClassesArray;
};

// One pupil's track.
class MonitoringResponseVO : public Record {
public:
    using Items = std::optional<std::vector<Ptr<ModuleVO>>>;

    int StudentId = 0;
    Text StudentName;

    void setModules(Items value) {
        _Modules = std::move(value);
        _ModulesArray = collectionOrNone(_Modules);
    }
    int IdAluno() const { return StudentId; }
    const Collection<Ptr<ModuleVO>>& Modulos() const { return _ModulesArray; }

    VINDEL_RECORD(MonitoringResponseVO, Record,
        field("StudentId", &MonitoringResponseVO::StudentId),
        field("StudentName", &MonitoringResponseVO::StudentName),
        setter("Modules", &MonitoringResponseVO::setModules, Required),
        getter("IdAluno", &MonitoringResponseVO::IdAluno),
        getter("Modulos", &MonitoringResponseVO::Modulos))

protected:
    Items _Modules;
    Collection<Ptr<ModuleVO>> _ModulesArray;
};

}  // namespace vindel::business::service::vo::apps::monitoring
