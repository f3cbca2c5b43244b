#include "platform/sql/SqlError.h"

namespace vindel::platform::sql {

SqlError::SqlError(int code, std::string operation, std::string message)
    : std::runtime_error(operation + " failed: " + message + " (code " + std::to_string(code) + ")"),
      code_(code),
      operation_(std::move(operation)),
      message_(std::move(message)) {}

}  // namespace vindel::platform::sql
