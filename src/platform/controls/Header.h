/*
 * Declares a control that takes its skin and side items as owning pointers but records them as
 * plain pointers, so these fields don't keep the objects alive. Initialisation and drawing are
 * split over the two overrides.
 */
#pragma once
// A bar with a title and items on its left and right, over a background skin.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/display/BitmapTextFormat.h"
#include "platform/display/BitmapTextRenderer.h"

namespace vindel::platform::controls {

enum class TitleAlign { Center, PreferLeft, PreferRight };

class Header : public Control {
public:
    Header();
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    // Public data, here and in the alignment, gap and paddings below: assigning one runs no code
    // of this class, so it doesn't by itself request a redraw.
    display::BitmapTextFormat titleFormat;
    TitleAlign titleAlign = TitleAlign::Center;
    double gap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    void setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin);
    void addLeftItem(std::unique_ptr<display::DisplayObject> item);
    void addRightItem(std::unique_ptr<display::DisplayObject> item);
    // Makes the title's renderer at initialisation (default: a plain bitmap-font renderer).
    using TitleRendererFactory = std::function<std::unique_ptr<display::BitmapTextRenderer>()>;
    void setTitleRendererFactory(TitleRendererFactory factory);
    display::BitmapTextRenderer* titleRenderer() const { return titleRenderer_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void createTitleRenderer();
    std::string title_;
    TitleRendererFactory titleFactory_;
    display::DisplayObject* background_ = nullptr;
    // Null until the renderer has been made, so callers of titleRenderer() check it before use.
    display::BitmapTextRenderer* titleRenderer_ = nullptr;
    std::vector<display::DisplayObject*> left_, right_;
};

}  // namespace vindel::platform::controls
