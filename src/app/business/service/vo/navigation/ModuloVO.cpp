#include "app/business/service/vo/navigation/ModuloVO.h"

#include <chrono>

#include "app/model/Constants.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::business::service::vo::navigation {
namespace {

std::int64_t runtimeMs() {
    if (auto* loop = platform::runtime::EventLoop::current()) return loop->nowMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void ModuloVO::setConteudos(Collection<Ptr<ConteudoVO>> value) {
    _Conteudos = std::move(value);
    lastCall = runtimeMs();
}

bool ModuloVO::needRefresh() const {
    if (!_Conteudos) return true;
    return runtimeMs() - lastCall > model::Constants::DATA_REFRESH_TIME;
}

}  // namespace vindel::business::service::vo::navigation
