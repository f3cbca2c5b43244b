#include "app/error/ServerError.h"

#include "app/brevio/utils/Information.h"
#include "app/error/ErrorCodes.h"

namespace vindel::control::error {

using brevio::utils::Information;
using business::service::ServiceFault;

void readFaultDetail(const ServiceFault* fault, VDLError& error) {
    // A fault without a detail is a transfer that reached no server (a server on this machine
    // fails so): the pupil is told, and the thrower's callback stays with the error.
    if (fault == nullptr || !fault->faultDetail || fault->faultDetail->empty()) {
        error.setId(std::string(ErrorCodes::NO_SERVER_CONNECTION));
        error.message = NO_DETAIL_MESSAGE;
        return;
    }
    const std::string& detail = *fault->faultDetail;
    std::size_t hash = detail.find('#');
    if (hash == std::string::npos) {
        error.setId(std::to_string(fault->errorID));
        error.message = detail;
        return;
    }
    error.setId(detail.substr(0, hash));
    std::size_t next = detail.find('#', hash + 1);
    error.message = detail.substr(hash + 1, next == std::string::npos ? std::string::npos : next - hash - 1);
}

ServerError::ServerError(const std::optional<ServiceFault>& fault, Callback callback, bool showAlert) : VDLError() {
    readFaultDetail(fault ? &*fault : nullptr, *this);
    callbackHandler = std::move(callback);
    show = showAlert;
    name = "ServerError";
    faultEvent = fault;
}

MustUpdateError::MustUpdateError(const std::optional<ServiceFault>& fault, Callback callback, bool showAlert)
    : VDLError() {
    readFaultDetail(fault ? &*fault : nullptr, *this);
    callbackHandler = std::move(callback);
    show = showAlert;
    name = "MustUpdateError";
    link = getPlatformLink();
}

void MustUpdateError::setVersion(const std::string& value) {
    version_ = value;
    link = getPlatformLink();
}

std::string MustUpdateError::getPlatformLink() const {
    const bool current = version_ == VERSION_26;
    // Every desktop build (this one runs on Linux) shows the desktop update page, so an outdated
    // desktop app is told so instead of failing silently.
    if (Information::isWindows() || Information::isLinux() || Information::isMac())
        return current ? LINK_WINDOWS26 : LINK_WINDOWS25;
    if (Information::isIOS()) return current ? LINK_IOS26 : LINK_IOS25;
    if (Information::isAndroid()) return current ? LINK_ANDROID26 : LINK_ANDROID25;
    throw VDLError("[MustUpdateError] Aplicativo precisa ser atualizado.", "120", {}, false);
}

}  // namespace vindel::control::error
