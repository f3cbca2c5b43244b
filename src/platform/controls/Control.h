#pragma once
// The base of every control: life cycle, invalidation, sizes and style names.
//
// Life cycle, in order:
//  1. created; its creator sets public fields;
//  2. added under a watched root: the DisplayListWatcher runs its initialiser (once in its life);
//  3. first added to the stage (or validated before that): initialize() runs once, then
//     "initialize" is sent;
//  4. each frame the stage's ValidationQueue runs draw() on invalid controls, parents before
//     children; after the first draw() "creationComplete" is sent;
//  5. dispose() releases the control and its children.
// A new control is invalid as a whole: isInvalid(flag) answers true for every flag during its first
// draw(); isInvalid(INVALIDATION_FLAG_ALL) only while it is invalid as a whole.
//
// Sizes: explicit (set by the owner; NaN = none), actual (after validation), minimum and maximum.
// draw() measures and reports through setSizeInternal(); localBounds() is the actual size, so
// width()/height() never cause a pass. The minimum touch size widens the hit area around the centre.

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"

namespace vindel::platform::controls {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

class Control : public display::DisplayObjectContainer {
public:
    static constexpr const char* INVALIDATION_FLAG_ALL = "all";
    static constexpr const char* INVALIDATION_FLAG_DATA = "data";
    static constexpr const char* INVALIDATION_FLAG_SIZE = "size";
    static constexpr const char* INVALIDATION_FLAG_LAYOUT = "layout";
    static constexpr const char* INVALIDATION_FLAG_STYLES = "styles";
    static constexpr const char* INVALIDATION_FLAG_STATE = "state";
    static constexpr const char* INVALIDATION_FLAG_SKIN = "skin";
    static constexpr const char* INVALIDATION_FLAG_SELECTED = "selected";
    static constexpr const char* INVALIDATION_FLAG_SCROLL = "scroll";
    static constexpr const char* INVALIDATION_FLAG_FOCUS = "focus";

    Control();
    ~Control() override;

    // ---- Life cycle -------------------------------------------------------------------------
    bool isInitialized() const { return initialized_; }
    bool isCreated() const { return created_; }  // first draw() done
    // Empty flag = the whole control. Queues the control on its stage's validation pass.
    void invalidate(std::string_view flag = {});
    bool isInvalid(std::string_view flag = {}) const;  // empty: any flag pending
    // Initialises when needed, then draws now when invalid (an owner measuring a child).
    void validate();
    int depth() const;  // parent steps up to the root (the stage's children: 1)

    // ---- Style names (read by the theme) -----------------------------------------------------
    const std::set<std::string, std::less<>>& styleNameList() const { return styleNames_; }
    void addStyleName(std::string name) { styleNames_.insert(std::move(name)); }
    void removeStyleName(std::string_view name);
    bool hasStyleName(std::string_view name) const { return styleNames_.find(name) != styleNames_.end(); }
    bool isStyled() const { return styled_; }  // a watcher has handled it (at most once in its life)
    void markStyled() { styled_ = true; }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    // ---- Sizes ------------------------------------------------------------------------------
    double explicitWidth() const { return explicitWidth_; }  // NaN = measured
    double explicitHeight() const { return explicitHeight_; }
    double actualWidth() const { return actualWidth_; }
    double actualHeight() const { return actualHeight_; }
    void setWidth(double w) override;   // the explicit width (never scales); NaN = measure again
    void setHeight(double h) override;
    void setSize(double w, double h) { setWidth(w); setHeight(h); }
    double minWidth() const { return minWidth_; }
    double minHeight() const { return minHeight_; }
    void setMinWidth(double v);
    void setMinHeight(double v);
    double maxWidth() const { return maxWidth_; }  // default infinity
    double maxHeight() const { return maxHeight_; }
    void setMaxWidth(double v);
    void setMaxHeight(double v);
    double minTouchWidth() const { return minTouchWidth_; }
    double minTouchHeight() const { return minTouchHeight_; }
    void setMinTouchWidth(double v) { minTouchWidth_ = v; }
    void setMinTouchHeight(double v) { minTouchHeight_ = v; }

    display::Rectangle localBounds() const override { return {0, 0, actualWidth_, actualHeight_}; }
    display::DisplayObject* hitTest(display::Point local) override;
    void render(display::Painter& painter, double parentAlpha) override;
    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;
    void dispose() override;

    int drawCount() const { return drawCount_; }  // draw() runs so far (diagnostics and tests)

protected:
    // A control's bounds are its actual size (children may draw outside it).
    display::Rectangle boundsUnder(const display::Matrix& toTarget) const override {
        return toTarget.transformRect(localBounds());
    }
    virtual void initialize() {}
    virtual void draw() {}
    // Whether a size change marks the size invalid again. draw() reports with No: it is the
    // validation itself.
    enum class Invalidate { No, Yes };
    // Stores the measured or given size clamped to min/max; sends "resize" when it changed.
    bool setSizeInternal(double w, double h, Invalidate invalidation = Invalidate::Yes);
    bool needsWidth() const { return std::isnan(explicitWidth_); }
    bool needsHeight() const { return std::isnan(explicitHeight_); }
    // True while the whole control is invalid or the children it stands for may be hit.
    bool isHitArea(display::Point local) const;

private:
    friend class ValidationQueue;
    void initializeNow();
    void validateQueued();

    bool initialized_ = false;
    bool created_ = false;
    bool styled_ = false;
    bool enabled_ = true;
    bool allInvalid_ = true;
    bool validating_ = false;
    bool queued_ = false;
    int drawCount_ = 0;
    std::set<std::string, std::less<>> flags_;
    std::set<std::string, std::less<>> delayedFlags_;  // invalidated during draw(): next pass
    bool delayedAll_ = false;
    std::set<std::string, std::less<>> styleNames_;
    double explicitWidth_ = kNaN, explicitHeight_ = kNaN;
    double actualWidth_ = 0, actualHeight_ = 0;
    double minWidth_ = 0, minHeight_ = 0, maxWidth_ = kInfinity, maxHeight_ = kInfinity;
    double minTouchWidth_ = 0, minTouchHeight_ = 0;
};

}  // namespace vindel::platform::controls
