#pragma once
// Hand-written JSON fixtures of the wire records (tests/fixtures/vo/<group>.json). Each file maps a
// record name to {"full": every key of the record with a value, "extra": keys the record must
// ignore}.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/json/Mapper.h"

namespace vindel::business::service::vo::testing {

inline nlohmann::json loadFixture(const std::string& group) {
    // An absolute folder from the build: __FILE__ may be relative (compiler caches rewrite it).
    const auto path = std::filesystem::path(VINDEL_VO_FIXTURE_DIR) / (group + ".json");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// A row of a group table: the record's name in the fixture file and a maker of an empty record.
struct RecordRow {
    const char* name;
    std::function<std::unique_ptr<platform::json::Record>()> make;
    bool hasRequired = false;  // an empty object then fails to map
};

template <class T>
RecordRow row(const char* name, bool hasRequired = false) {
    return {name, [] { return std::make_unique<T>(); }, hasRequired};
}

}  // namespace vindel::business::service::vo::testing
