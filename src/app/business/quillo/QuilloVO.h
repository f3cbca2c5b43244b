#pragma once
// The practice app's launch record. Sent as a JSON object with exactly these keys; unset texts are
// null. It carries the session tokens: it goes only to the launched app, never to a log.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vindel::business::quillo {

class QuilloVO {
public:
    // Values of Model.vindelQuilloType (0: no practice-app launch pending).
    static constexpr int TYPE_INVALID = 0;
    static constexpr int EVAL_TYPE_ADAPTATIVE_3_TO_9 = 1;
    static constexpr int EVAL_TYPE_ADAPTATIVE_1_TO_2 = 3;
    static constexpr int EVAL_TYPE_EVALUATION = 4;
    static constexpr int EVAL_TYPE_DIAGNOSIS = 6;
    static constexpr int EVAL_TYPE_ADVANCE = 7;
    static constexpr int EVAL_TYPE_EXTRA_CHALLENGE = 8;
    static constexpr int PRACTICE_TYPE_ADAPTATIVE_3_TO_9 = 1;
    static constexpr int PRACTICE_TYPE_ADAPTATIVE_1_TO_2 = 3;
    static constexpr int PRACTICE_TYPE_NORMAL = 5;
    static inline const std::string VERSION = "4.0.0";

    // Fills tk, dat, lock, ver, dsk and Ambient from the running system.
    explicit QuilloVO(std::optional<std::string> payload);

    std::optional<std::string> Ambient;
    std::optional<std::string> tk;
    std::optional<std::string> dat;
    bool lock = true;
    std::optional<std::string> ver;
    std::optional<std::string> usr;
    bool prt = false;
    std::optional<std::string> tka;
    bool dsk = false;

    nlohmann::json toJson() const;
    // The environment name for an endpoint: "prod" outside test builds.
    static std::string ambientFor(bool testMode, const std::string& endpoint);
};

}  // namespace vindel::business::quillo
