#pragma once
// A skill; `Children` carries its modules.

#include "app/business/service/vo/navigation/ModuloVO.h"

namespace vindel::business::service::vo::navigation {

class HabilidadeVO : public NavigationNodeResponseVO {
public:
    Collection<Ptr<ModuloVO>> Modulos;  // nothing fills it
    std::vector<Ptr<ModuloVO>> Children;

    Ptr<ModuloVO> getModulo(int id) const {
        return findFirst(&Children, [](const ModuloVO& m) { return m.Id(); }, id);
    }

    VINDEL_RECORD(HabilidadeVO, NavigationNodeResponseVO,
        field("Modulos", &HabilidadeVO::Modulos),
        list("Children", &HabilidadeVO::Children),
        VINDEL_NODE_ALIASES(HabilidadeVO),
        getter("Descricao", &HabilidadeVO::Descricao),
        VINDEL_NODE_LEVEL_ALIASES(HabilidadeVO))
};

}  // namespace vindel::business::service::vo::navigation
