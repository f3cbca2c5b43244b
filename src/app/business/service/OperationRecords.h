#pragma once
// The request and answer records the service operations name, declared ahead so the connector
// contract and the delegates need not include every record group.

#include <memory>

#include "app/business/service/vo/Forward.h"

namespace vindel::business::service {

template <class T>
using In = std::shared_ptr<const T>;  // a request record as the caller built it; null = none

}  // namespace vindel::business::service
