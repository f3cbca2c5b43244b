#include "app/business/service/vo/navigation/ConteudoVO.h"

#include <algorithm>
#include <cctype>

#include "app/brevio/utils/Information.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/model/Constants.h"

namespace vindel::business::service::vo::navigation {
namespace {

using model::Constants;

template <std::size_t N>
bool contains(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Replaces "{0}" by first and "{1}" by second, in one pass (a value holding a mark stays as it is).
std::string fill(const std::string& text, const std::string& first, const std::string& second = {}) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "{0}") == 0) {
            out += first;
            i += 3;
        } else if (text.compare(i, 3, "{1}") == 0) {
            out += second;
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool isCmType(int mediaType) {
    return mediaType == ConteudoVO::MIDIA_CM_LINK || mediaType == ConteudoVO::MIDIA_GAME;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The address is an http(s) address whose authority is exactly the storage host (a port may follow).
// A host merely named somewhere in the address, a longer host or a user-info prefix is not trusted.
bool isOnStorageHost(std::string_view address, std::string_view host) {
    if (host.empty()) return false;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (address.size() < scheme.size() || !equalsIgnoringCase(address.substr(0, scheme.size()), scheme)) continue;
        std::string_view rest = address.substr(scheme.size());
        const auto end = rest.find_first_of("/?#");
        std::string_view authority = rest.substr(0, end);
        if (authority.find('@') != std::string_view::npos) return false;
        if (equalsIgnoringCase(authority, host)) return true;
        const auto colon = authority.rfind(':');
        return colon != std::string_view::npos && equalsIgnoringCase(authority.substr(0, colon), host);
    }
    return false;
}

}  // namespace

bool ConteudoVO::isAmazon() const { return contains(AMAZON_TYPES, IdTipoMidia()); }
bool ConteudoVO::isLoadedByHTML() const {
    return contains(EMBEDDED_TYPES, IdTipoMidia()) && !brevio::utils::Information::isAndroid();
}
bool ConteudoVO::isOnline() const { return contains(ONLINE_TYPES, IdTipoMidia()); }
bool ConteudoVO::isOffline() const { return contains(OFFLINE_TYPES, IdTipoMidia()); }
bool ConteudoVO::isAndroidExternal() const { return contains(EXTERNAL_ANDROID_TYPES, IdTipoMidia()); }

std::string ConteudoVO::urlPath() const {
    if (URL_PATH_HELPER) return *URL_PATH_HELPER;
    URL_PATH_HELPER = Constants::OFFLINE ? offlineURL() : onlineURL();
    return *URL_PATH_HELPER;
}

bool ConteudoVO::isTrustable() const {
    if (_isTrustable == -1) _isTrustable = isOnStorageHost(urlPath(), Constants::AMAZON_HOST) ? 1 : 0;
    return _isTrustable == 1;
}

std::string ConteudoVO::offlineURL() const {
    if (!isOffline()) throw control::error::VDLError(OFFLINE_URL_ERROR, control::error::ErrorCodes::PERMISSION);
    const std::string local = fill(Constants::OFFLINE_MULTIMEDIA, Constants::SERVICE_ADDRESS) + textOf(URL);
    if (isLoadedByHTML()) return buildOfflineEmbeded(local);
    return local;
}

std::string ConteudoVO::buildOfflineEmbeded(const std::string& localAddress) const {
    if (IdTipoMidia() == MIDIA_VIDEO) return fill(Constants::OFFLINE_VIDEO_PLAYER_URL, Constants::SERVICE_ADDRESS, localAddress);
    if (IdTipoMidia() == MIDIA_IMAGE) return fill(Constants::OFFLINE_IMAGE_VIEWER_URL, Constants::SERVICE_ADDRESS, localAddress);
    return localAddress;
}

std::string ConteudoVO::onlineURL() const {
    const int media = IdTipoMidia();
    std::string address = isAmazon() ? Constants::AMAZON_URL + textOf(URL) : textOf(URL);
    if (isCmType(media)) address += Constants::CM_INDEX;
    if (isLoadedByHTML()) {
        if (media == MIDIA_VIDEO) address = Constants::AMAZON_URL + fill(Constants::VIDEO_PLAYER_URL, address);
        else if (media == MIDIA_IMAGE) address = Constants::AMAZON_URL + fill(Constants::IMAGE_VIEWER_URL_OLD, address);
        else if (media == MIDIA_YOUTUBE) address = Constants::AMAZON_URL + fill(Constants::YOUTUBE_PLAYER_URL, address);
    }
    if (Constants::PROTECTED_URL && isAmazon() && isCmType(media))
        address = fill(Constants::LOG_AUTH_URL, address, Constants::TKA);
    return address;
}

}  // namespace vindel::business::service::vo::navigation
