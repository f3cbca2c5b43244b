#pragma once
// One group of the skill screen: the skill as its header and its modules cut into rows.

#include <memory>
#include <utility>
#include <vector>

#include "app/business/service/vo/navigation/HabilidadeVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"

namespace vindel::business::service::vo::navigation {

struct HabilidadeModuloVO {
    using Row = std::vector<std::shared_ptr<ModuloVO>>;

    HabilidadeModuloVO(std::shared_ptr<HabilidadeVO> skill, std::shared_ptr<std::vector<Row>> rows)
        : header(std::move(skill)), children(rows ? std::move(rows) : std::make_shared<std::vector<Row>>()) {}

    std::shared_ptr<HabilidadeVO> header;
    std::shared_ptr<std::vector<Row>> children;  // never null
};

}  // namespace vindel::business::service::vo::navigation
