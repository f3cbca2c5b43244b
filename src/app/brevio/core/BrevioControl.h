#pragma once
// The base of every control the app draws itself: the toolkit control plus four paddings, which
// each subclass reads in its own layout. A padding set to the value it holds changes nothing;
// any other value invalidates "styles".

#include "platform/controls/Control.h"

namespace vindel::brevio::core {

class BrevioControl : public platform::controls::Control {
public:
    double paddingTop() const { return paddingTop_; }
    double paddingRight() const { return paddingRight_; }
    double paddingBottom() const { return paddingBottom_; }
    double paddingLeft() const { return paddingLeft_; }
    void setPaddingTop(double v);
    void setPaddingRight(double v);
    void setPaddingBottom(double v);
    void setPaddingLeft(double v);
    // Sets top, right, bottom, left in that order; reads back paddingTop.
    void setPadding(double v);
    double padding() const { return paddingTop_; }

private:
    double paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0, paddingLeft_ = 0;
};

}  // namespace vindel::brevio::core
