#pragma once
// The network library, loaded when first needed instead of by the program loader: it and the
// thirty libraries it pulls in (TLS, IDN, compression, Kerberos, LDAP...) are not mapped and bound
// before main, and preload() lets a thread do that work while the program starts up.
//
// Only the calls this client makes are looked up. An installation without the library answers
// nullptr, and every request then fails as one that could not be made.

#include <curl/curl.h>

#include <string>

namespace vindel::platform::http {

struct CurlApi {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_setopt)(CURLM*, CURLMoption, ...);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_socket_action)(CURLM*, curl_socket_t, int, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
    const char* (*multi_strerror)(CURLMcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};

namespace curl {

// Starts loading the library on a thread of its own; later calls do nothing.
void preload();
// The library's calls, loaded and initialised (curl_global_init) once; waits for a preload under
// way. nullptr when it cannot be loaded (see loadError()).
const CurlApi* api();
std::string loadError();

}  // namespace curl

}  // namespace vindel::platform::http
