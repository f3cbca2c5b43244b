#pragma once
// The error kinds built from a service fault. Both read the fault detail, as a rule a
// CodedMessage: "code#message[#dropped...]" gives id = code and message; a detail without "#"
// gives id = the fault's error number as text and the whole detail as message. A missing fault
// or an empty detail is a server that could not be reached: id "NoConection", shown.

#include <optional>
#include <string>

#include "app/error/ServiceFault.h"
#include "app/error/VDLError.h"

namespace vindel::control::error {

inline constexpr const char* NO_DETAIL_MESSAGE =
    "[ServerError] Um erro sem descrição foi inexperadamente lançado pelo serviço Vindel.";

// Fills id and message of `error` from the fault ("NoConection" without a detail).
void readFaultDetail(const business::service::ServiceFault* fault, VDLError& error);

class ServerError : public VDLError {
public:
    explicit ServerError(const std::optional<business::service::ServiceFault>& fault, Callback callback = {},
                         bool show = true);

    std::optional<business::service::ServiceFault> faultEvent;  // the fault it was built from
};

// Sends the user to the store or update page. Not a ServerError: it keeps no fault.
class MustUpdateError : public VDLError {
public:
    static inline const std::string VERSION_25 = "2.5";
    static inline const std::string VERSION_26 = "2.6";

    // Update links (deployment settings): store pages per edition on mobile, one desktop page.
    static inline const std::string LINK_IOS25 = "https://apps.vindel.app/ios/vindel-2-5";
    static inline const std::string LINK_ANDROID25 = "https://apps.vindel.app/android/vindel-2-5";
    static inline const std::string LINK_WINDOWS25 = "https://www.vindel.app/desktop/update";
    static inline const std::string LINK_IOS26 = "https://apps.vindel.app/ios/vindel";
    static inline const std::string LINK_ANDROID26 = "https://apps.vindel.app/android/vindel";
    static inline const std::string LINK_WINDOWS26 = "https://www.vindel.app/desktop/update";

    // Throws the silent VDLError "120" on a platform without update links.
    explicit MustUpdateError(const std::optional<business::service::ServiceFault>& fault, Callback callback = {},
                             bool show = true);

    std::string link;

    // Stores the version ("2.5" or "2.6") and computes the link again.
    void setVersion(const std::string& value);
    const std::string& version() const { return version_; }

protected:
    std::string getPlatformLink() const;

private:
    std::string version_ = VERSION_26;
};

}  // namespace vindel::control::error
