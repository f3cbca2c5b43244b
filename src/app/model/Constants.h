#pragma once
// The static holder of the design size, scale factors, animation timings, configuration values,
// app identity, client ids, login and connection values and run flags. Every member is static;
// constructing it is an error. Writers and readers use the fields directly.

#include <cstdint>
#include <optional>
#include <string>

namespace vindel::model {

struct Constants {
    Constants() = delete;

    // ---- Design size and scale ----------------------------------------------------------------
    static constexpr int STAGE_WIDTH = 1024;
    static constexpr int STAGE_HEIGHT = 768;
    static inline double HSCALE = 1;       // engine stage width / 1024
    static inline double VSCALE = 1;       // engine stage height / 768
    static inline int FULL_STAGE_WIDTH = 0;   // px
    static inline int FULL_STAGE_HEIGHT = 0;  // px
    static inline bool isRetina = false;

    // ---- Animation and layout -----------------------------------------------------------------
    static constexpr double NAVIGATION_TWEEN_DURATION = 0.4;          // s
    static constexpr double NAVIGATION_TWEEN_DELAY = 0.25;            // s
    static constexpr double NAVIGATION_TWEEN_DELAY_BACKGROUND = 0.25; // s
    static constexpr double GROUND_SIZE = 0.64;                       // height fraction
    static constexpr double TIME_CHANGE_DURACTION = 60;               // s between sky phases
    static constexpr double RAIN_MAX_INTERVAL = 120;                  // s
    static constexpr double CLOUDS_SPEED = 0.7;                       // time scale
    static constexpr double CLOUDS_MAX_RANDOM_DELAY = 15;             // s
    static constexpr double MENU_LEVEL_CURVE_FACTOR = 200;
    static inline int POPUP_BORDER = 10;         // px
    static inline int POPUP_HEADER_HEIGHT = 55;  // px
    static inline std::string LBL_VERSION = "LABEL_VERSION";

    // ---- Configuration ("config.xml") ---------------------------------------------------------
    static inline std::string ENDPOINT;
    static inline int DEMO = 0;
    static inline int DATA_REFRESH_TIME = 0;          // ms
    static inline int GUID_REFRESH_TIME = 0;          // ms
    static inline int UDP_PORT_IN = 0;
    static inline int UDP_PORT_OUT = 0;
    static inline int SERVICE_REQUEST_ATTEMPTS = 0;   // retries after the first send
    static inline std::string RENDER_MODE;
    static inline std::string PROFILE;
    static inline int PERFORMANCE_REFRESH_TIME = 20000;  // ms, not from the file
    // Bytes of one server answer, at most ("max_answer_bytes"); the largest curriculum tree fits.
    static constexpr std::int64_t DEFAULT_MAX_ANSWER_BYTES = 32 << 20;
    static inline std::int64_t MAX_ANSWER_BYTES = DEFAULT_MAX_ANSWER_BYTES;

    // ---- App identity -------------------------------------------------------------------------
    static inline std::string APP_NAME;
    static inline std::string APP_VERSION_BUILD;   // descriptor version number without dots
    static inline std::string APP_VERSION_LABEL;
    static inline std::optional<std::string> ANDROID_VERSION;  // unset off Android
    static inline const std::string MAIN_SCHEME = "brcomkorvelvindel";
    // Analytics property ids: one for debugging runtimes, one for release (build settings).
    static inline std::string TRACKING_ID_DEBUG = "VA-000000-2";
    static inline std::string TRACKING_ID_RELEASE = "VA-000000-1";
    static std::string TRACKING_ID();
    static inline int ONLINE_CLIENT_ID = 6;
    static inline int OFFLINE_CLIENT_ID = 7;

    // ---- Login --------------------------------------------------------------------------------
    static inline std::string TOKEN;
    static inline std::string TKA;
    static inline double SERVER_DATE = 0;  // ms

    // ---- Content-viewer configuration (app record 7) ------------------------------------------
    static inline std::string AMAZON_URL;
    static inline std::string AMAZON_HOST;
    static inline std::string VIDEO_PLAYER_URL;
    static inline std::string YOUTUBE_PLAYER_URL;
    static inline std::string IMAGE_VIEWER_URL_OLD;
    static inline std::string IMAGE_VIEWER_URL;
    static inline std::string PDF_VIEWER_URL;
    static inline std::string AUDIO_VIEWER_URL;
    static inline std::string LOG_AUTH_URL;
    static inline bool PROTECTED_URL = true;  // sticky false once a login finds LOG_AUTH_URL empty
    static inline std::string CM_INDEX;
    static inline std::string OFFLINE_MULTIMEDIA;
    static inline std::string OFFLINE_VIDEO_PLAYER_URL;
    static inline std::string OFFLINE_IMAGE_VIEWER_URL;
    static inline std::string OFFLINE_SERVLET;
    static inline std::string POPUP_CREDITS_URL;

    // ---- Connection state ---------------------------------------------------------------------
    static inline bool OFFLINE = false;
    static inline std::string SERVICE_ADDRESS;
    static inline bool SERVIDOR_LOCAL = false;
    static inline bool IGNORE_LOCAL_SERVER_ERROR = false;
    // The last check of a server met a certificate that could not be verified (no answer since).
    static inline bool SERVER_IDENTITY_UNVERIFIED = false;
    static inline bool IS_CONNECTION_POPUP_OPEN = false;

    // ---- Run flags ----------------------------------------------------------------------------
    static inline bool TEST_MODE = false;
    static inline int INIT_DURACTION = 0;  // ms
    static inline bool NEED_KEYBOARD_BTN = false;
    static inline bool NEEDED_LOGOUT = false;
    static inline bool ADD_ACTIVATE_EVENT_BLOCKED = false;
    static inline bool SERVER_LIST_ISUPDATED = false;

    // ---- Version forms of the descriptor values -----------------------------------------------
    static std::string analyticsVersion();  // label "_" build, or the label alone
    static std::string headerVersion();     // label "." build
    static std::string screenVersion();     // label ":" build
    static std::string userAgentPrefix();   // name without blanks, "/", label

    // Back to the defaults above (tests).
    static void reset();
};

}  // namespace vindel::model
