#pragma once
// How the start-up check makes the run's connectivity indicator, as it reaches the maker through the
// container: the view layer's panel is the one kind (view::panels::ConnectivityIndicatorPanel).

#include <memory>

#include "app/model/ConnectivityIndicator.h"

namespace vindel::control::command {

class ConnectivityIndicatorMaker {
public:
    virtual ~ConnectivityIndicatorMaker() = default;
    virtual std::shared_ptr<model::ConnectivityIndicator> makeIndicator() = 0;
};

}  // namespace vindel::control::command
