#pragma once
// An axis of a level; `Habilidades` is filled by the app from the skills answer.

#include "app/business/service/vo/navigation/HabilidadeVO.h"

namespace vindel::business::service::vo::navigation {

class DisciplinaSerieEixoVO : public NavigationNodeResponseVO {
public:
    Collection<Ptr<HabilidadeVO>> Habilidades;

    Ptr<HabilidadeVO> getHabilidade(int id) const {
        return findFirst(Habilidades.get(), [](const HabilidadeVO& h) { return h.Id(); }, id);
    }

    VINDEL_RECORD(DisciplinaSerieEixoVO, NavigationNodeResponseVO,
        field("Habilidades", &DisciplinaSerieEixoVO::Habilidades),
        VINDEL_NODE_ALIASES(DisciplinaSerieEixoVO),
        VINDEL_NODE_LEVEL_ALIASES(DisciplinaSerieEixoVO))
};

}  // namespace vindel::business::service::vo::navigation
