#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

namespace vindel::platform::http::curl {

namespace {

struct Loaded {
    CurlApi api{};
    bool ok = false;
    std::string error;
};

Loaded load() {
    Loaded l;
    void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = ::dlerror();
        l.error = why ? why : "libcurl.so.4 cannot be loaded";
        return l;
    }
    bool all = true;
    auto bind = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(::dlsym(lib, name));
        if (!slot) {
            all = false;
            l.error = std::string("libcurl.so.4 has no ") + name;
        }
    };
    CurlApi& a = l.api;
    bind(a.global_init, "curl_global_init");
    bind(a.easy_init, "curl_easy_init");
    bind(a.easy_setopt, "curl_easy_setopt");
    bind(a.easy_getinfo, "curl_easy_getinfo");
    bind(a.easy_cleanup, "curl_easy_cleanup");
    bind(a.easy_strerror, "curl_easy_strerror");
    bind(a.multi_init, "curl_multi_init");
    bind(a.multi_setopt, "curl_multi_setopt");
    bind(a.multi_add_handle, "curl_multi_add_handle");
    bind(a.multi_remove_handle, "curl_multi_remove_handle");
    bind(a.multi_socket_action, "curl_multi_socket_action");
    bind(a.multi_info_read, "curl_multi_info_read");
    bind(a.multi_cleanup, "curl_multi_cleanup");
    bind(a.multi_strerror, "curl_multi_strerror");
    bind(a.slist_append, "curl_slist_append");
    bind(a.slist_free_all, "curl_slist_free_all");
    // The library stays loaded for the process: handles and global state outlive any caller.
    if (!all) return l;
    if (CURLcode rc = a.global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
        l.error = std::string("curl_global_init: ") + a.easy_strerror(rc);
        return l;
    }
    l.ok = true;
    return l;
}

std::once_flag started;
std::shared_future<Loaded> loading;

void start(std::launch how) {
    std::call_once(started, [how] { loading = std::async(how, load).share(); });
}

}  // namespace

void preload() { start(std::launch::async); }

const CurlApi* api() {
    start(std::launch::deferred);
    const Loaded& l = loading.get();
    return l.ok ? &l.api : nullptr;
}

std::string loadError() {
    start(std::launch::deferred);
    return loading.get().error;
}

}  // namespace vindel::platform::http::curl
