/*
 * Sends one server call over HTTP and turns whatever comes back into exactly one result or fault
 * for the call's first responder. _request builds the URL, headers and body and starts a
 * PendingRequest, which lives through its callbacks: the status picks a phase, the completed body
 * is then read according to that phase, and redirects start a new send. Login answers take their
 * own path through unstringfy and authenticationExtract. Some state is global: a local answer sets
 * Constants::SERVIDOR_LOCAL, and a login sets Constants::SERVER_DATE.
 */
#include "app/business/service/HTTPService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/brevio/utils/Information.h"
#include "app/business/service/CodedMessage.h"
#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/UrlParts.h"
#include "app/error/ErrorCodes.h"
#include "app/base/Trace.h"
#include "app/model/Constants.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Mapper.h"
#include "platform/json/NumberText.h"
#include "platform/json/QueryWriter.h"
#include "platform/json/Writer.h"
#include "platform/runtime/Capabilities.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::business::service {

using platform::json::MappingError;
using Json = nlohmann::json;
namespace http = platform::http;

// ---- Answer types -------------------------------------------------------------------------------

AnswerType AnswerType::plainObject() {
    // Despite the label "Object", the decoder accepts whatever JSON value platform::json::decode
    // yields, an array or a number too. The value is shared as const, so receivers cannot change
    // it for each other.
    return AnswerType{"Object", [](std::string_view text) -> Decoded {
                          auto decoded = platform::json::decode(text);
                          if (!decoded) return {{}, decoded.error()};
                          return {std::make_shared<const Json>(std::move(*decoded)), std::nullopt};
                      }};
}

// The value is stored directly in the answer, not behind a shared pointer as in plainObject.
AnswerType AnswerType::truthValue() {
    return AnswerType{"Boolean", [](std::string_view text) -> Decoded {
                          auto b = platform::json::parseBoolean(text);
                          if (!b) return {{}, b.error()};
                          return {*b, std::nullopt};
                      }};
}

namespace {

const std::string kNoRedirectTarget = "Não existe local para redirecionar a requisição.";
// The texts with a "#" have the CodedMessage form. A further "#" and a detail may be appended, as
// onFailure and redirect do: message() stops at the second "#", so the detail stays in the fault
// text but out of the message.
const std::string kTooManyRedirects = "TooManyRedirects#Redirecionamentos demais para a requisição.";
const std::string kRedirectRefused = "RedirectRefused#O servidor tentou enviar a requisição para outro endereço.";
const std::string kUnreadableAnswer = "UnreadableAnswer#A resposta do servidor não foi compreendida.";
const std::string kAnswerTooLarge = "AnswerTooLarge#A resposta do servidor é grande demais.";
const std::string kAccessDenied = "AccessDenied#O servidor recusou o acesso.";
const std::string kIdentityUnverified = "ServerIdentityUnverified#Certificado do servidor não verificado";
constexpr int kForbidden403 = 403;
const std::string kUnexpectedHtml = "UnexpectedHtml#Html no retorno do erro.";
// The open bracket is closed in onStatusFault, after the URL has been appended.
const std::string kNoMatchingRequest = "Não existe requisição compatível no serviço.(";
const std::string kServerErrorKind = "Server Error";
const std::string kSessionEnded = "004.2#Timeout";  // what a 401 answer becomes
const std::string kLoginRefused = "100#Login recusado pelo servidor.";  // the texts of a wrong password
constexpr std::size_t kMaxServerMessage = 200;      // bytes of the server's own words an alert shows

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which the bytes of accented UTF-8 letters have where char is signed. Only single bytes are
// compared, so case is ignored for ASCII and not for accented letters.
bool containsNoCase(std::string_view text, std::string_view needle) {
    auto it = std::search(text.begin(), text.end(), needle.begin(), needle.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

const char* kindName(http::FailureKind kind) {
    switch (kind) {
        case http::FailureKind::IO: return "IOError";
        case http::FailureKind::Async: return "AsyncError";
        case http::FailureKind::Security: return "SecurityError";
        case http::FailureKind::TooLarge: return "TooLargeError";
        // Generic leaves the switch and shares the "Error" below.
        case http::FailureKind::Generic: break;
    }
    return "Error";
}

// Every redirect status follows one rule (see PendingRequest::redirect).
bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// A detail's trailing part for the trace: one line, so the detail stays a CodedMessage.
std::string oneLine(std::string text) {
    // The search goes on at the same position, which now holds a space, so the loop ends. "a\r\nb"
    // becomes "a", two spaces, "b".
    for (const std::string_view br : {"\r", "\n", "\u2028", "\u2029"})
        for (auto at = text.find(br); at != std::string::npos; at = text.find(br, at)) text.replace(at, br.size(), " ");
    return text;
}

std::string summary(const ServiceFault& f) {
    return "Fault code=\"" + f.faultCode + "\" kind=\"" + f.faultString + "\" detail=\"" +
           f.faultDetail.value_or("") + "\"";
}

// The text form of a JSON member as the error texts show it; absent gives "undefined".
std::string memberText(const Json& object, const char* key) {
    // A value that is no object counts as one without the member. With {"tipo":"X"}, "tipo" gives
    // "X" and "msg" gives "undefined".
    if (!object.is_object() || !object.contains(key)) return "undefined";
    const Json& v = object[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return platform::json::numberText(v.get<double>());
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_null()) return "null";
    return v.dump();
}

// An online login's refusal names its kind ("tipo"), which selects its own texts.
bool hasAuthenticationType(const std::string& body) {
    // An unreadable body counts as one without a kind, which sends a 401 or 403 at the login to
    // kLoginRefused in onStatusFault.
    auto decoded = platform::json::decode(body);
    return decoded && decoded->is_object() && decoded->contains("tipo");
}

// The server's own words on its failure: a JSON object's message member, or a short plain text
// body; one line, valid UTF-8, at most kMaxServerMessage bytes cut at a character. Anything else
// (HTML pages, empty or binary bodies) gives "".
std::string serverMessage(const std::string& body) {
    std::string text;
    if (HTTPService::isHtml(body)) return {};
    if (auto decoded = platform::json::decode(body); decoded && decoded->is_object()) {
        // The first of these members that holds a non-empty string wins; an empty "Message" does
        // not hide a filled "msg".
        for (const char* key : {"Message", "message", "msg", "error", "ExceptionMessage"}) {
            auto it = decoded->find(key);
            if (it != decoded->end() && it->is_string() && !it->get<std::string>().empty()) {
                text = it->get<std::string>();
                break;
            }
        }
    } else if (!decoded && !body.empty() && body.find_first_of("{}[]<>") == std::string::npos) {
        // Reached only for a body that is not JSON and has no bracket or brace, so broken JSON and
        // markup are not shown to the pupil.
        text = body;
        try {
            (void)Json(text).dump();  // refuses text that is not UTF-8
        } catch (const nlohmann::json::exception&) {
            return {};
        }
    }
    text = oneLine(std::move(text));
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    text.erase(0, first);
    text.erase(text.find_last_not_of(" \t") + 1);
    if (text.size() > kMaxServerMessage) {
        // text[cut] is the first byte to be dropped. If it is a UTF-8 continuation byte
        // (10xxxxxx), the cut moves back to the start of that character: with a two-byte letter at
        // 199 and 200, the text is cut at 199.
        std::size_t cut = kMaxServerMessage;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "…";
    }
    for (char& c : text)
        if (c == '#' || static_cast<unsigned char>(c) < 0x20) c = ' ';  // the detail stays one coded message
    return text;
}

// ---- One request ------------------------------------------------------------------------------

class PendingRequest : public std::enable_shared_from_this<PendingRequest> {
public:
    // currentUrl_ is copied from the member builtUrl_, not from the parameter, which has been
    // moved from by then. This relies on builtUrl_ being declared before currentUrl_.
    PendingRequest(HttpTransport transport, ServiceCallPtr call, AnswerType answer, std::string serviceName,
                   std::string builtUrl)
        : transport_(transport),
          call_(std::move(call)),
          answer_(std::move(answer)),
          serviceName_(std::move(serviceName)),
          builtUrl_(std::move(builtUrl)),
          currentUrl_(builtUrl_) {}

    // The copy has to be taken before the move, since redirect sends first_ again. The object must
    // already be owned by a shared_ptr, because callbacks() calls shared_from_this.
    void start(http::Request request) {
        first_ = request;
        handle_ = transport_.client.send(std::move(request), callbacks());
    }

private:
    // Waiting lasts until a status arrives. The other phases tell onComplete how to read the body;
    // a followed redirect goes back to Waiting.
    enum class Phase { Waiting, Success, ErrorStatus, Unexpected };

    http::Callbacks callbacks() {
        // The copies of self in the callbacks keep this object alive, since _request drops its own
        // pointer when it returns. finish lets go of the handle, so that request and transfer do
        // not go on holding each other.
        auto self = shared_from_this();
        return http::Callbacks{
            [self](int status, const http::Headers& headers) { self->onStatus(status, headers); },
            [self](const std::string& body) { self->onComplete(body); },
            [self](const http::Failure& failure) { self->onFailure(failure); },
        };
    }

    bool isLoginCall() const {
        // _request joins controller and operation with "/", so the controller "authentication"
        // with an empty operation gives exactly "authentication/".
        return serviceName_ == "authV1" || call_->operation == "authentication/";
    }

    void onStatus(int status, const http::Headers& headers) {
        // Once the call has been answered, for instance after a refused redirect, late events of
        // the transfer must not answer it a second time.
        if (done_) return;
        status_ = status;
        // Only 200 leads to the success path; 204 ends up as Unexpected. Nothing is delivered from
        // here except through redirect, because the error texts need the body.
        if (status == HTTPService::HTTP_SUCCESS_200) {
            phase_ = Phase::Success;
        } else if (isRedirect(status)) {
            redirect(status, http::findHeader(headers, "Location").value_or(""));
        } else if (status >= HTTPService::HTTP_NOT_FOUND_400) {
            errorStatus_ = status;
            phase_ = Phase::ErrorStatus;
        } else {
            phase_ = Phase::Unexpected;
        }
    }

    // One rule for 301, 302, 303, 307 and 308: within the origin of the URL the request was built
    // for (scheme, host and port), the request as first built goes again to the target: same
    // method, headers and body. Another origin is refused whatever the method: what the pupil's
    // requests carry (the session's headers, the query) stays with the server they were built for,
    // and an answer from elsewhere is never shown as the school's. So is a target that is not
    // http(s), and the redirect after kMaxRedirects.
    void redirect(int status, const std::string& location) {
        // A relative target is resolved against the URL of the last send, not the first, so a
        // chain of relative redirects is followed step by step.
        const auto target = location.empty() ? std::nullopt : UrlParts::resolve(currentUrl_, location);
        if (!target) {
            handle_->cancel();
            fail(std::to_string(status), kNoRedirectTarget, status, {}, false);
            return;
        }
        // redirects_ counts those already followed, so exactly kMaxRedirects are followed and the
        // next one is refused.
        if (redirects_ >= HTTPService::kMaxRedirects) {
            handle_->cancel();
            failAnswered(std::to_string(status), kTooManyRedirects, status);
            return;
        }
        const auto to = UrlParts::parse(*target);
        const bool web = to && (to->scheme == "http" || to->scheme == "https");
        // The target is held against the URL as first built, so a chain cannot drift away from
        // that origin in several steps.
        if (!web || !UrlParts::sameOrigin(builtUrl_, *target)) {
            handle_->cancel();
            failAnswered(std::to_string(status), kRedirectRefused + "#" + oneLine(*target), status);
            return;
        }
        ++redirects_;
        // Copied, not moved: a further redirect needs first_ again. Only the URL changes.
        http::Request again = first_;
        again.url = *target;
        currentUrl_ = *target;
        phase_ = Phase::Waiting;
        // This runs inside a callback of the old transfer, so its handle is moved aside, cancelled
        // and released on a later turn before handle_ takes the new one.
        auto previous = std::move(handle_);
        previous->cancel();
        release(std::move(previous));
        handle_ = transport_.client.send(std::move(again), callbacks());
    }

    void onComplete(const std::string& body) {
        if (done_) return;
        // The responder is looked up when the answer is complete, since callers attach it only
        // after _request has returned the call.
        if (!call_->firstResponder()) {  // nobody listens: the body is not even decoded
            finish();
            return;
        }
        switch (phase_) {
            case Phase::Success:
                // The login test comes first, because login bodies need unwrapping and do not go
                // through answer_.
                if (isLoginCall()) onAuthenticationResult(body);
                else if (serviceName_ == "Viewer") onQuestionViewResult();
                else onResult(body);
                break;
            case Phase::ErrorStatus:
                onStatusFault(body);
                break;
            // A body that completes while still Waiting had no status of its own, and is treated
            // like one with a status without meaning.
            case Phase::Waiting:
            case Phase::Unexpected:
                onUnexpectedStatus(body);
                break;
        }
    }

    void onFailure(const http::Failure& failure) {
        if (done_) return;
        if (failure.kind == http::FailureKind::TooLarge) {
            // The server did answer, so this goes through failAnswered and is not marked as a
            // failed send.
            failAnswered(kindName(failure.kind), kAnswerTooLarge + "#" + failure.text, failure.number);
            return;
        }
        // Whoever answered could not show it is the server: not a lost connection, so neither sent
        // again nor taken for an absent server.
        if (failure.kind == http::FailureKind::Security && failure.certificate) {
            failAnswered(kindName(failure.kind), kIdentityUnverified + "#" + oneLine(failure.text), failure.number);
            return;
        }
        // Only an IO failure passes true, which lets fail treat an unreachable local server in its
        // own way.
        fail(kindName(failure.kind), failure.text, failure.number, {}, failure.kind == http::FailureKind::IO);
    }

    // ---- 200 answers --------------------------------------------------------------------------

    void onResult(const std::string& body) {
        const bool local = HTTPService::isLocalServerUrl(currentUrl_);
        // Set before the body is decoded, so a local server that answers 200 with an unreadable
        // body still counts as present. Nothing here sets it back.
        if (local && !model::Constants::SERVIDOR_LOCAL) model::Constants::SERVIDOR_LOCAL = true;
        auto mapped = answer_.decode(body);
        // From any server, a school server on this machine too: an answer that cannot be read is
        // no record, and passing an empty one on would open screens the pupil cannot use.
        if (mapped.error) {
            unreadable(*mapped.error, body);
            return;
        }
        succeedJson(std::move(mapped.value));
    }

    // The one answer: an error the responder's callback raises goes on to the loop's dispatch
    // boundary, which tells the pupil; the request is not answered again.
    void succeedJson(ServiceAnswer value) { succeed(std::move(value)); }

    // The answer is the URL itself, as built before any redirect; the body is not used.
    void onQuestionViewResult() { succeed(builtUrl_); }

    // There are three ways out: an unreadable body becomes a coded fault, an error text from the
    // server becomes the fault's detail as it stands, and an object goes on to
    // authenticationExtract, whose error again counts as unreadable.
    void onAuthenticationResult(const std::string& body) {
        auto unwrapped = HTTPService::unstringfy(body);
        if (unwrapped.failure) {
            unreadable(*unwrapped.failure, body);
            return;
        }
        if (!unwrapped.object) {
            ServiceFault fault;
            fault.faultDetail = unwrapped.errorText;
            deliverFault(std::move(fault));
            return;
        }
        auto built = HTTPService::authenticationExtract(*unwrapped.object);
        if (!built.error) {
            succeed(std::move(built.value));
            return;
        }
        unreadable(*built.error, body);
    }

    // ---- Error answers ------------------------------------------------------------------------

    void onStatusFault(std::string body) {
        // The order of the tests below matters. Uncoded server failures come first, then HTML,
        // then refusals at the login, and only then the general 401, which ends the session. Moved
        // up, that test would turn a wrong password into an ended session.
        const int status = errorStatus_;
        errorStatus_ = 0;
        if (status >= HTTPService::HTTP_NOT_FOUND_500 && !CodedMessage::matches(body)) {
            // The server answered with its own failure: told as such, with its words where it
            // gave some, and never sent again as if it had not been reached.
            failAnswered(kServerErrorKind, std::string(control::error::ErrorCodes::SERVER_FAILED) + "#" + serverMessage(body), status);
        } else if (!body.empty() && HTTPService::isHtml(body)) {
            // The text is itself a coded message, so fail marks the fault SEND_SUCCESS even though
            // the page is not shown.
            fail(kServerErrorKind, kUnexpectedHtml, status, body, false);
        } else if (isLoginCall() && (status == HTTPService::HTTP_UNAUTHORIZED_FOUND_401 || status == kForbidden403) &&
                   !CodedMessage::matches(body) && !hasAuthenticationType(body)) {
            // Refused at the login itself: nobody was logged in, so no session can have ended.
            failAnswered(kServerErrorKind, kLoginRefused, status);
        } else if (serviceName_ == "authV1") {
            // A refusal without a body names no kind: its texts are the undefined ones.
            const bool blank = body.find_first_not_of(" \t\r\n") == std::string::npos;
            auto decoded = platform::json::decode(blank ? std::string_view("{}") : std::string_view(body));
            // {"tipo":"X","msg":"Conta inativa"} gives "AuthX#Conta inativa". Readable JSON that
            // is no object, such as a list, gives the undefined texts.
            const std::string text = decoded && decoded->is_object()
                                         ? "Auth" + memberText(*decoded, "tipo") + "#" + memberText(*decoded, "msg")
                                     : decoded ? "Authundefined#undefined"
                                               : "AuthUnreadable#Resposta de erro ilegível.";
            // A refused login is an answer, not a failure on the way: never retried.
            if (status == HTTPService::HTTP_UNAUTHORIZED_FOUND_401 || status == kForbidden403)
                failAnswered(kServerErrorKind, text, status, body);
            else
                fail(kServerErrorKind, text, status, body, false);
        } else if (CodedMessage::matches(body) || status == HTTPService::HTTP_UNAUTHORIZED_FOUND_401) {
            // On every platform a 401 is the server ending the session: no retry, the session ends.
            if (status == HTTPService::HTTP_UNAUTHORIZED_FOUND_401) body = kSessionEnded;
            // At this point body is always a coded message, either the server's own or
            // kSessionEnded, so fail takes it as the detail and leaves the fault code unset. A 401
            // thus arrives as "004.2#Timeout", whatever the server wrote.
            fail(kServerErrorKind, body, status, body, false);
        } else if (status == kForbidden403) {
            failAnswered(kServerErrorKind, kAccessDenied, status, body);
        } else {
            // A coded body has been dealt with above, so the text with the URL is what the fault
            // carries.
            failAnswered(kServerErrorKind, kNoMatchingRequest + currentUrl_ + ")", status, body);
        }
    }

    // Statuses the protocol gives no meaning (204, 302, 304, ...): the server answered, so no retry.
    void onUnexpectedStatus(const std::string& body) {
        ServiceFault fault;
        // status_ is the last status seen, so a 204 gives the code "204" and the detail
        // "UnexpectedStatus#Status HTTP 204 sem tratamento."
        fault.faultCode = std::to_string(status_);
        fault.faultString = HTTPService::SEND_SUCCESS;
        fault.faultDetail = "UnexpectedStatus#Status HTTP " + std::to_string(status_) + " sem tratamento.";
        deliverFault(std::move(fault));
    }

    // A body that cannot be read as the answer: the server answered, wrongly, so no retry.
    void unreadable(const MappingError& error, const std::string& body) {
        // Passing the body on matters: a 200 answer with the plain text "004.1#Sessão expirada" is
        // no JSON, but failAnswered recognises the code and reports that text instead of
        // kUnreadableAnswer.
        failAnswered(error.name(), kUnreadableAnswer + "#" + oneLine(error.message()), error.number(), body);
    }

    // A fault of a server that answered (a coded body is its own detail): the command base relays
    // it without a retry.
    void failAnswered(const std::string& kind, const std::string& text, int number, const std::string& body = {}) {
        ServiceFault fault;
        fault.faultString = HTTPService::SEND_SUCCESS;
        // The server's coded text wins over the caller's text, and the fault code then stays
        // unset.
        if (!body.empty() && CodedMessage::matches(body)) {
            fault.faultDetail = body;
        } else {
            fault.faultCode = std::to_string(number);
            fault.faultDetail = text;
        }
        control::util::trace("HTTPService fault", kind, fault.faultCode, fault.faultDetail.value_or(""));
        deliverFault(std::move(fault));
    }

    // The one place transport and answer failures become faults.
    void fail(const std::string& kind, const std::string& text, int number, const std::string& body, bool ioFailure) {
        ServiceFault fault;
        // With a body, the fault counts as answered if the body or the given text is coded.
        // Without a body it is always SEND_FAILED, even when the text is coded.
        if (!body.empty()) {
            if (CodedMessage::matches(body)) {
                fault.faultString = HTTPService::SEND_SUCCESS;
                fault.faultDetail = body;
            } else {
                fault.faultCode = std::to_string(number);
                fault.faultString = CodedMessage::matches(text) ? HTTPService::SEND_SUCCESS : HTTPService::SEND_FAILED;
                fault.faultDetail = text;
            }
        } else {
            fault.faultCode = std::to_string(number);
            fault.faultString = HTTPService::SEND_FAILED;
            fault.faultDetail = text;
        }
        // Comes last because it overrides the choices above. A lost connection to a local server
        // gives an answered fault with an empty code and an empty detail, so the receiver gets no
        // text to show.
        if (ioFailure && HTTPService::isLocalServerUrl(currentUrl_)) {
            fault.faultCode.clear();
            fault.faultString = HTTPService::SEND_SUCCESS;
            fault.faultDetail = "";
        }
        control::util::trace("HTTPService fault", kind, fault.faultCode, fault.faultDetail.value_or(""));
        deliverFault(std::move(fault));
    }

    // ---- Ending -------------------------------------------------------------------------------

    void succeed(ServiceAnswer value) {
        // finish runs before the responder, so the request is already closed if the callback
        // throws or starts further calls.
        auto responder = finish();
        if (!responder) return;
        responder->callResult(ServiceResult(std::move(value), call_));
    }

    void deliverFault(ServiceFault fault) {
        auto responder = finish();
        if (!responder) return;
        fault.call = call_;
        // Built after the other fields are set, since summary reads code, kind and detail from the
        // fault.
        fault.message = summary(fault);
        responder->callFault(fault);
    }

    // Marks the request answered and lets go of its transfer; the caller then runs the responder,
    // whose exceptions go on to the loop's dispatch boundary.
    ServiceResponderPtr finish() {
        // Set first, so that events which still arrive find the request closed. After the move
        // handle_ is null, and the handle is released only once.
        done_ = true;
        if (handle_) release(std::move(handle_));
        return call_->firstResponder();
    }

    // A handle is dropped on the next turn, never inside its own callback.
    void release(std::shared_ptr<http::HttpRequest> handle) {
        // The lambda owns the handle until the loop runs it; mutable is needed because reset
        // changes the captured copy.
        transport_.loop.defer([h = std::move(handle)]() mutable { h.reset(); });
    }

    // Held by value, but its client and loop are still used after _request has returned, so both
    // must outlive the request.
    HttpTransport transport_;
    ServiceCallPtr call_;
    AnswerType answer_;
    std::string serviceName_;
    std::string builtUrl_;    // as _request built it, before any redirect
    std::string currentUrl_;  // where the last send went
    http::Request first_;     // as first sent: what a redirect sends again
    std::shared_ptr<http::HttpRequest> handle_;
    Phase phase_ = Phase::Waiting;
    int status_ = 0;
    // Set only in the ErrorStatus phase; onStatusFault takes the value and sets it back to 0.
    int errorStatus_ = 0;
    int redirects_ = 0;
    bool done_ = false;
};

}  // namespace

namespace {

// The only members of "User" that reach the mapping to UserVO. A further field that the login
// should fill has to be listed here as well, or it is dropped without an error.
const char* const kLoginUserKeys[] = {
    "UserSabiotalId", "LevelId",     "ClassId",  "UserName",       "SchoolId",           "SchoolName",
    "RoleTypeId",     "NotificationCount", "TaskCount", "HasManager", "Atualizado",      "SelectiveAccess",
    "BaseProductClientId", "fpc",    "Ranking",  "Eula",           "AccessMobile",       "ClientVersion"};

// Absent and null both give no value. Numbers and truth values are turned into text by memberText,
// whose "undefined" cannot occur here because the member exists.
std::optional<std::string> optionalText(const Json& object, const char* key) {
    if (!object.contains(key)) return std::nullopt;
    const Json& v = object[key];
    if (v.is_null()) return std::nullopt;
    if (v.is_string()) return v.get<std::string>();
    return memberText(object, key);
}

int integerOf(const Json& object, const char* key) {
    if (!object.contains(key)) return 0;
    const Json& v = object[key];
    // A number an int cannot hold reads as 0, like one that is no number at all.
    constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    if (v.is_number()) {
        // The fraction is dropped towards zero: 2.9 gives 2 and -2.9 gives -2. The range is tested
        // before the cast, because casting a double that does not fit an int is undefined; NaN
        // fails both comparisons and gives 0.
        const double d = std::trunc(v.get<double>());
        return d >= kLow && d <= kHigh ? static_cast<int>(d) : 0;
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        char* end = nullptr;
        const long n = std::strtol(s.c_str(), &end, 10);
        // end equals the start when no digits were read, so "abc" and "" give 0, while "12abc"
        // gives 12.
        return end == s.c_str() || n < kLow || n > kHigh ? 0 : static_cast<int>(n);
    }
    return 0;
}

MappingError missing(std::string path) {
    // Uses the same error type as the JSON mapper, so unreadable can report both alike.
    MappingError e;
    e.kind = MappingError::Kind::Required;
    e.path = std::move(path);
    e.detail = "missing in the login answer";
    return e;
}

}  // namespace

AnswerType::Decoded HTTPService::authenticationExtract(const Json& object) {
    using vo::user::AuthorizationResponseVO;
    using vo::user::LoginResponseVO;
    using vo::user::UserVO;
    // jds must already be an object here; unstringfy has unpacked it if it came as a string. Text
    // that could not be unpacked is reported as a missing "jds".
    if (!object.is_object() || !object.contains("jds") || !object["jds"].is_object()) return {{}, missing("jds")};
    const Json& jds = object["jds"];
    if (!jds.contains("User") || !jds["User"].is_object()) return {{}, missing("jds.User")};
    const Json& user = jds["User"];

    Json picked = Json::object();
    for (const char* key : kLoginUserKeys)
        if (user.contains(key)) picked[key] = user[key];
    auto userVO = platform::json::map<UserVO>(picked);
    if (!userVO) {
        auto e = userVO.error();
        // The keys are put in front from the inside out, so an error at a user field ends up with
        // a path beginning jds, User.
        e.prependKey("User");
        e.prependKey("jds");
        return {{}, e};
    }
    const Json* date = user.contains("ServerDate") ? &user["ServerDate"] : nullptr;
    // A global that is written only once the user has been mapped. Without a numeric ServerDate it
    // becomes NaN, so an earlier login's date does not remain; readers must test for NaN, as it
    // equals nothing.
    model::Constants::SERVER_DATE = date && date->is_number() ? date->get<double>() : std::nan("");

    auto authorization = std::make_shared<AuthorizationResponseVO>();
    authorization->User = std::make_shared<UserVO>(std::move(userVO).value());
    // Token is read from jds, while tkr and tka below come from the outer object.
    authorization->Token = optionalText(jds, "Token");

    auto login = std::make_shared<LoginResponseVO>();
    login->sta = integerOf(object, "sta");
    login->tkr = optionalText(object, "tkr");
    login->tka = optionalText(object, "tka");
    login->jds = std::move(authorization);
    return {login, std::nullopt};
}

namespace {

// A fixed ASCII set, independent of the locale and usable with negative char values.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// ---- Answer helpers ------------------------------------------------------------------------------

HTTPService::Unwrapped HTTPService::unstringfy(std::string_view body) {
    // At most one of object, errorText and failure is filled: the login object, a text to show as
    // the fault's detail, or a decoding error.
    Unwrapped out;
    auto decoded = platform::json::decode(body);
    if (!decoded) {
        // The body may be a plain text dump of a failed response rather than JSON; the word
        // "StatusCode" marks it.
        if (body.find("StatusCode") != std::string_view::npos) out.errorText = _processAuthenticationError(body);
        else out.failure = decoded.error();
        return out;
    }
    Json value = std::move(*decoded);
    // The whole answer may be JSON packed into a JSON string. It is unpacked one level, and a
    // string that holds no object is taken as the error text.
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.find("StatusCode") != std::string::npos) {
            out.errorText = _processAuthenticationError(text);
            return out;
        }
        auto inner = platform::json::decode(text);
        if (!inner || !inner->is_object()) {
            out.errorText = text;
            return out;
        }
        value = std::move(*inner);
    }
    // jds may be packed the same way, inside an answer that is already an object. Other text is
    // left in place, and authenticationExtract then reports jds as missing.
    if (value.is_object() && value.contains("jds") && value["jds"].is_string()) {
        const std::string text = value["jds"].get<std::string>();
        auto inner = platform::json::decode(text);
        if (inner && inner->is_object()) {
            value["jds"] = std::move(*inner);
        } else if (text.find("StatusCode") != std::string::npos) {
            out.errorText = _processAuthenticationError(text);
            return out;
        }
    }
    out.object = std::move(value);
    return out;
}

std::string HTTPService::_processAuthenticationError(std::string_view dump) {
    // The stretch from `from` up to two characters before `to`; empty when a marker is missing.
    auto stretch = [&](std::string_view from, std::string_view to) -> std::string_view {
        const auto a = dump.find(from);
        const auto b = dump.find(to);
        // The test b < a + 2 also keeps the unsigned length b - 2 - a from wrapping round.
        if (a == std::string_view::npos || b == std::string_view::npos || b < a + 2) return {};
        // The two characters dropped are the separator ", ". From "StatusCode: 500, ReasonPhrase:
        // " this leaves "StatusCode: 500", and after() then gives "500".
        return dump.substr(a, b - 2 - a);
    };
    auto after = [](std::string_view text, std::string_view marker) -> std::optional<std::string_view> {
        const auto at = text.find(marker);
        if (at == std::string_view::npos) return std::nullopt;
        return text.substr(at + marker.size());
    };

    std::optional<int> status;
    if (auto s = after(stretch("StatusCode", "ReasonPhrase"), "StatusCode: ")) {
        std::size_t digits = 0;
        while (digits < s->size() && std::isdigit(static_cast<unsigned char>((*s)[digits]))) ++digits;
        // At most nine digits are accepted, so std::stoi cannot overflow; a longer number leaves
        // the status empty.
        if (digits > 0 && digits < 10) status = std::stoi(std::string(s->substr(0, digits)));
    }
    std::optional<std::string_view> reason = after(stretch("ReasonPhrase", "Version"), "ReasonPhrase: ");
    if (auto content = after(stretch("StatusCode", "Headers"), "Content: ")) {
        // The content ends at a second "Content: " if there is one. Without it, next is npos and
        // substr takes the whole rest.
        const auto next = content->find("Content: ");
        const std::string_view first = content->substr(0, next);
        // A coded message from the server goes before the general text for a 500.
        if (CodedMessage::matches(first)) return std::string(first);
    }
    // An empty status compares unequal to the number, so no separate test is needed. Both status
    // and reason have to fit; otherwise the fallback text is returned, which has no "#" and so is
    // not a coded message.
    if (status == HTTP_NOT_FOUND_500 && reason && *reason == HTTP_INTERNAL_SERVER_ERROR)
        return "ErroInterno#Erro interno serviço USER";
    return "Unrecognizable Authentication Error";
}

bool HTTPService::isHtml(std::string_view body) {
    static constexpr std::string_view kTags[] = {"a", "html", "body", "div"};
    for (std::size_t lt = body.find('<'); lt != std::string_view::npos; lt = body.find('<', lt + 1)) {
        for (std::string_view tag : kTags) {
            const std::size_t ws = lt + 1 + tag.size();
            // White space must follow the tag name directly, so "<div class='x'>" can count, while
            // "<divider>" does not. The bounds test covers a body that ends right after the name.
            if (ws >= body.size() || !isSpace(body[ws])) continue;
            if (!containsNoCase(body.substr(lt + 1, tag.size()), tag)) continue;
            const std::size_t lineEnd = body.find_first_of("\r\n", ws + 1);
            const std::size_t gt = body.find('>', ws + 1);
            // The ">" has to come before the next line break. Without a break lineEnd is npos,
            // which is greater than any position found.
            if (gt != std::string_view::npos && gt < lineEnd) return true;
        }
    }
    return false;
}

bool HTTPService::isLocalServerUrl(std::string_view url) { return containsNoCase(url, "http://localhost:"); }

std::string HTTPService::toStrParams(const platform::json::Record* record) {
    return platform::json::toStrParams(record);
}

std::string HTTPService::userAgent() {
    // Detected at the first call and kept, while the prefix from Constants is read anew each time.
    static const platform::runtime::Capabilities caps = platform::runtime::Capabilities::detect();
    return model::Constants::userAgentPrefix() + " (" + caps.os + "; " + caps.version + ")";
}

// ---- The request routine -------------------------------------------------------------------------

HTTPService::HTTPService(std::string destination, std::string endpoint, ServerPtr server, HttpTransport transport,
                         std::string requestId)
    : destination_(std::move(destination)),
      endpoint_(std::move(endpoint)),
      server_(std::move(server)),
      transport_(transport),
      requestId_(std::move(requestId)) {}

// The copy shares the server pointer and transport and differs only in the id, which _request
// sends as the "GUID" header.
std::shared_ptr<HTTPService> HTTPService::forRequest(std::string requestId) const {
    return std::make_shared<HTTPService>(destination_, endpoint_, server_, transport_, std::move(requestId));
}

namespace {

std::string deviceType() {
    using brevio::utils::Information;
    if (Information::isWindows()) return "Windows";
    if (Information::isAndroid()) return "Android";
    if (Information::isIOS()) return "iOS";
    // On other systems the DeviceType header is still sent, with an empty value.
    return "";
}

std::string appVersionHeader() {
    using model::Constants;
    return Constants::APP_VERSION_BUILD.empty() ? Constants::APP_VERSION_LABEL : Constants::headerVersion();
}

}  // namespace

ServiceCallPtr HTTPService::_request(const std::string& method, const ServerPtr& server, AnswerType answer,
                                     const std::string& controller, const std::string& operation,
                                     const platform::json::Record* query,
                                     std::shared_ptr<const platform::json::Record> body, int timeOutMs) {
    using model::Constants;
    auto call = std::make_shared<ServiceCall>();
    call->source = server->servicename;
    // The "/" is added even when the controller is empty, unlike in the URL below. isLoginCall
    // compares against this form.
    call->operation = controller + "/" + operation;
    call->body = body;
    call->destination = destination_;

    // The controller is appended without a separator, so server->url() has to end with "/".
    std::string url = server->url();
    if (!controller.empty()) url += controller + "/";
    url += operation;
    url += toStrParams(query);

    http::Request request;
    request.url = url;
    request.method = method;
    request.contentType = "application/json";
    // A null body makes the dynamic_cast give null, so requests without a body are simply not
    // performance requests.
    const bool performance = dynamic_cast<const vo::apps::performance::PerformanceRequestVO*>(body.get()) != nullptr;
    request.maxBodyBytes = Constants::MAX_ANSWER_BYTES;
    // A performance request keeps its own idle time even if timeOutMs is given; for other requests
    // 0 selects DATA_REFRESH_TIME.
    request.idleTimeoutMs = performance          ? Constants::PERFORMANCE_REFRESH_TIME
                            : timeOutMs != 0     ? timeOutMs
                                                 : Constants::DATA_REFRESH_TIME;
    request.headers = {
        {"Accept", "application/json"},
        {"User-Agent", userAgent()},
        {"GUID", requestId_},
        {"AppVersion", appVersionHeader()},
        {"DeviceType", deviceType()},
        {"OSVersion", brevio::utils::Information::isAndroid() ? Constants::ANDROID_VERSION.value_or("") : ""},
        {"DateUtc", std::to_string(transport_.loop.clock().wallMs())},
    };
    // Before a login there is no token, and the header is left out instead of being sent empty.
    if (!Constants::TOKEN.empty()) request.headers.push_back({"Token", Constants::TOKEN});
    // For this controller the fixed body replaces the record's JSON, although call->body still
    // holds the record.
    if (controller == "authorization") request.body = AUTHORIZATION_BODY;
    else if (body) request.body = platform::json::toText(*body);

    control::util::trace("HTTPService", call->source, call->operation, url);
    auto pending = std::make_shared<PendingRequest>(transport_, call, std::move(answer), server->servicename, url);
    // The caller adds its responder to the returned call, so the client must not run the callbacks
    // inside send. redirect relies on this too, as it uses handle_, which is assigned only when
    // send returns.
    pending->start(std::move(request));
    return call;
}

}  // namespace vindel::business::service
