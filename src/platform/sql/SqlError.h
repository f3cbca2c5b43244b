#pragma once
// The one error type of the SQL layer. Every failing call throws it synchronously, carrying the
// database's result code, the operation that failed and the database's own message.

#include <stdexcept>
#include <string>

namespace vindel::platform::sql {

class SqlError : public std::runtime_error {
public:
    SqlError(int code, std::string operation, std::string message);

    int code() const { return code_; }                            // SQLite result code (extended where known)
    const std::string& operation() const { return operation_; }  // "open", "prepare", "bind", "step", "exec", ...
    const std::string& message() const { return message_; }      // the database's message, unchanged

private:
    int code_;
    std::string operation_;
    std::string message_;
};

}  // namespace vindel::platform::sql
