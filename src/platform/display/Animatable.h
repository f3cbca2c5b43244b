#pragma once
// Something the frame clock advances.

namespace vindel::platform::display {

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

}  // namespace vindel::platform::display
