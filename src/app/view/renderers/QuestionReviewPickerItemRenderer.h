#pragma once
// One row of the review picker's pop-up list: the question identifier, centred, over a light green
// highlight while the row is selected. A tap selects the row (never deselects it) and raises a
// bubbling "change".

#include <any>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {
class Label;
}
namespace vindel::platform::display {
class Quad;
}

namespace vindel::view::renderers {

class QuestionReviewPickerItemRenderer : public brevio::core::BrevioControl, public platform::controls::ListItemRenderer {
public:
    static constexpr const char* LABEL = "korvel.vindel.view.renderers.QuestionReviewPickerItemRenderer.Label";
    static constexpr std::uint32_t HIGHLIGHT_COLOR = 0xCCFFCC;

    QuestionReviewPickerItemRenderer();

    const std::any& data() const override { return data_; }
    void setData(std::any data) override;
    std::size_t index() const override { return index_; }
    void setIndex(std::size_t index) override { index_ = index; }
    platform::controls::List* owner() const override { return owner_; }
    void setOwner(platform::controls::List* owner) override { owner_ = owner; }
    bool isItemSelected() const override { return selected_; }
    void setItemSelected(bool selected) override;

    platform::controls::Label* lblName() const { return label_; }
    platform::display::Quad* highlight() const { return highlight_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void touched(platform::events::Event& e);

    std::any data_;
    std::size_t index_ = 0;
    platform::controls::List* owner_ = nullptr;
    bool selected_ = false;
    platform::controls::Label* label_ = nullptr;
    platform::display::Quad* highlight_ = nullptr;
    platform::events::Subscription touchSub_;
};

}  // namespace vindel::view::renderers
