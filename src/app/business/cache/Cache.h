#pragma once
// One row of the cache table, and the prefixes of its keys.

#include <optional>
#include <string>

#include "app/business/cache/GatewayAnswer.h"

namespace vindel::business::cache {

struct Cache final {
    static inline const std::string TYPE_LOGIN = "login";
    static inline const std::string TYPE_CONTENT = "conteudo_mod_";             // + module id, or node code (reset)
    static inline const std::string TYPE_EVALUATION = "avaliacao_";             // + user id
    static inline const std::string TYPE_EVALUATION_REVIEW = "revisao_avaliacao_";  // + review identifier
    static inline const std::string TYPE_ACHIEVEMENT = "conquistas_";           // no key is built with it

    int userid = 0;
    std::optional<GatewayAnswer> object;  // none: a NULL column
    std::string date;  // "YYYY-MM-DD HH:MM:SS", UTC
    std::string type;
};

}  // namespace vindel::business::cache
