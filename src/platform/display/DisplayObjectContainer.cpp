/*
 * Owns the children in drawing order and sends events as they come and go. The last child is drawn
 * on top and hit-tested first. Adding links the child and then dispatches; removing dispatches
 * while the child is still attached and then unlinks it. Handlers may change the tree during
 * either, so weak references are checked before the work goes on. Bounds, hit tests and rendering
 * recurse through the children and respect the clip rectangle.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cassert>

#include "platform/display/DisplayEvents.h"
#include "platform/display/Painter.h"

namespace vindel::platform::display {

DisplayObjectContainer::DisplayObjectContainer() = default;
DisplayObjectContainer::~DisplayObjectContainer() {
    // The children are destroyed after this body, so their links are cut first and none points at
    // a dying parent.
    for (auto& c : children_) c->setParent(nullptr);
}

void DisplayObjectContainer::broadcast(DisplayObject& object, const char* type) {
    // Collect first: handlers may change the tree.
    std::vector<events::WeakRef<DisplayObject>> all;
    // An explicit stack gives parents before descendants; pushing children in reverse makes them
    // pop in child order.
    std::vector<DisplayObject*> stack{&object};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        all.emplace_back(o);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it) stack.push_back(it->get());
    }
    // An object destroyed by an earlier handler yields null and is skipped.
    for (auto& ref : all)
        if (auto* o = ref.get()) o->dispatchEventWith(type, false);
}

void DisplayObjectContainer::insertChild(std::unique_ptr<DisplayObject> child, std::size_t index) {
    assert(child && !child->parent() && child.get() != this);
    DisplayObject* raw = child.get();
    index = std::min(index, children_.size());
    // The link must exist before ADDED is dispatched, since the event bubbles through the parent.
    raw->setParent(this);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    markChanged();
    events::WeakRef<DisplayObject> ref(raw);
    raw->dispatchEventWith(DisplayEvents::ADDED, true);
    // An ADDED handler may have destroyed the child or taken it out again; stage() is asked
    // afresh, so a child no longer on a stage gets no ADDED_TO_STAGE.
    if (ref && raw->stage()) broadcast(*raw, DisplayEvents::ADDED_TO_STAGE);
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject& child, Dispose dispose) {
    int index = childIndex(child);
    assert(index >= 0 && "not a child of this container");
    if (index < 0) return nullptr;
    return removeChildAt(static_cast<std::size_t>(index), dispose);
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(std::size_t index, Dispose dispose) {
    if (index >= children_.size()) return nullptr;
    DisplayObject* raw = children_[index].get();
    events::WeakRef<DisplayObject> ref(raw);
    events::WeakRef<DisplayObject> self(this);
    // Sent before unlinking, so that the event bubbles to the ancestors and stage() still finds
    // the stage.
    raw->dispatchEventWith(DisplayEvents::REMOVED, true);
    if (ref && raw->stage()) broadcast(*raw, DisplayEvents::REMOVED_FROM_STAGE);
    // A handler may have moved, removed or destroyed the child, or this container.
    if (!ref || !self || raw->parent() != this) return nullptr;
    // Handlers may have shifted the list, so index is no longer reliable and the child is looked
    // up by pointer.
    auto it = std::find_if(children_.begin(), children_.end(), [raw](const auto& c) { return c.get() == raw; });
    std::unique_ptr<DisplayObject> out = std::move(*it);
    children_.erase(it);
    markChanged();
    out->setParent(nullptr);
    if (dispose == Dispose::Yes) {
        out->dispose();
        return nullptr;
    }
    return out;
}

void DisplayObjectContainer::removeChildren(Dispose dispose) {
    while (!children_.empty()) {
        auto before = children_.size();
        // The returned child is destroyed at the end of each turn in both modes; the argument
        // decides whether dispose() runs first.
        auto out = removeChildAt(children_.size() - 1, dispose);
        if (children_.size() >= before) break;  // a handler re-added something: stop rather than loop
    }
}

DisplayObject* DisplayObjectContainer::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObject* DisplayObjectContainer::childByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::childIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject& child, std::size_t index) {
    int from = childIndex(child);
    assert(from >= 0);
    if (from < 0) return;
    auto owned = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // The index counts positions after the child has been taken out: moving A to 1 in A, B, C
    // gives B, A, C. No events are sent, as the parent stays the same.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    if (static_cast<std::size_t>(from) != index) markChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject& a, DisplayObject& b) {
    int i = childIndex(a), j = childIndex(b);
    assert(i >= 0 && j >= 0);
    if (i >= 0 && j >= 0 && i != j) {
        std::swap(children_[i], children_[j]);
        markChanged();
    }
}

void DisplayObjectContainer::swapChildrenAt(std::size_t i, std::size_t j) {
    assert(i < children_.size() && j < children_.size());
    if (i < children_.size() && j < children_.size() && i != j) {
        std::swap(children_[i], children_[j]);
        markChanged();
    }
}

Rectangle DisplayObjectContainer::localBounds() const { return boundsUnder(Matrix{}); }

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& toTarget) const {
    Rectangle out;
    bool any = false;
    for (auto& c : children_) {
        // The combined matrix is handed down to the leaves instead of transforming each child's
        // finished box, which would inflate the bounds under nested rotations. Hidden children
        // count too.
        Rectangle r = c->boundsUnder(toTarget * c->transformationMatrix());
        out = any ? out.united(r) : r;
        any = true;
    }
    if (!any) {
        // An empty container still reports where its origin lies, with zero size.
        Point p = toTarget.apply({0, 0});
        out = {p.x, p.y, 0, 0};
    }
    if (clipRect_) out = out.intersected(toTarget.transformRect(*clipRect_));
    return out;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible() || !child.touchable()) continue;
        Matrix m = child.transformationMatrix();
        // A child scaled to 0 on an axis has a matrix without an inverse, so the point cannot be
        // mapped into it.
        if (m.a * m.d - m.b * m.c == 0) continue;
        if (DisplayObject* hit = child.hitTest(m.inverted().apply(local))) return hit;
    }
    // The container itself is never the hit: a point in a gap between children falls through.
    return nullptr;
}

void DisplayObjectContainer::renderChild(Painter& painter, DisplayObject& child, double alpha) {
    painter.push();
    painter.prependMatrix(child.transformationMatrix());
    if (child.blendMode()) painter.setBlendMode(*child.blendMode());
    // The alpha passed on excludes the child's own, which both ways of drawing multiply in
    // themselves.
    if (!child.renderPicture(painter, alpha)) child.render(painter, alpha);
    painter.pop();
}

void DisplayObjectContainer::render(Painter& painter, double parentAlpha) {
    // Alphas multiply down the tree: a container at 0.5 under a parent alpha of 0.5 hands 0.25 to
    // its children.
    double alpha = parentAlpha * this->alpha();
    bool clipped = clipRect_.has_value();
    if (clipped) {
        painter.push();
        // A false result ends the drawing of this whole branch; the pop keeps the painter's stack
        // balanced on that early return.
        if (!painter.clipTo(*clipRect_)) {
            painter.pop();
            return;
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject& child = *children_[i];
        if (!child.visible() || child.scaleX() == 0 || child.scaleY() == 0) continue;
        if (child.alpha() <= 0) {
            // Faded out, to be shown as a picture (a list waiting to fade in): its picture is made
            // while nothing of it shows, not in the first frame that shows it.
            if (child.picture()) {
                painter.push();
                painter.prependMatrix(child.transformationMatrix());
                child.preparePicture(painter, alpha);
                painter.pop();
            }
            continue;
        }
        renderChild(painter, child, alpha);
    }
    if (clipped) painter.pop();
}

void DisplayObjectContainer::dispose() {
    // Children are disposed but stay in the list, still owned, until they are removed or the
    // container is destroyed.
    for (auto& c : children_) c->dispose();
    DisplayObject::dispose();
}

}  // namespace vindel::platform::display
