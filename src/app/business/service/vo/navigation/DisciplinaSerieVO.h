#pragma once
// A level (school year) of a discipline; the JSON key `Children` carries its axes, and every
// assignment of it rebuilds `DisciplinaSerieEixos`. Its name is the level title (Description).

#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"

namespace vindel::business::service::vo::navigation {

class DisciplinaSerieVO : public NavigationNodeResponseVO {
public:
    using Axes = std::optional<std::vector<Ptr<DisciplinaSerieEixoVO>>>;

    const Axes& Children() const { return _Children; }
    void setChildren(Axes value) {
        _Children = std::move(value);
        setDisciplinaSerieEixos(_Children);
    }
    // A new collection with the axes in order; none gives an empty collection.
    void setDisciplinaSerieEixos(const Axes& axes) { _DisciplinaSerieEixos = collectionOf(axes); }
    const Collection<Ptr<DisciplinaSerieEixoVO>>& DisciplinaSerieEixos() const { return _DisciplinaSerieEixos; }

    Text Nome() const override { return Descricao(); }

    Ptr<DisciplinaSerieEixoVO> getDisciplinaSerieEixo(int id) const {
        return findFirst(_DisciplinaSerieEixos.get(), [](const DisciplinaSerieEixoVO& e) { return e.Id(); }, id);
    }

    VINDEL_RECORD(DisciplinaSerieVO, NavigationNodeResponseVO,
        property("Children", &DisciplinaSerieVO::Children, &DisciplinaSerieVO::setChildren),
        getter("DisciplinaSerieEixos", &DisciplinaSerieVO::DisciplinaSerieEixos),
        VINDEL_NODE_ALIASES(DisciplinaSerieVO),
        VINDEL_NODE_LEVEL_ALIASES(DisciplinaSerieVO))

protected:
    Axes _Children;
    Collection<Ptr<DisciplinaSerieEixoVO>> _DisciplinaSerieEixos;
};

}  // namespace vindel::business::service::vo::navigation
