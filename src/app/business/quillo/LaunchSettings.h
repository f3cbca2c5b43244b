#pragma once
// Build settings of the external family apps' launches: the host words by which their web
// versions are derived from the service endpoint, and the production domain suffix by which a test
// build names its environment.

#include <string>

namespace vindel::business::quillo {

struct LaunchSettings {
    static inline const std::string ENDPOINT_HOST_WORD = "api";
    static inline const std::string QUILLO_HOST_WORD = "quillo";
    static inline const std::string LUMET_HOST_WORD = "lumet";
    static inline const std::string PRODUCTION_DOMAIN_SUFFIX = ".vindel.com.example";

    // The endpoint with every occurrence of the endpoint host word replaced by `hostWord`.
    static std::string webAddress(const std::string& endpoint, const std::string& hostWord);
};

}  // namespace vindel::business::quillo
