/*
 * Recognises a gateway object by class name and returns its JSON text, which answerRecord then
 * parses into a record.
 */
#include "app/business/service/ServiceResponder.h"

#include "platform/remoting/Value.h"

namespace vindel::business::service::detail {

std::optional<std::string> gatewayObjectNamed(const ServiceAnswer& answer, std::string_view recordName) {
    const auto* value = std::get_if<std::shared_ptr<platform::remoting::Value>>(&answer);
    // The held pointer may be null, so it is tested before kind.
    if (!value || !*value || (*value)->kind != platform::remoting::Value::Kind::Object ||
        (*value)->className != recordName)
        return std::nullopt;
    return (*value)->toJsonText();
}

}  // namespace vindel::business::service::detail
