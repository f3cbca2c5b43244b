#pragma once
// Declaring a wire record: one VINDEL_RECORD line per class lists its members once.
//
//     struct ModuloVO : NavigationNodeResponseVO {
//         int IdModulo = 0;
//         std::string Nome;
//         std::vector<ConteudoVO> Conteudos;
//         VINDEL_RECORD(ModuloVO, NavigationNodeResponseVO,
//             field("IdModulo", &ModuloVO::IdModulo, Required),
//             field("Nome", &ModuloVO::Nome),
//             list("Conteudos", &ModuloVO::Conteudos))
//     };
//
// Helpers usable inside VINDEL_RECORD:
//   field(key, &C::member [, flags])          a data member (list() is the same, for readability)
//   property(key, &C::get, &C::set [, flags]) read-write computed member
//   setter(key, &C::set [, flags])            write-only: the mapper calls it with the converted value
//   getter(key, &C::get [, flags])            read-only: only the JSON writer reads it
// Flags: Transient, Required, combined with |.
//
// A setter receives its value only once the value is complete (a list setter gets every element
// mapped). For a setter whose parameter is not nullable (not optional/shared_ptr/json), a JSON null
// does not call it. Base members come first because the base class's table is extended, never copied
// by hand; the base named in VINDEL_RECORD must be the direct base (or Record).

#include <string>
#include <type_traits>
#include <utility>

#include "platform/json/RecordInfo.h"
#include "platform/json/ValueTraits.h"

namespace vindel::platform::json {

namespace detail {

template <typename C, typename T>
class MemberAccess final : public FieldAccess {
public:
    explicit MemberAccess(T C::*member) : member_(member) {}
    void visit(const Record& owner, ValueVisitor& out) const override {
        ValueTraits<T>::visit(static_cast<const C&>(owner).*member_, out);
    }
    std::optional<MappingError> assign(Record& owner, const nlohmann::json& value) const override {
        return ValueTraits<T>::read(static_cast<C&>(owner).*member_, value);
    }
    std::optional<MappingError> assign(Record& owner, nlohmann::json& value) const override {
        return ValueTraits<T>::read(static_cast<C&>(owner).*member_, value);
    }
    std::optional<MappingError> assign(Record& owner, const Node& value) const override {
        return ValueTraits<T>::read(static_cast<C&>(owner).*member_, value);
    }

private:
    T C::*member_;
};

// Get: a pointer to a const member function returning T (by value or reference), or nullptr.
// Set: a pointer to a member function taking T (by value or reference), or nullptr.
template <typename C, typename T, typename Get, typename Set>
class PropertyAccess final : public FieldAccess {
public:
    PropertyAccess(Get get, Set set) : get_(get), set_(set) {}
    void visit(const Record& owner, ValueVisitor& out) const override {
        if constexpr (!std::is_same_v<Get, std::nullptr_t>) {
            decltype(auto) value = (static_cast<const C&>(owner).*get_)();
            ValueTraits<T>::visit(value, out);
        }
    }
    std::optional<MappingError> assign(Record& owner, const nlohmann::json& value) const override {
        return assignFrom(owner, value);
    }
    std::optional<MappingError> assign(Record& owner, nlohmann::json& value) const override {
        return assignFrom(owner, value);
    }
    std::optional<MappingError> assign(Record& owner, const Node& value) const override {
        return assignFrom(owner, value);
    }

private:
    template <typename J>
    std::optional<MappingError> assignFrom(Record& owner, J& value) const {
        if constexpr (!std::is_same_v<Set, std::nullptr_t>) {
            if (detail::isNull(value) && !kIsNullable<T>) return std::nullopt;
            T converted{};
            if (auto e = ValueTraits<T>::read(converted, value)) return e;
            (static_cast<C&>(owner).*set_)(std::move(converted));
        }
        return std::nullopt;
    }

    Get get_;
    Set set_;
};

}  // namespace detail

namespace declare {

inline constexpr FieldFlag Transient = FieldFlag::Transient;
inline constexpr FieldFlag Required = FieldFlag::Required;

template <typename C, typename T>
Field field(std::string key, T C::*member, FieldFlag flags = FieldFlag::None) {
    return Field(std::move(key), FieldKind::Data, ValueTraits<T>::type, flags,
                 std::make_shared<detail::MemberAccess<C, T>>(member));
}

template <typename C, typename T>
Field list(std::string key, T C::*member, FieldFlag flags = FieldFlag::None) {
    return field(std::move(key), member, flags);
}

template <typename C, typename G, typename R, typename S>
Field property(std::string key, G (C::*get)() const, R (C::*set)(S), FieldFlag flags = FieldFlag::None) {
    using T = std::remove_cvref_t<G>;
    static_assert(std::is_same_v<T, std::remove_cvref_t<S>>, "getter and setter must share one value type");
    return Field(std::move(key), FieldKind::Property, ValueTraits<T>::type, flags,
                 std::make_shared<detail::PropertyAccess<C, T, G (C::*)() const, R (C::*)(S)>>(get, set));
}

template <typename C, typename R, typename S>
Field setter(std::string key, R (C::*set)(S), FieldFlag flags = FieldFlag::None) {
    using T = std::remove_cvref_t<S>;
    return Field(std::move(key), FieldKind::Setter, ValueTraits<T>::type, flags,
                 std::make_shared<detail::PropertyAccess<C, T, std::nullptr_t, R (C::*)(S)>>(nullptr, set));
}

template <typename C, typename G>
Field getter(std::string key, G (C::*get)() const, FieldFlag flags = FieldFlag::None) {
    using T = std::remove_cvref_t<G>;
    return Field(std::move(key), FieldKind::Getter, ValueTraits<T>::type, flags,
                 std::make_shared<detail::PropertyAccess<C, T, G (C::*)() const, std::nullptr_t>>(get, nullptr));
}

}  // namespace declare

}  // namespace vindel::platform::json

// Inside the class body of Self, whose direct base is Base (Record for a root record).
#define VINDEL_RECORD(Self, Base, ...)                                                                   \
    static const ::vindel::platform::json::RecordInfo& describe() {                                      \
        using namespace ::vindel::platform::json::declare;                                               \
        static const ::vindel::platform::json::RecordInfo vindelRecordInfo(#Self, &Base::describe(),      \
                                                                            {__VA_ARGS__});               \
        return vindelRecordInfo;                                                                         \
    }                                                                                                    \
    const ::vindel::platform::json::RecordInfo& recordInfo() const override { return describe(); }
