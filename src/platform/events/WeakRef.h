#pragma once
// Weak references to objects owned elsewhere (usually by a unique_ptr in a parent).
//
// A class that wants to be referred to weakly derives from Weakable. WeakRef<T> answers
// nullptr once the object is destroyed. Not thread-safe: everything runs on the loop thread.

#include <memory>

namespace vindel::platform::events {

class Weakable {
public:
    Weakable() : token_(std::make_shared<char>(0)) {}
    Weakable(const Weakable&) : token_(std::make_shared<char>(0)) {}  // a copy is a new object
    Weakable& operator=(const Weakable&) { return *this; }
    virtual ~Weakable() = default;

    std::weak_ptr<void> lifeToken() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), token_(object ? object->lifeToken() : std::weak_ptr<void>{}) {}  // NOLINT

    T* get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return token_.expired(); }
    void reset() { object_ = nullptr; token_.reset(); }

    template <typename U>
    WeakRef<U> cast() const { return WeakRef<U>(dynamic_cast<U*>(get())); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace vindel::platform::events
