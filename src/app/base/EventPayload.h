#pragma once
// Typed readings of a view event's `data` or `extra` and of a list's items: one Event type and one
// list type serve every view, so what they carry travels type-erased and is read back here.

#include <any>
#include <memory>

namespace vindel::mediator {

// The payload as T, or null when it holds something else.
template <class T>
const T* payloadAs(const std::any& payload) { return std::any_cast<T>(&payload); }
template <class T>
const T* payloadAs(const std::any&& payload) = delete;  // the pointer would outlive the payload

// The record a payload holds, or null (none, or another kind).
template <class T>
std::shared_ptr<T> recordIn(const std::any& payload) {
    const auto* p = payloadAs<std::shared_ptr<T>>(payload);
    return p ? *p : nullptr;
}

}  // namespace vindel::mediator
