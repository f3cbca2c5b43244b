#pragma once
// Records of the curriculum indexes (product and school). Every write-only list setter keeps its
// items behind a getter: an empty collection for null, none while it was never called.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::apps::index {

struct ClientIndexRequestVO : AbstractVO {
    static constexpr int VINDEL_INDEX_TYPE_ID = 1;
    static constexpr int SCHOOL_INDEX_TYPE_ID = 2;

    Text Discipline;  // Codigo of the selected discipline

    VINDEL_RECORD(ClientIndexRequestVO, AbstractVO, field("Discipline", &ClientIndexRequestVO::Discipline))
};

struct CheckIndexResponseVO : AbstractVO {
    bool exists = false;  // the school has an index for the discipline

    VINDEL_RECORD(CheckIndexResponseVO, AbstractVO, field("exists", &CheckIndexResponseVO::exists, Required))
};

// One index entry: an axis, a skill or a module.
class ClientIndexItemResponseVO : public AbstractVO {
public:
    using Items = std::optional<std::vector<Ptr<ClientIndexItemResponseVO>>>;

    int ItemId = 0;      // start node of the index navigation by item
    Text ItemName;
    int IdDisciplinaSerieEixo = 0;
    Text LevelName;
    bool Blocked = false;
    Text ModuleNodeCode;

    void setChildren(Items value) {
        _Children = std::move(value);
        _ChildrenArray = collectionOf(_Children);
    }
    const Collection<Ptr<ClientIndexItemResponseVO>>& ChildrenGetter() const { return _ChildrenArray; }

    VINDEL_RECORD(ClientIndexItemResponseVO, AbstractVO,
        field("ItemId", &ClientIndexItemResponseVO::ItemId),
        field("ItemName", &ClientIndexItemResponseVO::ItemName),
        field("IdDisciplinaSerieEixo", &ClientIndexItemResponseVO::IdDisciplinaSerieEixo),
        field("LevelName", &ClientIndexItemResponseVO::LevelName),
        field("Blocked", &ClientIndexItemResponseVO::Blocked),
        field("ModuleNodeCode", &ClientIndexItemResponseVO::ModuleNodeCode),
        setter("Children", &ClientIndexItemResponseVO::setChildren),
        getter("ChildrenGetter", &ClientIndexItemResponseVO::ChildrenGetter))

protected:
    Collection<Ptr<ClientIndexItemResponseVO>> _ChildrenArray;
    Items _Children;
};

class LevelIndexResponseVO : public AbstractVO {
public:
    using Items = std::optional<std::vector<Ptr<ClientIndexItemResponseVO>>>;

    int Level = 0;  // sent as Level of the index navigation
    Text LevelCode;
    Text LevelName;

    void setIndexItens(Items value) {
        _IndexItens = std::move(value);
        _IndexItensArray = collectionOf(_IndexItens);
    }
    const Collection<Ptr<ClientIndexItemResponseVO>>& IndexItensGetter() const { return _IndexItensArray; }

    VINDEL_RECORD(LevelIndexResponseVO, AbstractVO,
        field("Level", &LevelIndexResponseVO::Level),
        field("LevelCode", &LevelIndexResponseVO::LevelCode),
        field("LevelName", &LevelIndexResponseVO::LevelName),
        setter("IndexItens", &LevelIndexResponseVO::setIndexItens),
        getter("IndexItensGetter", &LevelIndexResponseVO::IndexItensGetter))

protected:
    Collection<Ptr<ClientIndexItemResponseVO>> _IndexItensArray;
    Items _IndexItens;
};

class ClientIndexResponseVO : public AbstractVO {
public:
    using Levels = std::optional<std::vector<Ptr<LevelIndexResponseVO>>>;
    using Modules = std::optional<std::vector<Ptr<ClientIndexItemResponseVO>>>;

    void setLevels(Levels value) {
        _Levels = std::move(value);
        _LevelsArray = collectionOf(_Levels);
    }
    // The index app's mediator removes empty levels from this collection in place.
    const Collection<Ptr<LevelIndexResponseVO>>& LevelsGetter() const { return _LevelsArray; }
    void setModules(Modules value) {
        _Modules = std::move(value);
        _ModulesArray = collectionOf(_Modules);
    }
    const Collection<Ptr<ClientIndexItemResponseVO>>& ModulesGetter() const { return _ModulesArray; }

    VINDEL_RECORD(ClientIndexResponseVO, AbstractVO,
        setter("Levels", &ClientIndexResponseVO::setLevels, Required),
        getter("LevelsGetter", &ClientIndexResponseVO::LevelsGetter),
        setter("Modules", &ClientIndexResponseVO::setModules, Required),
        getter("ModulesGetter", &ClientIndexResponseVO::ModulesGetter))

protected:
    Collection<Ptr<LevelIndexResponseVO>> _LevelsArray;
    Levels _Levels;
    Collection<Ptr<ClientIndexItemResponseVO>> _ModulesArray;
    Modules _Modules;
};

}  // namespace vindel::business::service::vo::apps::index
