/*
 * Turns libcurl result codes, and two limits that the client enforces itself, into Failure values.
 * failureFromCurl classifies the code, derives the number from the kind, flags certificate trouble
 * separately and composes the text; the other two functions fill in a fixed kind and number.
 * Nothing is stored between calls, but failureFromCurl goes through curl::api(), which may wait
 * for the library to load.
 */
#include "platform/http/CurlFailure.h"

#include <curl/curl.h>

#include "platform/http/CurlLibrary.h"

namespace vindel::platform::http {

namespace {
// Groups codes by what went wrong: a request that could not be set up, a connection or transfer
// that broke, or TLS.
FailureKind kindOf(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_NOT_BUILT_IN:
    case CURLE_FAILED_INIT:
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_UNKNOWN_OPTION:
    case CURLE_SETOPT_OPTION_SYNTAX:
        return FailureKind::Generic;

    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_QUIC_CONNECT_ERROR:
    case CURLE_PROXY:
    case CURLE_UPLOAD_FAILED:
    case CURLE_AGAIN:
    case CURLE_ABORTED_BY_CALLBACK:  // we abort only for the idle time-out
        return FailureKind::IO;

    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return FailureKind::Security;

    default:
        // Codes not listed above end here, CURLE_OK included, so the function does not tell
        // success from failure.
        return FailureKind::Async;
    }
}

// The peer's certificate could not be verified (CURLE_SSL_CACERT is the same code as
// CURLE_PEER_FAILED_VERIFICATION).
bool isCertificateFailure(CURLcode code) {
    // A narrower set than Security: each code here is also Security in kindOf, but
    // CURLE_SSL_CONNECT_ERROR, for one, is Security without being a certificate failure. Keep both
    // lists in step when adding a code.
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return true;
    default:
        return false;
    }
}

// The switch has no default, so a compiler with switch warnings on can point out a new FailureKind
// without a number. The return after it serves values outside the enum.
int numberOf(FailureKind kind) {
    switch (kind) {
    case FailureKind::Generic: return kGenericErrorNumber;
    case FailureKind::IO: return kIOErrorNumber;
    case FailureKind::Async: return kAsyncErrorNumber;
    case FailureKind::Security: return kSecurityErrorNumber;
    case FailureKind::TooLarge: return kTooLargeErrorNumber;
    }
    return kGenericErrorNumber;
}
}  // namespace

Failure failureFromCurl(int curlCode, std::string_view detail) {
    auto code = static_cast<CURLcode>(curlCode);
    Failure f;
    f.kind = kindOf(code);
    f.number = numberOf(f.kind);
    f.certificate = isCertificateFailure(code);
    const auto* curl = curl::api();
    // The library may be what failed to load, so the text must not depend on it: code 28 then
    // reads "libcurl error 28", while its kind is still IO, as classification uses only the
    // header's constants.
    f.text = curl ? curl->easy_strerror(code) : "libcurl error " + std::to_string(curlCode);
    // The error buffer is added after the general text, so an empty one leaves no dangling colon.
    if (!detail.empty()) {
        f.text += ": ";
        f.text += detail;
    }
    return f;
}

// Built without a curl code: 30000 gives "idle time-out: nothing received for 30000 ms". Kind and
// number are written out here, so they must agree with numberOf.
Failure idleTimeoutFailure(std::int64_t idleTimeoutMs) {
    return Failure{FailureKind::IO, kIOErrorNumber,
                   "idle time-out: nothing received for " + std::to_string(idleTimeoutMs) + " ms"};
}

// The number in the text is the limit, not the size of the answer.
Failure tooLargeFailure(std::int64_t maxBodyBytes) {
    return Failure{FailureKind::TooLarge, kTooLargeErrorNumber,
                   "answer larger than " + std::to_string(maxBodyBytes) + " bytes"};
}

}  // namespace vindel::platform::http
