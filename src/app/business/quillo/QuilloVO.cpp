/*
 * Builds the launch record of the practice app from the global Constants and the device
 * information, and turns it into JSON. It also derives web addresses and the environment name from
 * the service endpoint by plain text search.
 */
#include "app/business/quillo/QuilloVO.h"

#include "app/brevio/utils/Information.h"
#include "app/business/quillo/LaunchSettings.h"
#include "app/model/Constants.h"

namespace vindel::business::quillo {

namespace {
nlohmann::json textOrNull(const std::optional<std::string>& t) { return t ? nlohmann::json(*t) : nlohmann::json(); }
}  // namespace

std::string LaunchSettings::webAddress(const std::string& endpoint, const std::string& hostWord) {
    // An empty search word is found at every position, so the loop below would never end.
    if (ENDPOINT_HOST_WORD.empty()) return endpoint;
    std::string out = endpoint;
    // The search resumes behind the inserted word, so a hostWord that itself contains "api" is not
    // replaced again.
    for (std::size_t at = out.find(ENDPOINT_HOST_WORD); at != std::string::npos;
         at = out.find(ENDPOINT_HOST_WORD, at + hostWord.size()))
        out.replace(at, ENDPOINT_HOST_WORD.size(), hostWord);
    return out;
}

std::string QuilloVO::ambientFor(bool testMode, const std::string& endpoint) {
    if (!testMode) return "prod";
    // The test environments come before the production suffix, since a host ending in
    // ".aceite.vindel.com.example" contains both and has to give "aceite".
    if (endpoint.find(".aceite") != std::string::npos) return "aceite";
    if (endpoint.find(".homolog") != std::string::npos) return "homolog";
    if (!LaunchSettings::PRODUCTION_DOMAIN_SUFFIX.empty() &&
        endpoint.find(LaunchSettings::PRODUCTION_DOMAIN_SUFFIX) != std::string::npos)
        return "prod";
    return "dev";
}

QuilloVO::QuilloVO(std::optional<std::string> payload) {
    using model::Constants;
    // Token and endpoint are read at construction; a later change of the Constants does not reach
    // this record.
    tk = Constants::TOKEN;
    dat = std::move(payload);
    lock = true;
    ver = VERSION;
    dsk = brevio::utils::Information::isDesktop();
    Ambient = ambientFor(Constants::TEST_MODE, Constants::ENDPOINT);
}

nlohmann::json QuilloVO::toJson() const {
    return {{"Ambient", textOrNull(Ambient)}, {"tk", textOrNull(tk)},   {"dat", textOrNull(dat)},
            {"lock", lock},                    {"ver", textOrNull(ver)}, {"usr", textOrNull(usr)},
            {"prt", prt},                      {"tka", textOrNull(tka)}, {"dsk", dsk}};
}

}  // namespace vindel::business::quillo
