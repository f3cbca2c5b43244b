#pragma once
// A socket failure raised to the caller of a connector operation (bind, send).

#include <stdexcept>
#include <string>

namespace vindel::sockwire::sockets {

class SocketError : public std::runtime_error {
public:
    SocketError(int errorCode, const std::string& message) : std::runtime_error(message), errorCode_(errorCode) {}
    int errorCode() const { return errorCode_; }  // errno value

private:
    int errorCode_;
};

}  // namespace vindel::sockwire::sockets
