#include "app/business/service/vo/navigation/ModuloVO.h"

#include "app/model/Constants.h"

namespace vindel::business::service::vo::navigation {

void ModuloVO::setConteudos(Collection<Ptr<ConteudoVO>> value) {
    _Conteudos = std::move(value);
    lastCall.reset();
}

void ModuloVO::setConteudos(Collection<Ptr<ConteudoVO>> value, std::int64_t nowMs) {
    _Conteudos = std::move(value);
    lastCall = nowMs;
}

bool ModuloVO::needRefresh(std::int64_t nowMs) const {
    if (!_Conteudos || !lastCall) return true;
    return nowMs - *lastCall > model::Constants::DATA_REFRESH_TIME;
}

}  // namespace vindel::business::service::vo::navigation
