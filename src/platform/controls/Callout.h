#pragma once
// A box with content and an arrow pointing at an origin, shown as a popup. The arrow sits on the
// side that faces the origin (one skin per side); the box stays inside the stage minus the stage
// paddings, which are shared by all callouts. Touching outside closes it ("close").

#include <memory>

#include "platform/controls/Control.h"
#include "platform/controls/PopUpManager.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::controls {

enum class ArrowPosition { Top, Right, Bottom, Left };

class Callout : public Control {
public:
    static double stagePaddingTop, stagePaddingRight, stagePaddingBottom, stagePaddingLeft;

    enum Directions : unsigned { Up = 1, Down = 2, LeftSide = 4, RightSide = 8, Any = 15 };

    Callout();
    ~Callout() override;

    // Adds a callout with content as a popup and points it at origin.
    static Callout& show(std::unique_ptr<display::DisplayObject> content, display::DisplayObject& origin,
                         unsigned directions = Any, Modal modal = Modal::Yes);

    void setContent(std::unique_ptr<display::DisplayObject> content);
    display::DisplayObject* content() const { return content_; }
    void setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin);
    // One object may serve several sides: the callout shows it on the side in use.
    void setArrowSkin(ArrowPosition side, std::shared_ptr<display::DisplayObject> skin);
    ArrowPosition arrowPosition() const { return arrowPosition_; }
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    bool closeOnTouchBeganOutside = true;

    void close(display::Dispose dispose = display::Dispose::Yes);
    void render(display::Painter& painter, double parentAlpha) override;

protected:
    void draw() override;

private:
    void position();
    display::DisplayObject* content_ = nullptr;
    display::DisplayObject* background_ = nullptr;
    std::shared_ptr<display::DisplayObject> arrows_[4];
    void renderArrow(display::Painter& painter, double alpha);
    display::Point arrowAt_;
    ArrowPosition arrowPosition_ = ArrowPosition::Top;
    events::WeakRef<display::DisplayObject> origin_;
    unsigned directions_ = Any;
    events::Subscription stageTouch_;
};

}  // namespace vindel::platform::controls
