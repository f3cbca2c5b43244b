/*
 * Builds a service's base URL from its parts and tells whether it serves a command class.
 */
#include "app/business/service/ServerVO.h"

#include <algorithm>

#include "app/model/Constants.h"

namespace vindel::business::service {

std::string ServerVO::url() const {
    std::string out = ip.empty() ? model::Constants::ENDPOINT : ip;
    out += '/';
    if (isInAPI) out += "api/";
    if (hasController && !servicename.empty()) out += servicename + '/';
    if (!version.empty()) out += version + '/';
    return out;
}

bool ServerVO::serves(CommandClass command) const {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

}  // namespace vindel::business::service
