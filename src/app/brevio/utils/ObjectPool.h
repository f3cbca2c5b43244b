#pragma once
// Per-class pools of reusable objects, last in first out, keyed by the exact class of each
// object. Objects come and go as unique_ptrs, so one object can never be handed to two users.
// Pooled objects are not reset.

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace vindel::brevio::utils {

class ObjectPool {
public:
    template <typename T>
    static std::unique_ptr<T> get(bool create = true) {
        auto& pool = pools()[std::type_index(typeid(T))];
        if (!pool.empty()) {
            Holder h = std::move(pool.back());
            pool.pop_back();
            return std::unique_ptr<T>(static_cast<T*>(h.release()));
        }
        if (create) return std::make_unique<T>();
        return nullptr;
    }
    template <typename T>
    static bool has() {
        auto it = pools().find(std::type_index(typeid(T)));
        return it != pools().end() && !it->second.empty();
    }
    template <typename T>
    static void dispose(std::unique_ptr<T> object) {
        if (!object) return;
        std::type_index exact = typeid(*object);  // a subclass goes to its own pool
        T* raw = object.release();
        pools()[exact].push_back(Holder(raw, [](void* p) { delete static_cast<T*>(p); }));
    }
    static void empty() { pools().clear(); }

private:
    using Holder = std::unique_ptr<void, void (*)(void*)>;
    static std::map<std::type_index, std::vector<Holder>>& pools() {
        static std::map<std::type_index, std::vector<Holder>> all;
        return all;
    }
};

}  // namespace vindel::brevio::utils
