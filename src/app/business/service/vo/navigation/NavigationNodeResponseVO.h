#pragma once
// The common node of the curriculum tree, base of the six typed kinds.
//
// The Portuguese alias getters are virtual here so that callers holding any node read it the same
// way; each kind overrides where it differs (a level's Nome is its Description, a content's reads its
// own flags) and declares in its record table exactly the aliases it answers. A node without its
// identity block answers 0 and no text.

#include "app/business/service/vo/navigation/NavigationVO.h"

namespace vindel::business::service::vo::navigation {

class NavigationNodeResponseVO : public AbstractVO {
public:
    static constexpr int NAVIGATION_TYPE_VINDEL_EF = 1;
    static constexpr int NAVIGATION_TYPE_INDEX_ONLY_MODULE = 3;

    static constexpr int NODE_PROFICIENCY_NEVER_DONE = 0;
    static constexpr int NODE_PROFICIENCY_GOOD = 1;
    static constexpr int NODE_PROFICIENCY_REGULAR = 2;
    static constexpr int NODE_PROFICIENCY_BAD = 3;
    static constexpr int NODE_PROFICIENCY_PERFECT = 4;

    static constexpr int NODE_INDICATION_NONE = 0;
    static constexpr int NODE_INDICATION_SYSTEM = 12;
    static constexpr int NODE_INDICATION_TEACHER = 13;
    static constexpr int NODE_INDICATION_REMEDIAL = 14;
    static constexpr int NODE_INDICATION_EVALUATION_HOMEWORK = 32;
    static constexpr int NODE_INDICATION_DIAGNOSTIC = 33;
    static constexpr int NODE_INDICATION_PRACTICE = 34;
    static constexpr int NODE_INDICATION_DIAGNOSTIC_MANDATORY = 35;
    static constexpr int NODE_INDICATION_ADVANCED = 36;
    static constexpr int NODE_INDICATION_EXTRA_CHALLENGE = 37;

    bool Blocked = false;
    bool BlockedByHomework = false;
    int ContentType = 0;    // 29 evaluation item, 30 reset item, else a content kind 19-28
    int DisciplineId = 0;
    bool IndicatedNode = false;
    int HomeworkId = 0;
    int IndicationType = 0;
    int MaxScore = 0;
    int MediaType = 0;      // media code of a content node
    Text MediaName;         // title of a content node
    Text LevelName;
    int NodeScore = 0;
    bool NotifiedNode = false;
    bool RemedialdNode = false;
    Text URL;               // content media address; for media 26 a JSON text
    bool NewContent = false;
    int UnfinishedModules = 0;
    int GoodProficiencyModules = 0;
    int RegularProficiencyModules = 0;
    int BadProficiencyModules = 0;
    int NeverDoneProficiencyModules = 0;
    int NodeProficiency = 0;
    int Stars = 0;
    bool Trophy = false;
    Ptr<NavigationVO> Navigation;
    int UserIndicationNodeId = 0;

    // ---- Aliases ----------------------------------------------------------------------------
    virtual int Id() const { return node() ? node()->NodeId : 0; }
    virtual Text Nome() const { return node() ? node()->Name : Text(); }
    virtual Text Codigo() const { return node() ? node()->Code : Text(); }
    virtual Text Descricao() const { return node() ? node()->Description : Text(); }
    virtual int IdNivel() const { return Navigation ? Navigation->Level : 0; }
    virtual int Pontuacao() const { return NodeScore; }
    virtual int MaximaPontuacao() const { return MaxScore; }
    virtual bool Bloqueado() const { return Blocked; }
    virtual bool Indicado() const { return IndicatedNode; }
    virtual bool Notificado() const { return NotifiedNode; }
    virtual bool Reforco() const { return RemedialdNode; }

    VINDEL_RECORD(NavigationNodeResponseVO, AbstractVO,
        field("Blocked", &NavigationNodeResponseVO::Blocked),
        field("BlockedByHomework", &NavigationNodeResponseVO::BlockedByHomework),
        field("ContentType", &NavigationNodeResponseVO::ContentType),
        field("DisciplineId", &NavigationNodeResponseVO::DisciplineId),
        field("IndicatedNode", &NavigationNodeResponseVO::IndicatedNode),
        field("HomeworkId", &NavigationNodeResponseVO::HomeworkId),
        field("IndicationType", &NavigationNodeResponseVO::IndicationType),
        field("MaxScore", &NavigationNodeResponseVO::MaxScore),
        field("MediaType", &NavigationNodeResponseVO::MediaType),
        field("MediaName", &NavigationNodeResponseVO::MediaName),
        field("LevelName", &NavigationNodeResponseVO::LevelName),
        field("NodeScore", &NavigationNodeResponseVO::NodeScore),
        field("NotifiedNode", &NavigationNodeResponseVO::NotifiedNode),
        field("RemedialdNode", &NavigationNodeResponseVO::RemedialdNode),
        field("URL", &NavigationNodeResponseVO::URL),
        field("NewContent", &NavigationNodeResponseVO::NewContent),
        field("UnfinishedModules", &NavigationNodeResponseVO::UnfinishedModules),
        field("GoodProficiencyModules", &NavigationNodeResponseVO::GoodProficiencyModules),
        field("RegularProficiencyModules", &NavigationNodeResponseVO::RegularProficiencyModules),
        field("BadProficiencyModules", &NavigationNodeResponseVO::BadProficiencyModules),
        field("NeverDoneProficiencyModules", &NavigationNodeResponseVO::NeverDoneProficiencyModules),
        field("NodeProficiency", &NavigationNodeResponseVO::NodeProficiency),
        field("Stars", &NavigationNodeResponseVO::Stars),
        field("Trophy", &NavigationNodeResponseVO::Trophy),
        field("Navigation", &NavigationNodeResponseVO::Navigation),
        field("UserIndicationNodeId", &NavigationNodeResponseVO::UserIndicationNodeId))

protected:
    const NodeVO* node() const { return Navigation && Navigation->ChildNode ? Navigation->ChildNode.get() : nullptr; }

    // First item of `items` whose key(item) equals `value`, or none.
    template <class T, class Key, class V>
    static Ptr<T> findFirst(const std::vector<Ptr<T>>* items, Key key, const V& value) {
        if (!items) return nullptr;
        for (const auto& item : *items)
            if (item && key(*item) == value) return item;
        return nullptr;
    }
};

// The aliases every typed kind but the content answers, for record tables.
#define VINDEL_NODE_ALIASES(C)                                                                   \
    getter("Id", &C::Id), getter("Nome", &C::Nome), getter("Codigo", &C::Codigo),                \
        getter("Pontuacao", &C::Pontuacao), getter("MaximaPontuacao", &C::MaximaPontuacao),      \
        getter("Bloqueado", &C::Bloqueado), getter("Indicado", &C::Indicado)
#define VINDEL_NODE_LEVEL_ALIASES(C)                                                             \
    getter("IdNivel", &C::IdNivel), getter("Notificado", &C::Notificado), getter("Reforco", &C::Reforco)

}  // namespace vindel::business::service::vo::navigation
