#pragma once
// A discipline (area); `DisciplinaSeries` is filled by the app from the levels answer.

#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"

namespace vindel::business::service::vo::navigation {

class DisciplinaVO : public NavigationNodeResponseVO {
public:
    Collection<Ptr<DisciplinaSerieVO>> DisciplinaSeries;

    bool PermitirNavegacaoParaModulo() const { return true; }

    Ptr<DisciplinaSerieVO> getDisciplinaSerie(int id) const {
        return findFirst(DisciplinaSeries.get(), [](const DisciplinaSerieVO& s) { return s.Id(); }, id);
    }
    Ptr<DisciplinaSerieVO> getDisciplinaSerieIdNivel(int idNivel) const {
        return findFirst(DisciplinaSeries.get(), [](const DisciplinaSerieVO& s) { return s.IdNivel(); }, idNivel);
    }

    VINDEL_RECORD(DisciplinaVO, NavigationNodeResponseVO,
        field("DisciplinaSeries", &DisciplinaVO::DisciplinaSeries),
        VINDEL_NODE_ALIASES(DisciplinaVO),
        getter("PermitirNavegacaoParaModulo", &DisciplinaVO::PermitirNavegacaoParaModulo))
};

}  // namespace vindel::business::service::vo::navigation
