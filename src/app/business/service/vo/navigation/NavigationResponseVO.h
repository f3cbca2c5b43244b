#pragma once
// The answer envelopes of the tree operations. Each carries its nodes under the JSON key
// `Navigations` (a write-only setter) and keeps them as a collection behind `NavigationsGetter`,
// which is none until `Navigations` was set. Set with null, every envelope gives an empty collection
// except the contents one, which gives none.

#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/NavigationNodeResponseChildrenVO.h"

namespace vindel::business::service::vo::navigation {

class NavigationResponseVO : public AbstractVO {
public:
    Text NavigationName;
    int TotalScore = 0;         // copied into totalScore of Model
    int NotificationCount = 0;
    int TaskCount = 0;          // pending tasks of the pupil

    VINDEL_RECORD(NavigationResponseVO, AbstractVO,
        field("NavigationName", &NavigationResponseVO::NavigationName),
        field("TotalScore", &NavigationResponseVO::TotalScore),
        field("NotificationCount", &NavigationResponseVO::NotificationCount),
        field("TaskCount", &NavigationResponseVO::TaskCount))
};

// The Navigations pair of one envelope; `Build` is collectionOf or collectionOrNone.
#define VINDEL_NAVIGATION_ENVELOPE(Self, Node, Build, ...)                                         \
public:                                                                                             \
    using NodeType = Node;                                                                          \
    using Items = std::optional<std::vector<Ptr<Node>>>;                                           \
    void setNavigations(Items value) {                                                              \
        _Navigations = std::move(value);                                                            \
        _NavigationsArray = Build(_Navigations);                                                    \
    }                                                                                               \
    const Items& Navigations() const { return _Navigations; }                                      \
    const Collection<Ptr<Node>>& NavigationsGetter() const { return _NavigationsArray; }           \
    VINDEL_RECORD(Self, NavigationResponseVO, setter("Navigations", &Self::setNavigations, Required),        \
                  getter("NavigationsGetter", &Self::NavigationsGetter) __VA_ARGS__)               \
                                                                                                    \
protected:                                                                                          \
    Items _Navigations;                                                                             \
    Collection<Ptr<Node>> _NavigationsArray;                                                        \
                                                                                                    \
public:

class NavigationResponseDisciplineVO : public NavigationResponseVO {
    VINDEL_NAVIGATION_ENVELOPE(NavigationResponseDisciplineVO, DisciplinaVO, collectionOf)
};

class NavigationResponseLevelVO : public NavigationResponseVO {
    VINDEL_NAVIGATION_ENVELOPE(NavigationResponseLevelVO, DisciplinaSerieVO, collectionOf)
};

class NavigationResponseSkillVO : public NavigationResponseVO {
    VINDEL_NAVIGATION_ENVELOPE(NavigationResponseSkillVO, HabilidadeVO, collectionOf)
};

class NavigationResponseModuleVO : public NavigationResponseVO {
    VINDEL_NAVIGATION_ENVELOPE(NavigationResponseModuleVO, ModuloVO, collectionOf)
};

class NavigationResponseChildrenVO : public NavigationResponseVO {
    VINDEL_NAVIGATION_ENVELOPE(NavigationResponseChildrenVO, NavigationNodeResponseChildrenVO, collectionOf)
};

// The contents of a module.
class NavigationResponseContentVO : public NavigationResponseVO {
    VINDEL_NAVIGATION_ENVELOPE(NavigationResponseContentVO, ConteudoVO, collectionOrNone,
        , field("NodeCode", &NavigationResponseContentVO::NodeCode),
        field("Evaluation", &NavigationResponseContentVO::Evaluation),
        field("EvaluationProficiency", &NavigationResponseContentVO::EvaluationProficiency),
        field("EvaluationSuccess", &NavigationResponseContentVO::EvaluationSuccess),
        field("IsHomeworkNode", &NavigationResponseContentVO::IsHomeworkNode),
        field("IsHomeworkNodeFinished", &NavigationResponseContentVO::IsHomeworkNodeFinished))

    Text NodeCode;
    Ptr<ConteudoVO> Evaluation;        // the module's evaluation item (content type 29 or 30)
    int EvaluationProficiency = 0;
    bool EvaluationSuccess = false;
    bool IsHomeworkNode = false;
    bool IsHomeworkNodeFinished = false;
};

#undef VINDEL_NAVIGATION_ENVELOPE

}  // namespace vindel::business::service::vo::navigation
