#pragma once
// What a registry entry keeps as the class that pings its service.

namespace vindel::business::delegate {

class IServerDelegate {
public:
    virtual ~IServerDelegate() = default;
    virtual void online(int timeOutMs = 0) = 0;  // 0: the configured data refresh time
};

}  // namespace vindel::business::delegate
