/*
 * Checks the run-time binding of libcurl: load() opens a library by name and fills a table of
 * function pointers, or returns an error text. The shared table from api() must agree with a table
 * loaded separately.
 */
#include "platform/http/CurlLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace vindel::platform::http::curl {
namespace {

TEST(CurlLibrary, BindsEveryCallOfTheInstalledLibrary) {
    const Loaded loaded = load(kLibraryName);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const Api& a = loaded.api;
    // Cast to one pointer type so that a single loop can check functions of different signatures.
    for (const void* fn : {(const void*)a.global_init, (const void*)a.multi_init, (const void*)a.multi_setopt,
                           (const void*)a.multi_cleanup, (const void*)a.multi_add_handle,
                           (const void*)a.multi_remove_handle, (const void*)a.multi_socket_action,
                           (const void*)a.multi_info_read, (const void*)a.multi_strerror, (const void*)a.easy_init,
                           (const void*)a.easy_setopt, (const void*)a.easy_getinfo, (const void*)a.easy_cleanup,
                           (const void*)a.easy_strerror, (const void*)a.slist_append, (const void*)a.slist_free_all})
        EXPECT_NE(fn, nullptr);
    // The process's own copy is the same library.
    ASSERT_NE(api(), nullptr) << loadError();
    // Loading the same library twice in one process yields the same function addresses.
    EXPECT_EQ(api()->easy_init, a.easy_init);
    EXPECT_STREQ(a.easy_strerror(CURLE_COULDNT_CONNECT), "Couldn't connect to server");
}

TEST(CurlLibrary, SaysWhyALibraryCannotServe) {
    struct Row {
        const char* name;
        const char* says;
    };
    // Two different ways to fail: the first name cannot be opened at all, while the second opens
    // but lacks the curl functions.
    for (const Row& row : {Row{"libvindel-no-such-network.so.4", "cannot open libvindel-no-such-network.so.4"},
                           Row{"libc.so.6", "libcurl has no curl_global_init"}}) {
        const Loaded loaded = load(row.name);
        EXPECT_FALSE(loaded.ok()) << row.name;
        EXPECT_NE(loaded.error.find(row.says), std::string::npos) << loaded.error;
        EXPECT_EQ(loaded.api.easy_init, nullptr) << row.name;  // nothing half-bound is handed out
    }
}

}  // namespace
}  // namespace vindel::platform::http::curl
