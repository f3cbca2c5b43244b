#pragma once
// The launch data handed to the family's external apps: Base64 (standard alphabet, padding, no line
// breaks) of the UTF-8 JSON of one launch record. It carries session tokens: never log it.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace vindel::model { class Model; }

namespace vindel::business::viewer {

struct ExternalAppParameters {
    static std::string encode(const nlohmann::json& record);
    // The record for the pending launch, by the first rule that applies: a practice-app launch, the
    // evaluation the host prepared (used once), the selected content (evaluation or other), the
    // pending answer-key question. Throws a std::runtime_error when there is none.
    static nlohmann::json launchRecord(model::Model& model);
    // The practice app's record with the session's user and content token.
    static nlohmann::json quilloRecord(model::Model& model);
    // Base64 of the UTF-8 JSON of the session's user record.
    static std::string userText(const model::Model& model);
};

}  // namespace vindel::business::viewer
