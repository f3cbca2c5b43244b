#pragma once
// The user of the cache database: known by name and password as typed; the row id once found.
// The password lives in memory only; the database keeps a salted digest of it.

#include <string>

namespace vindel::business::cache {

struct User final {
    User(std::string username, std::string password) : username(std::move(username)), password(std::move(password)) {}

    int userid = 0;  // 0 until known
    std::string username;
    std::string password;
};

}  // namespace vindel::business::cache
