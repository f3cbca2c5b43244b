#pragma once
// The base of everything on the display tree.
//
// An object has a transform (position, pivot, scale, rotation), alpha, visibility and touchability,
// and is owned by its parent container through a unique_ptr. Subclasses draw by overriding render()
// (called with the painter's transform already set to this object's local space) and report their
// size through localBounds(); hitTest() defaults to "inside localBounds()".
//
// Events bubble to the parent. Objects refer to each other weakly (weakRef()) past one call.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/WeakRef.h"
#include "platform/render/Vertex.h"

namespace vindel::platform::display {

class DisplayObjectContainer;
class GroupPicture;
class Stage;
class Painter;

using render::BlendMode;

class DisplayObject : public events::EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // ---- Transform --------------------------------------------------------------------------
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { change(x_, v); }
    void setY(double v) { change(y_, v); }
    void setPosition(double x, double y) { change(x_, x); change(y_, y); }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v) { change(pivotX_, v); }
    void setPivotY(double v) { change(pivotY_, v); }
    void setPivot(double x, double y) { change(pivotX_, x); change(pivotY_, y); }
    double scaleX() const { return scaleX_; }  // negative mirrors
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { change(scaleX_, v); }
    void setScaleY(double v) { change(scaleY_, v); }
    void setScale(double v) { change(scaleX_, v); change(scaleY_, v); }
    double rotation() const { return rotation_; }  // radians, clockwise on screen
    void setRotation(double radians);             // normalised to [-pi, pi]

    // ---- Look and input ---------------------------------------------------------------------
    double alpha() const { return alpha_; }
    void setAlpha(double v) { change(alpha_, std::clamp(v, 0.0, 1.0)); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { change(visible_, v); }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    // nullopt = inherit the parent's mode.
    std::optional<BlendMode> blendMode() const { return blendMode_; }
    void setBlendMode(std::optional<BlendMode> mode) { change(blendMode_, mode); }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // ---- Drawn as one picture ------------------------------------------------------------------
    // While set, frames that allow it (the software renderer's engine frames) draw the object's
    // content into a picture made as if its scale were atScale, and then that picture with its
    // transform and alpha (see GroupPicture.h), holding what the content draws within `within`
    // (local space; nullopt = all of it). nullopt drops the picture.
    void setDrawnAsPicture(std::optional<double> atScale, std::optional<Rectangle> within = std::nullopt);
    const GroupPicture* picture() const { return picture_.get(); }
    // Draws the object as its picture when it has one and the painter allows it; false when the
    // object is to be drawn live (render()). The painter's matrix is already the object's.
    bool renderPicture(Painter& painter, double parentAlpha);
    // Makes the picture of an object drawn as one while it is faded out, drawing nothing.
    void preparePicture(Painter& painter, double parentAlpha);

    // ---- Size -------------------------------------------------------------------------------
    // The object's own content in its local space (containers: the union of their children).
    virtual Rectangle localBounds() const { return {}; }
    // Bounds in another object's space (nullptr = stage/global space).
    Rectangle bounds(const DisplayObject* targetSpace) const;
    Rectangle bounds() const;  // in the parent's space
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double w);  // scales so the width in the parent's space becomes w
    virtual void setHeight(double h);

    // ---- Tree -------------------------------------------------------------------------------
    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;           // nullptr when not on a stage
    DisplayObject* root() const;    // the topmost ancestor (or this)
    bool isAncestorOf(const DisplayObject* other) const;  // true for other == this too
    // Takes this object out of its parent; ownership comes back (nullptr without a parent).
    std::unique_ptr<DisplayObject> removeFromParent();
    events::WeakRef<DisplayObject> weakRef() { return events::WeakRef<DisplayObject>(this); }

    // Drops every listener and, for containers, disposes the children. Safe to call twice.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // ---- Space conversion -------------------------------------------------------------------
    Matrix transformationMatrix() const;  // local -> parent
    Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;  // nullptr = global
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // ---- Hooks for subclasses ---------------------------------------------------------------
    // The topmost visible, touchable object under a local point (this or a descendant), or nullptr.
    virtual DisplayObject* hitTest(Point local);
    // Draws the object; the painter's matrix is already this object's. parentAlpha excludes alpha().
    virtual void render(Painter& painter, double parentAlpha) {}
    // Numeric properties by name, for tweens ("x", "y", "scaleX", "scaleY", "scale", "rotation",
    // "alpha", "pivotX", "pivotY", "width", "height"). Subclasses add theirs and call the base.
    virtual std::optional<double> numericProperty(std::string_view name) const;
    virtual bool setNumericProperty(std::string_view name, double value);

    events::EventDispatcher* bubbleParent() const override;

    // ---- Change tracking --------------------------------------------------------------------
    // Bumped by every change that can alter what a frame shows (of any object, on any stage): a
    // stage whose last frame saw the same revision has nothing new to draw. Subclasses call
    // markChanged() from every mutator of what they draw.
    static std::uint64_t revision() { return revision_; }
    static void markChanged() { ++revision_; }

protected:
    template <class T, class U>
    static void change(T& field, const U& value) {
        if (field == value) return;
        field = value;
        ++revision_;
    }

    // Bounds of this object's content under a local -> target matrix (containers unite children).
    virtual Rectangle boundsUnder(const Matrix& toTarget) const;

private:
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* parent) { parent_ = parent; }

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    std::optional<BlendMode> blendMode_;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    std::unique_ptr<GroupPicture> picture_;
    static inline std::uint64_t revision_ = 0;
};

}  // namespace vindel::platform::display
