#pragma once
// How a finished transfer's libcurl result becomes one of the four failure kinds.
// Takes the code as a plain int so that callers need not include curl.

#include <cstdint>
#include <string_view>

#include "platform/http/HttpClient.h"

namespace vindel::platform::http {

// detail: libcurl's error buffer for the transfer (may be empty).
Failure failureFromCurl(int curlCode, std::string_view detail);
Failure idleTimeoutFailure(std::int64_t idleTimeoutMs);
Failure tooLargeFailure(std::int64_t maxBodyBytes);

}  // namespace vindel::platform::http
