#include "app/model/Constants.h"

#include <algorithm>

#include "app/brevio/utils/Information.h"

namespace vindel::model {

std::string Constants::TRACKING_ID() {
    return brevio::utils::Information::isDebugger() ? TRACKING_ID_DEBUG : TRACKING_ID_RELEASE;
}

std::string Constants::analyticsVersion() {
    return APP_VERSION_BUILD.empty() ? APP_VERSION_LABEL : APP_VERSION_LABEL + "_" + APP_VERSION_BUILD;
}
std::string Constants::headerVersion() { return APP_VERSION_LABEL + "." + APP_VERSION_BUILD; }
std::string Constants::screenVersion() { return APP_VERSION_LABEL + ":" + APP_VERSION_BUILD; }

std::string Constants::userAgentPrefix() {
    std::string name = APP_NAME;
    name.erase(std::remove_if(name.begin(), name.end(), [](unsigned char c) { return c == ' ' || c == '\t'; }),
               name.end());
    return name + "/" + APP_VERSION_LABEL;
}

void Constants::reset() {
    HSCALE = VSCALE = 1;
    FULL_STAGE_WIDTH = FULL_STAGE_HEIGHT = 0;
    isRetina = false;
    POPUP_BORDER = 10;
    POPUP_HEADER_HEIGHT = 55;
    LBL_VERSION = "LABEL_VERSION";
    ENDPOINT.clear();
    DEMO = DATA_REFRESH_TIME = GUID_REFRESH_TIME = UDP_PORT_IN = UDP_PORT_OUT = SERVICE_REQUEST_ATTEMPTS = 0;
    RENDER_MODE.clear();
    PROFILE.clear();
    PERFORMANCE_REFRESH_TIME = 20000;
    MAX_ANSWER_BYTES = DEFAULT_MAX_ANSWER_BYTES;
    APP_NAME.clear();
    APP_VERSION_BUILD.clear();
    APP_VERSION_LABEL.clear();
    ANDROID_VERSION.reset();
    ONLINE_CLIENT_ID = 6;
    OFFLINE_CLIENT_ID = 7;
    TOKEN.clear();
    TKA.clear();
    SERVER_DATE = 0;
    for (auto* s : {&AMAZON_URL, &AMAZON_HOST, &VIDEO_PLAYER_URL, &YOUTUBE_PLAYER_URL, &IMAGE_VIEWER_URL_OLD,
                    &IMAGE_VIEWER_URL, &PDF_VIEWER_URL, &AUDIO_VIEWER_URL, &LOG_AUTH_URL, &CM_INDEX,
                    &OFFLINE_MULTIMEDIA, &OFFLINE_VIDEO_PLAYER_URL, &OFFLINE_IMAGE_VIEWER_URL, &OFFLINE_SERVLET,
                    &POPUP_CREDITS_URL, &SERVICE_ADDRESS})
        s->clear();
    PROTECTED_URL = true;
    OFFLINE = SERVIDOR_LOCAL = IGNORE_LOCAL_SERVER_ERROR = IS_CONNECTION_POPUP_OPEN = SERVER_IDENTITY_UNVERIFIED = false;
    TEST_MODE = NEED_KEYBOARD_BTN = NEEDED_LOGOUT = ADD_ACTIVATE_EVENT_BLOCKED = SERVER_LIST_ISUPDATED = false;
    INIT_DURACTION = 0;
}

}  // namespace vindel::model
