/*
 * Draws one cell of the strip: an icon in the horizontal band of its level, a line from there
 * towards each neighbouring cell, and optional texts and top and bottom content. In draw(),
 * refreshData() runs the hook, which can set levels, texts and displays, and moves pending
 * displays into the child tree; resize(), layout() and layoutLines() then work from the result.
 * Levels count upwards from 1 at the bottom. A slot's object points at its display, while pending
 * owns it only until the cell adopts it.
 */
#include "app/brevio/charts/ProgressItemRenderer.h"

#include <cmath>
#include <limits>

#include "app/brevio/math/Geom.h"
#include "platform/controls/ListCollection.h"

namespace vindel::brevio::charts {

using platform::controls::Label;
using platform::display::Point;

namespace {
// Stands for a line width not measured yet; resize() replaces it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

ProgressItemRenderer::ProgressItemRenderer() : leftLineUnscaledWidth_(kNaN), rightLineUnscaledWidth_(kNaN) {}
ProgressItemRenderer::~ProgressItemRenderer() = default;

void ProgressItemRenderer::set(Slot& slot, std::unique_ptr<Display> d) {
    if (d && d.get() == slot.object) {
        // The display the row already holds, handed back: while it is still our child the row owns
        // it (never free it); taken out of the row, it comes back to be added again.
        if (slot.object->parent() == this || slot.pending) (void)d.release();
        else slot.pending = std::move(d);
        return;
    }
    // A display already in the cell is disposed through the child tree; one still pending is freed
    // by the assignment below. A null display leaves the slot empty.
    if (slot.object && !slot.pending && slot.object->parent() == this) removeChild(*slot.object, platform::display::Dispose::Yes);
    slot.pending = std::move(d);
    slot.object = slot.pending.get();
}

// A level set by the hook during refreshData() is picked up at the end of the same draw; set
// elsewhere, it waits for the next one, as nothing is invalidated here.
void ProgressItemRenderer::setCurrentLevel(int v) {
    if (v != currentLevel_) linesInvalid_ = true;
    currentLevel_ = v;
}
void ProgressItemRenderer::setNextLevel(int v) {
    if (v != nextLevel_) linesInvalid_ = true;
    nextLevel_ = v;
}
void ProgressItemRenderer::setPrevLevel(int v) {
    if (v != prevLevel_) linesInvalid_ = true;
    prevLevel_ = v;
}

void ProgressItemRenderer::setTip(std::string tip) {
    if (tip == tip_) return;
    tip_ = std::move(tip);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ProgressItemRenderer::setData(std::any data) {
    // An equal item stops here, so being handed the same one again does not rerun the hook.
    if (platform::controls::itemEquals(data, this->data())) return;
    DefaultListItemRenderer::setData(std::move(data));
    invalidate(INVALIDATION_FLAG_DATA);
}

void ProgressItemRenderer::initialize() {}  // the toolkit row's label is never made

void ProgressItemRenderer::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE);
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    if (all) createControls();
    if (data) refreshData();
    if (size || data) resize();
    if (size || data || isInvalid(INVALIDATION_FLAG_LAYOUT)) layout();
    // Lines come last: they need the natural widths taken in resize() and the label height settled
    // in layout().
    if (linesInvalid_ || size) {
        layoutLines();
        linesInvalid_ = false;
    }
}

void ProgressItemRenderer::createControls() {
    if (background_.pending) addChildAt(std::move(background_.pending), 0);
}

// Appending a line would put it over the icon and texts already in the cell, so it goes directly
// after the background, or to index 0 when there is none.
void ProgressItemRenderer::insertAboveBackground(Slot& slot) {
    if (!slot.pending) return;
    std::size_t at = 0;
    if (background_.object && background_.object->parent() == this) at = static_cast<std::size_t>(childIndex(*background_.object)) + 1;
    addChildAt(std::move(slot.pending), at);
}

void ProgressItemRenderer::addOnTop(Slot& slot) {
    if (slot.pending) addChild(std::move(slot.pending));
}

Label* ProgressItemRenderer::ensureLabel(Label*& field, const char* styleName) {
    if (!field) {
        auto l = std::make_unique<Label>();
        l->addStyleName(styleName);
        field = &addChild(std::move(l));
    }
    return field;
}

void ProgressItemRenderer::refreshData() {
    // The hook runs first because it may set the levels, texts and lines that the rest of this
    // pass reads.
    if (refreshDisplayObjects) set(icon_, refreshDisplayObjects(*this));
    if (background_.pending) createControls();
    insertAboveBackground(leftLine_);
    insertAboveBackground(rightLine_);  // lands below the left line
    addOnTop(icon_);

    // A label is created at its first non-empty text; after that an empty text only hides it.
    auto showText = [&](Label*& field, const std::string& text, const char* style) {
        if (!text.empty()) {
            Label* l = ensureLabel(field, style);
            l->setVisible(true);
            l->setText(text);
        } else if (field) {
            field->setVisible(false);
        }
    };
    showText(label_, labelText_, LABEL_DISPLAY_NAME);
    showText(tipLabel_, tip_, TIP_DISPLAY_NAME);

    // Displays not shown so far stay pending. The background is passed before the icon, so when
    // both are new the icon is drawn over it.
    auto pair = [&](bool show, Slot& a, Slot& b) {
        for (Slot* s : {&a, &b}) {
            if (!s->object) continue;
            if (show) {
                addOnTop(*s);
                s->object->setVisible(true);
            } else {
                s->object->setVisible(false);
            }
        }
    };
    pair(showTopContent, topBackground_, topIcon_);
    pair(showBottomContent, bottomBackground_, bottomIcon_);
}

void ProgressItemRenderer::resize() {
    const double W = innerWidth(), H = innerHeight();
    if (background_.object) {
        background_.object->setWidth(W);
        background_.object->setHeight(H);
    }
    // Measured once, before layoutLines() first scales the line; a later reading would include
    // that scale.
    if (rightLine_.object && std::isnan(rightLineUnscaledWidth_)) rightLineUnscaledWidth_ = rightLine_.object->width();
    if (leftLine_.object && std::isnan(leftLineUnscaledWidth_)) leftLineUnscaledWidth_ = leftLine_.object->width();
    if (label_) {
        label_->setWidth(W);
        label_->setMaxWidth(W);
    }
    if (tipLabel_) {
        tipLabel_->setMaxWidth(W);
        // Validated now so that layout() centres the tip by its real size.
        tipLabel_->validate();
    }
}

void ProgressItemRenderer::layout() {
    const double W = innerWidth();
    if (background_.object) background_.object->setPosition(paddingLeft, paddingTop);
    double bandArea = innerHeight();
    if (label_ && label_->visible()) {
        // The label needs its final height here, because that height is taken from the area shared
        // by the bands.
        label_->validate();
        label_->setPosition(paddingLeft, actualHeight() - paddingTop - label_->actualHeight());
        bandArea -= label_->actualHeight();
    }
    // With 5 bands in an area of 100, b is 20; level 2 gives a bandTop of 20 * (5 - 2) = 60, and
    // an icon 10 high lands at 65, centred on 70.
    const double b = bandArea / bandCount();
    const double bandTop = b * (bandCount() - currentLevel_);
    if (Display* icon = icon_.object) {
        icon->setPosition((W - icon->width()) / 2, bandTop + (b - icon->height()) / 2);
    }
    if (tipLabel_ && tipLabel_->visible()) {
        tipLabel_->setPosition((actualWidth() - tipLabel_->actualWidth()) / 2, bandTop + (b - tipLabel_->actualHeight()) / 2);
    }
}

void ProgressItemRenderer::layoutLines() {
    double bandArea = actualHeight() - paddingBottom - paddingTop;
    // Takes off the label as layout() does, so that the lines start from the same band the icon
    // sits in.
    if (label_ && label_->visible()) bandArea -= label_->actualHeight();
    placeLines(bandArea, innerWidth());
}

// Each line covers half the way to its neighbour's level, so two cells with equal bands meet at
// their shared edge. With b = 20, an area of 100, W = 100, level 2 and next level 4, p is (50, 70)
// and the right line ends at (100, 50); the next cell's point is at 30, and its left line also
// ends at 50.
void ProgressItemRenderer::placeLines(double bandArea, double W) {
    const double b = bandArea / bandCount();
    const Point p{W / 2, bandArea - (b * currentLevel_ - b / 2)};

    auto place = [&](Display* line, double unscaled, int neighbour, double endX) {
        if (!line) return;
        // A level of zero or less means there is no neighbour on that side.
        if (neighbour <= 0) {
            line->setVisible(false);
            return;
        }
        line->setVisible(true);
        const Point e{endX, p.y + (currentLevel_ - neighbour) * b / 2};
        line->setRotation(0);
        // The scale stretches the natural width to the distance: 50 over a width of 10 gives 5,
        // plus the offset. A width that is zero or still NaN fails the test and gives 0, which
        // avoids a bad division.
        line->setScaleX(unscaled > 0 ? math::Geom::distanceBetweenPoints(p, e) / unscaled + lineScaleOffset : 0);
        line->setRotation(math::Geom::angleBetweenPoints(p, e, false));
        line->setPosition(p.x, p.y);
    };
    place(leftLine_.object, leftLineUnscaledWidth_, prevLevel_, 0);
    place(rightLine_.object, rightLineUnscaledWidth_, nextLevel_, W);
}

void ProgressItemRenderer::dispose() {
    // Releases whatever the hook has captured before the base class is torn down.
    refreshDisplayObjects = nullptr;
    DefaultListItemRenderer::dispose();
}

}  // namespace vindel::brevio::charts
