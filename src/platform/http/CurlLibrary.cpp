/*
 * Opens libcurl at run time and fills a table of function pointers, once per process and on a
 * separate thread. preload, api and loadError all go through start, so whichever comes first
 * begins the load; api and loadError then block until the result is ready. The result is not
 * changed afterwards, so threads can share it.
 */
#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

namespace vindel::platform::http::curl {

namespace {

// Records only the first missing symbol, and load goes on binding after it; load judges by the
// error text and ignores the return value.
template <class Fn>
bool bind(void* handle, const char* symbol, Fn& out, std::string& error) {
    out = reinterpret_cast<Fn>(::dlsym(handle, symbol));
    if (!out && error.empty()) error = std::string("libcurl has no ") + symbol;
    return out != nullptr;
}

std::once_flag started;
std::shared_future<Loaded> loading;

void start() {
    // call_once starts a single load and makes the assignment to loading visible to every thread
    // that passes here. The shared future lets many callers wait for and read the same result.
    std::call_once(started, [] {
        loading = std::async(std::launch::async, [] { return load(kLibraryName); }).share();
    });
}

}  // namespace

Loaded load(const char* name) {
    Loaded loaded;
    // Bound now, and kept for the process: libcurl's threads and TLS state outlive any client.
    void* handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        // dlerror clears its message when read, so it is called once and the answer kept.
        const char* why = ::dlerror();
        loaded.error = std::string("cannot open ") + name + ": " + (why ? why : "unknown");
        return loaded;
    }
    auto& a = loaded.api;
    auto& e = loaded.error;
    // The symbol names must match the Api fields by hand; the cast in bind hides a mismatch from
    // the compiler.
    bind(handle, "curl_global_init", a.global_init, e);
    bind(handle, "curl_multi_init", a.multi_init, e);
    bind(handle, "curl_multi_setopt", a.multi_setopt, e);
    bind(handle, "curl_multi_cleanup", a.multi_cleanup, e);
    bind(handle, "curl_multi_add_handle", a.multi_add_handle, e);
    bind(handle, "curl_multi_remove_handle", a.multi_remove_handle, e);
    bind(handle, "curl_multi_socket_action", a.multi_socket_action, e);
    bind(handle, "curl_multi_info_read", a.multi_info_read, e);
    bind(handle, "curl_multi_strerror", a.multi_strerror, e);
    bind(handle, "curl_easy_init", a.easy_init, e);
    bind(handle, "curl_easy_setopt", a.easy_setopt, e);
    bind(handle, "curl_easy_getinfo", a.easy_getinfo, e);
    bind(handle, "curl_easy_cleanup", a.easy_cleanup, e);
    bind(handle, "curl_easy_strerror", a.easy_strerror, e);
    bind(handle, "curl_slist_append", a.slist_append, e);
    bind(handle, "curl_slist_free_all", a.slist_free_all, e);
    // Runs only when every symbol was found, so both global_init and easy_strerror can be called
    // here.
    if (e.empty())
        if (const auto rc = a.global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK)
            e = std::string("libcurl did not initialise: ") + a.easy_strerror(rc);
    // A failed load hands out no half-filled table: the pointers all go back to null.
    if (!e.empty()) loaded.api = Api{};
    ::dlclose(handle);  // RTLD_NODELETE: the library stays, only this reference goes
    return loaded;
}

void preload() { start(); }

const Api* api() {
    start();
    // The reference points into the future's shared state, which loading keeps, so the returned
    // pointer stays valid after this call.
    const Loaded& loaded = loading.get();
    return loaded.ok() ? &loaded.api : nullptr;
}

// Waits like api(); an empty string means that the load succeeded.
const std::string& loadError() {
    start();
    return loading.get().error;
}

}  // namespace vindel::platform::http::curl
