#pragma once
// What the mapper reports instead of throwing: the failure, where it happened and its error number.
//
// `path` names the offending member from the root of the mapped value, e.g. "Conteudos[2].Nome";
// it is empty for a failure of the whole text. Type and required-field failures carry
// kMappingErrorNumber; text that is not JSON carries kSyntaxErrorNumber, so a caller can let the
// first through as a programming fault and treat the second as a bad answer.

#include <string>
#include <utility>
#include <variant>

namespace vindel::platform::json {

inline constexpr int kMappingErrorNumber = 150001;  // wrong type, missing required field
inline constexpr int kSyntaxErrorNumber = 150002;   // malformed JSON text

struct MappingError {
    enum class Kind { Syntax, Type, Required };

    Kind kind = Kind::Type;
    std::string path;    // "" for the root
    std::string detail;  // "expected string, got number"

    int number() const { return kind == Kind::Syntax ? kSyntaxErrorNumber : kMappingErrorNumber; }
    const char* name() const { return kind == Kind::Syntax ? "SyntaxError" : "MappingError"; }
    std::string message() const { return path.empty() ? detail : path + ": " + detail; }

    // Used while unwinding out of nested members.
    void prependKey(std::string_view key);
    void prependIndex(std::size_t index);
};

// The value of a mapping or the reason it failed.
template <typename T>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(MappingError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const MappingError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, MappingError> state_;
};

}  // namespace vindel::platform::json
