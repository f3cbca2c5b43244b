/*
 * Turns position, pivot, scale and rotation into matrices and derives bounds, size, space
 * conversion and hit testing from them. Matrices are worked out on demand by walking the parent
 * links, so nothing has to be refreshed when an ancestor moves. Transform setters go through
 * change(), which bumps the shared revision only when a value differs. An object with a picture is
 * drawn by renderPicture, which calls back into render() for the content.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GroupPicture.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace vindel::platform::display {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double radians) {
    // An angle already in range, both ends included, is kept; 1.5 pi becomes -0.5 pi.
    constexpr double pi = std::numbers::pi;
    while (radians < -pi) radians += 2 * pi;
    while (radians > pi) radians -= 2 * pi;
    change(rotation_, radians);
}

void DisplayObject::setDrawnAsPicture(std::optional<double> atScale, std::optional<Rectangle> within) {
    if (!atScale) {
        if (picture_) markChanged();
        picture_.reset();
        return;
    }
    // The old picture is replaced even when the arguments are the same, so each such call counts
    // as a change.
    picture_ = std::make_unique<GroupPicture>(*atScale, within);
    markChanged();
}

void DisplayObject::preparePicture(Painter& painter, double parentAlpha) {
    if (alpha_ > 0) return;
    renderPicture(painter, parentAlpha);
}

bool DisplayObject::renderPicture(Painter& painter, double parentAlpha) {
    if (!picture_ || !painter.picturesAllowed()) return false;
    return picture_->draw(painter, *this, parentAlpha * alpha_, [this](Painter& inPicture) {
        // The content without the object's own alpha, which the picture takes as a whole.
        const double own = alpha_;
        // Assigned directly rather than through setAlpha: drawing must not bump the revision, or
        // the next frame would look changed.
        alpha_ = 1;
        render(inPicture, 1.0);
        alpha_ = own;
    });
}

Matrix DisplayObject::transformationMatrix() const {
    // The rightmost matrix acts first: pivot, scale, rotation, then position. The pivot point
    // therefore lands on (x, y): with pivotX 10, scaleX 2 and x 100, local 10 maps to 100 and
    // local 15 to 110.
    Matrix m = Matrix::scaling(scaleX_, scaleY_) * Matrix::translation(-pivotX_, -pivotY_);
    if (rotation_ != 0) m = Matrix::rotation(rotation_) * m;
    return Matrix::translation(x_, y_) * m;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* target) const {
    if (target == this) return {};
    if (target && target == parent_) return transformationMatrix();
    Matrix toGlobal;
    for (const DisplayObject* o = this; o; o = o->parent_) toGlobal = o->transformationMatrix() * toGlobal;
    if (!target) return toGlobal;
    Matrix targetToGlobal;
    for (const DisplayObject* o = target; o; o = o->parent_) targetToGlobal = o->transformationMatrix() * targetToGlobal;
    // Goes up to global space and back down into the target, which works for siblings and cousins
    // as well as ancestors.
    return targetToGlobal.inverted() * toGlobal;
}

Rectangle DisplayObject::boundsUnder(const Matrix& toTarget) const { return toTarget.transformRect(localBounds()); }

Rectangle DisplayObject::bounds(const DisplayObject* targetSpace) const {
    return boundsUnder(transformationMatrixTo(targetSpace));
}

Rectangle DisplayObject::bounds() const { return boundsUnder(transformationMatrix()); }

void DisplayObject::setWidth(double w) {
    double current = width();
    // The ratio works on the present scale: an unrotated object 50 wide at scaleX 2, set to 100,
    // gets scaleX 4. A width of 0, as with scaleX 0, allows no ratio, so the scale comes from the
    // local width. If that is 0 too, nothing changes.
    if (current != 0) {
        change(scaleX_, scaleX_ * (w / current));
    } else if (double own = localBounds().width; own != 0) {
        change(scaleX_, w / own);
    }
}

void DisplayObject::setHeight(double h) {
    double current = height();
    if (current != 0) {
        change(scaleY_, scaleY_ * (h / current));
    } else if (double own = localBounds().height; own != 0) {
        change(scaleY_, h / own);
    }
}

// The cast yields nullptr for a detached tree, whose topmost object is not a Stage.
Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(root()); }

DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

bool DisplayObject::isAncestorOf(const DisplayObject* other) const {
    for (const DisplayObject* o = other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

std::unique_ptr<DisplayObject> DisplayObject::removeFromParent() {
    if (!parent_) return nullptr;
    return parent_->removeChild(*this);
}

void DisplayObject::dispose() {
    // The object stays in its parent; disposing does not detach it.
    removeEventListeners();
    picture_.reset();
    disposed_ = true;
}

Point DisplayObject::localToGlobal(Point local) const { return transformationMatrixTo(nullptr).apply(local); }
Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrixTo(nullptr).inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    // Alpha plays no part here: a fully transparent object can still be hit.
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

std::optional<double> DisplayObject::numericProperty(std::string_view n) const {
    if (n == "x") return x_;
    if (n == "y") return y_;
    if (n == "scaleX") return scaleX_;
    if (n == "scaleY") return scaleY_;
    // Reads the horizontal scale alone, while setting "scale" writes both axes.
    if (n == "scale") return scaleX_;
    if (n == "rotation") return rotation_;
    if (n == "alpha") return alpha_;
    if (n == "pivotX") return pivotX_;
    if (n == "pivotY") return pivotY_;
    if (n == "width") return width();
    if (n == "height") return height();
    return std::nullopt;
}

bool DisplayObject::setNumericProperty(std::string_view n, double v) {
    if (n == "x") change(x_, v);
    else if (n == "y") change(y_, v);
    else if (n == "scaleX") change(scaleX_, v);
    else if (n == "scaleY") change(scaleY_, v);
    else if (n == "scale") setScale(v);
    else if (n == "rotation") change(rotation_, v);  // not normalised: a tween may turn more than half a turn
    else if (n == "alpha") setAlpha(v);
    else if (n == "pivotX") change(pivotX_, v);
    else if (n == "pivotY") change(pivotY_, v);
    else if (n == "width") setWidth(v);
    else if (n == "height") setHeight(v);
    else return false;
    return true;
}

events::EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

}  // namespace vindel::platform::display
