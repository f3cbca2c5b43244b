#pragma once
// The run's one connectivity level, 0 to 3, as the request layer keeps it current; the view's
// indicator panel is the one implementation and shows it.

namespace vindel::model {

class ConnectivityIndicator {
public:
    virtual ~ConnectivityIndicator() = default;
    virtual int Intensity() const = 0;
    virtual void setIntensity(int level) = 0;  // unchanged level: nothing
};

}  // namespace vindel::model
