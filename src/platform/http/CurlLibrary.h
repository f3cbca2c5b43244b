#pragma once
// libcurl, opened when the first HTTP client is made instead of at process start. Its dependencies
// (TLS, Kerberos, LDAP, IDN, SSH and the rest) are two dozen shared libraries that the first screen
// does not need; linked, the loader maps and binds them all before main. Opened from a thread of its
// own, they load while the window and the first assets are made.

#include <curl/curl.h>

#include <string>

namespace vindel::platform::http::curl {

// The calls the client makes, bound from the library.
struct Api {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_setopt) multi_setopt = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_socket_action) multi_socket_action = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_strerror) multi_strerror = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// The library's name: its ABI has kept this soname since 2006.
inline constexpr const char* kLibraryName = "libcurl.so.4";

struct Loaded {
    Api api;
    std::string error;  // empty when every call was bound and the library initialised
    bool ok() const { return error.empty(); }
};

// Opens `name`, binds every call of Api and initialises the library; the error says what failed.
// Each call opens the library again (the loader shares one copy): tests load names of their own.
Loaded load(const char* name);

// Starts opening kLibraryName on a thread of its own; later calls do nothing.
void preload();

// The process's library, waiting for preload() (started here if nobody did); nullptr when it could
// not be opened, and then loadError() says why.
const Api* api();
const std::string& loadError();

}  // namespace vindel::platform::http::curl
