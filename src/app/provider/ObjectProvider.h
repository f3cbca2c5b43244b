#pragma once
// The shared state and the long-lived beans: Model (made in the constructor, so the descriptor
// values, the registry and the request-id generator exist from here on), the mediators,
// AppController and the tracker, whose start properties are filled first.

#include <memory>

#include "platform/ioc/BeanProvider.h"

namespace vindel::model { class Model; }
namespace vindel::platform::runtime { class Clock; class NativeStage; }

namespace vindel::provider {

class ObjectProvider : public platform::ioc::BeanProvider {
public:
    explicit ObjectProvider(const platform::runtime::Clock* clock = nullptr,
                            platform::runtime::NativeStage* stage = nullptr, bool isDebugger = false);

    void provide(platform::ioc::Container& container) override;

    const std::shared_ptr<model::Model>& model() const { return model_; }

private:
    std::shared_ptr<model::Model> model_;
};

}  // namespace vindel::provider
