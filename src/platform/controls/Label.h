#pragma once
// A text in a bitmap font, through a replaceable text renderer. The renderer is made by the
// factory at initialisation; labelProperties lets skins set renderer fields (limits, shadow...).

#include <functional>
#include <memory>
#include <string>

#include "platform/controls/Control.h"
#include "platform/display/BitmapTextFormat.h"
#include "platform/display/BitmapTextRenderer.h"

namespace vindel::platform::controls {

class Label : public Control {
public:
    using TextRendererFactory = std::function<std::unique_ptr<display::BitmapTextRenderer>()>;

    Label();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const display::BitmapTextFormat& textFormat() const { return format_; }
    void setTextFormat(display::BitmapTextFormat format);
    void setDisabledTextFormat(display::BitmapTextFormat format);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    void setTextRendererFactory(TextRendererFactory factory);
    void setTextRendererProperties(std::function<void(display::BitmapTextRenderer&)> fn);
    display::BitmapTextRenderer* textRenderer() const { return renderer_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void createRenderer();
    std::string text_;
    display::BitmapTextFormat format_;
    std::optional<display::BitmapTextFormat> disabledFormat_;
    bool wordWrap_ = false;
    TextRendererFactory factory_;
    std::function<void(display::BitmapTextRenderer&)> properties_;
    display::BitmapTextRenderer* renderer_ = nullptr;
};

}  // namespace vindel::platform::controls
