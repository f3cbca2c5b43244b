#pragma once
// What the request gate needs of the connectivity indicator that Model.connectivityPanel holds
// (as std::shared_ptr<ConnectivityIndicator>): its intensity level, 0 to 3.

namespace vindel::control::command {

class ConnectivityIndicator {
public:
    virtual ~ConnectivityIndicator() = default;
    virtual int Intensity() const = 0;
    virtual void setIntensity(int level) = 0;
};

}  // namespace vindel::control::command
