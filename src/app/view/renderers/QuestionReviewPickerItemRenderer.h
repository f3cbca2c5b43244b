#pragma once
// One row of the review picker's pop-up list: the question identifier, centred, over a light green
// highlight while the row is selected. A tap selects the row (never deselects it) and raises a
// bubbling "change".

#include <string>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {
class Label;
}
namespace vindel::platform::display {
class Quad;
}

namespace vindel::view::renderers {

class QuestionReviewPickerItemRenderer : public brevio::controls::RecordItemRenderer<std::string> {
public:
    static constexpr const char* LABEL = "korvel.vindel.view.renderers.QuestionReviewPickerItemRenderer.Label";
    static constexpr std::uint32_t HIGHLIGHT_COLOR = 0xCCFFCC;

    QuestionReviewPickerItemRenderer();

    void setItemSelected(bool selected) override;

    platform::controls::Label* lblName() const { return label_; }
    platform::display::Quad* highlight() const { return highlight_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void touched(platform::events::Event& e);

    platform::controls::Label* label_ = nullptr;
    platform::display::Quad* highlight_ = nullptr;
    platform::events::Subscription touchSub_;
};

}  // namespace vindel::view::renderers
