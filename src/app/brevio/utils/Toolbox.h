#pragma once
// Clears an object's public fields in its dispose. C++ has no run-time field list, so each class
// that is cleared registers its clearer once (a list kept per class).

#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>

namespace vindel::brevio::utils {

class Toolbox {
public:
    // clear(target, clearGetSets): set the public fields (and with clearGetSets the class's own
    // read-write properties) to their empty values.
    template <typename T>
    static void registerPublicProperties(std::function<void(T&, bool)> clear) {
        table()[typeid(T)] = [fn = std::move(clear)](void* p, bool getSets) { fn(*static_cast<T*>(p), getSets); };
    }
    // Without a registration for the exact class nothing happens.
    template <typename T>
    static void clearPublicProperties(T& target, bool clearGetSets = false) {
        auto it = table().find(typeid(target));
        if (it == table().end()) return;
        if constexpr (std::is_polymorphic_v<T>) it->second(dynamic_cast<void*>(&target), clearGetSets);
        else it->second(&target, clearGetSets);
    }

private:
    static std::map<std::type_index, std::function<void(void*, bool)>>& table() {
        static std::map<std::type_index, std::function<void(void*, bool)>> t;
        return t;
    }
};

}  // namespace vindel::brevio::utils
