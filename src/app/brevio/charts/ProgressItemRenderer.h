#pragma once
// One cell of a ProgressChart: the item's icon in one of `levels` horizontal bands (band 1 the
// lowest), two half-lines towards the neighbouring points, an optional label, tip and top/bottom
// content. The chart's callback turns the item into the icon and, on the way, sets the row's
// lines, levels, texts and contents.
//
// The row draws only what is described here (never the toolkit row's skin) but keeps its touch
// handling. Displays handed to the setters are owned by the row; handing back the display a slot
// holds already (wrapped again, as a point builder that reuses its images does) keeps it. Lines
// are laid out again after a level change and after a size change (a resize alone would otherwise
// leave them stale).

#include <functional>
#include <memory>
#include <string>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Label.h"

namespace vindel::brevio::charts {

class ProgressItemRenderer;
// The icon of a row; the hook reads the row's item itself (ProgressChartOf reads it as its point).
using RefreshDisplayObjects = std::function<std::unique_ptr<platform::display::DisplayObject>(ProgressItemRenderer&)>;

class ProgressItemRenderer : public platform::controls::DefaultListItemRenderer {
public:
    static constexpr const char* LABEL_DISPLAY_NAME = "brevio-chart-progressrenderer-label";
    static constexpr const char* TIP_DISPLAY_NAME = "brevio-chart-progressrenderer-tip";

    ProgressItemRenderer();
    ~ProgressItemRenderer() override;

    using Display = platform::display::DisplayObject;
    void setBackground(std::unique_ptr<Display> d) { set(background_, std::move(d)); }
    Display* background() const { return background_.object; }
    void setLeftLineDisplay(std::unique_ptr<Display> d) { set(leftLine_, std::move(d)); }
    Display* leftLineDisplay() const { return leftLine_.object; }
    void setRightLineDisplay(std::unique_ptr<Display> d) { set(rightLine_, std::move(d)); }
    Display* rightLineDisplay() const { return rightLine_.object; }
    Display* iconDisplay() const { return icon_.object; }
    void setTopBackgroundDisplay(std::unique_ptr<Display> d) { set(topBackground_, std::move(d)); }
    void setTopIconDisplay(std::unique_ptr<Display> d) { set(topIcon_, std::move(d)); }
    void setBottomBackgroundDisplay(std::unique_ptr<Display> d) { set(bottomBackground_, std::move(d)); }
    void setBottomIconDisplay(std::unique_ptr<Display> d) { set(bottomIcon_, std::move(d)); }
    Display* topBackgroundDisplay() const { return topBackground_.object; }
    Display* topIconDisplay() const { return topIcon_.object; }
    Display* bottomBackgroundDisplay() const { return bottomBackground_.object; }
    Display* bottomIconDisplay() const { return bottomIcon_.object; }
    bool showTopContent = false;
    bool showBottomContent = false;

    int levels = 0;               // number of bands; below 1 counts as 1
    double lineScaleOffset = 0.5; // added to each half-line's horizontal scale
    RefreshDisplayObjects refreshDisplayObjects;

    int currentLevel() const { return currentLevel_; }
    int nextLevel() const { return nextLevel_; }  // 0 = no next point
    int prevLevel() const { return prevLevel_; }  // 0 = no previous point
    void setCurrentLevel(int v);
    void setNextLevel(int v);
    void setPrevLevel(int v);

    const std::string& labelText() const { return labelText_; }
    void setLabelText(std::string text) { labelText_ = std::move(text); }  // shown from the next data refresh
    const std::string& tip() const { return tip_; }
    void setTip(std::string tip);

    platform::controls::Label* labelControl() const { return label_; }
    platform::controls::Label* tipControl() const { return tipLabel_; }

    void setData(std::any data) override;  // the toolkit row's signature; another item invalidates "data"

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    virtual void createControls();
    virtual void refreshData();
    virtual void resize();
    virtual void layout();
    virtual void layoutLines();
    // The half-lines from this row's point, in a band area `bandAreaHeight` px high and `width` px
    // wide, toward the neighbours' points at the row's two sides (a side without one is hidden).
    void placeLines(double bandAreaHeight, double width);

    double innerWidth() const { return actualWidth() - paddingLeft - paddingRight; }
    double innerHeight() const { return actualHeight() - paddingTop - paddingBottom; }
    double bandCount() const { return levels < 1 ? 1.0 : static_cast<double>(levels); }

    double leftLineUnscaledWidth_;   // NaN until measured
    double rightLineUnscaledWidth_;
    bool linesInvalid_ = true;

private:
    struct Slot {
        Display* object = nullptr;
        std::unique_ptr<Display> pending;
    };
    void set(Slot& slot, std::unique_ptr<Display> d);
    void insertAboveBackground(Slot& slot);
    void addOnTop(Slot& slot);
    platform::controls::Label* ensureLabel(platform::controls::Label*& field, const char* styleName);

    Slot background_, leftLine_, rightLine_, icon_, topBackground_, topIcon_, bottomBackground_, bottomIcon_;
    int currentLevel_ = 0, nextLevel_ = 0, prevLevel_ = 0;
    std::string labelText_, tip_;
    platform::controls::Label* label_ = nullptr;
    platform::controls::Label* tipLabel_ = nullptr;
};

}  // namespace vindel::brevio::charts
