#pragma once
// What the app host's roles share: a server's lists as their apps take them, the message of an
// empty answer, and the address of the question pages.

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/ListCollection.h"

namespace vindel::model { class Model; }

namespace vindel::mediator {

// The toolkit list over a record list (an empty list when there is none).
template <class T>
std::shared_ptr<platform::controls::ListCollection> collectionOver(const std::vector<std::shared_ptr<T>>* items) {
    auto array = std::make_shared<platform::controls::Array>();
    if (items)
        for (const auto& item : *items) array->push_back(item);
    return std::make_shared<platform::controls::ListCollection>(array);
}

// The message of an answer that held no record.
inline constexpr const char* kNullAnswer = "VO de retorno está nulo";

// The "Viewer" service's base URL, "" when unknown: the question pages of a session and a review.
std::string viewerBaseUrl(const model::Model* model);

}  // namespace vindel::mediator
