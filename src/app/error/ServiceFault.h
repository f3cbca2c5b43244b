#pragma once
// What a fault callback receives: code, kind, detail (as a rule a CodedMessage "code#message"),
// error number and the call answered (held weakly: a responder that keeps its fault must not keep
// the call, whose responders keep the responder).

#include <memory>
#include <optional>
#include <string>

namespace vindel::business::service {

class ServiceCall;

struct ServiceFault {
    std::string faultCode;                   // number as text, "" for a server CodedMessage, or a base code
    std::string faultString;                 // "Send_Failed", "Send_Sucess", "" or a base kind
    std::optional<std::string> faultDetail;  // may be absent or empty
    int errorID = 0;                         // 0 in every fault the app builds
    std::string message;                     // one-line summary
    std::weak_ptr<ServiceCall> call;         // absent in faults the command base makes itself

    static inline const std::string SEND_FAILED = "Send_Failed";
    static inline const std::string SEND_SUCCESS = "Send_Sucess";
};

}  // namespace vindel::business::service
