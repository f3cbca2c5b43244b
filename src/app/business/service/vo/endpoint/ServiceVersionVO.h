#pragma once
// One row of the service-version list (Model.serviceInformation).

#include <memory>
#include <string>

namespace vindel::view::popups::vo {

class ServiceVersionVO {
public:
    explicit ServiceVersionVO(std::string name, std::string serviceVersion = "-", std::string databaseVersion = "-")
        : name(std::move(name)), serviceVersion(std::move(serviceVersion)), databaseVersion(std::move(databaseVersion)) {}

    void setVersion(std::string service, std::string database) {
        serviceVersion = std::move(service);
        databaseVersion = std::move(database);
    }

    std::string name;             // the service asked
    std::string serviceVersion;   // the ping answer's Version, "-" without one
    std::string databaseVersion;  // the ping answer's Migration, "-" without one
};

using ServiceVersionPtr = std::shared_ptr<ServiceVersionVO>;

}  // namespace vindel::view::popups::vo
