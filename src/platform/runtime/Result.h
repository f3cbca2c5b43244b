#pragma once
// Failures as values for the runtime's file, descriptor and process calls: either a value or an
// error text meant for a log line. Nothing here throws; reading value() of a failed result is a
// programmer error (asserts).

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace vindel::platform::runtime {

template <typename T>
class Result {
public:
    static Result success(T value) { return Result(std::move(value), {}); }
    static Result failure(std::string error) {
        assert(!error.empty());
        return Result(std::nullopt, std::move(error));
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { assert(ok()); return *value_; }
    T& value() & { assert(ok()); return *value_; }
    T&& value() && { assert(ok()); return std::move(*value_); }
    T valueOr(T fallback) const { return ok() ? *value_ : std::move(fallback); }

    const std::string& error() const { return error_; }  // "" when ok()

private:
    Result(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}
    std::optional<T> value_;
    std::string error_;
};

// The outcome of a call that gives nothing back but may fail.
class Status {
public:
    static Status success() { return Status({}); }
    static Status failure(std::string error) {
        assert(!error.empty());
        return Status(std::move(error));
    }
    bool ok() const { return error_.empty(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    explicit Status(std::string error) : error_(std::move(error)) {}
    std::string error_;
};

}  // namespace vindel::platform::runtime
