#pragma once
// The outcome of a socket call: success, or the system's error number with a readable text.

#include <string>
#include <utility>

namespace vindel::platform::net {

class NetStatus {
public:
    static NetStatus success() { return NetStatus(); }
    static NetStatus failure(int errorCode, std::string message) { return NetStatus(errorCode, std::move(message)); }

    bool ok() const { return errorCode_ == 0; }
    explicit operator bool() const { return ok(); }
    int errorCode() const { return errorCode_; }              // errno value; 0 on success
    const std::string& message() const { return message_; }   // e.g. "bind 0.0.0.0:9 failed: Address already in use"

private:
    NetStatus() = default;
    NetStatus(int code, std::string message) : errorCode_(code == 0 ? -1 : code), message_(std::move(message)) {}
    int errorCode_ = 0;
    std::string message_;
};

}  // namespace vindel::platform::net
