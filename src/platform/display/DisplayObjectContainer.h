#pragma once
// A display object with children, drawn back to front, hit-tested front to back.
//
// The container owns its children. Adding sends "added" (bubbling, target = the child) and, when the
// container is on a stage, "addedToStage" to the child and each of its descendants. Removing sends
// "removed" and "removedFromStage" while the child is still attached, then hands ownership back
// (or disposes and destroys the child with Dispose::Yes).
//
// flatten() marks the subtree as one drawing; it is redrawn live each frame with the same look.
// A clip rectangle (local space) restricts drawing and hit testing of the children.

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace vindel::platform::display {

enum class Dispose { No, Yes };

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Adds on top (or at index, clamped to [0, numChildren()]) and answers the child for set-up.
    template <typename T>
    T& addChild(std::unique_ptr<T> child) {
        T& ref = *child;
        insertChild(std::move(child), children_.size());
        return ref;
    }
    template <typename T>
    T& addChildAt(std::unique_ptr<T> child, std::size_t index) {
        T& ref = *child;
        insertChild(std::move(child), index);
        return ref;
    }

    // Ownership comes back; with Dispose::Yes the child is disposed and destroyed (answers nullptr).
    // Asserts that child is a direct child.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject& child, Dispose dispose = Dispose::No);
    std::unique_ptr<DisplayObject> removeChildAt(std::size_t index, Dispose dispose = Dispose::No);
    void removeChildren(Dispose dispose = Dispose::No);

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject* childAt(std::size_t index) const;  // nullptr when out of range
    DisplayObject* childByName(std::string_view name) const;
    int childIndex(const DisplayObject& child) const;  // -1 when not a direct child
    void setChildIndex(DisplayObject& child, std::size_t index);
    void swapChildren(DisplayObject& a, DisplayObject& b);
    void swapChildrenAt(std::size_t i, std::size_t j);
    bool contains(const DisplayObject* object) const { return isAncestorOf(object); }

    // Clipping of children to a local rectangle.
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> rect) { change(clipRect_, rect); }

    void flatten() { flattened_ = true; }
    void unflatten() { flattened_ = false; }
    bool isFlattened() const { return flattened_; }

    Rectangle localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, double parentAlpha) override;
    void dispose() override;

protected:
    Rectangle boundsUnder(const Matrix& toTarget) const override;
    // Draws one child with its transform, alpha and blend mode (for containers that draw in their own order).
    static void renderChild(Painter& painter, DisplayObject& child, double alpha);

private:
    void insertChild(std::unique_ptr<DisplayObject> child, std::size_t index);
    static void broadcast(DisplayObject& object, const char* type);

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Rectangle> clipRect_;
    bool flattened_ = false;
};

}  // namespace vindel::platform::display
