#pragma once
// The review bar of test builds: a picker of the module's question identifiers, then reload,
// previous and next buttons, left to right. The host drives it; the bar only keeps the buttons'
// enabled states in step with `index`.

#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/ListCollection.h"

namespace vindel::platform::controls {
class Button;
}
namespace vindel::view::panels::components {
class QuestionReviewPickerList;
}

namespace vindel::view::panels {

class QuestionReviewPanel : public brevio::core::BrevioControl {
public:
    static constexpr const char* LIST = "br.com.korvel.vindel.view.panels.List";
    static constexpr const char* BUTTON = "br.com.korvel.vindel.view.panels.Button";
    static constexpr double BUTTON_WIDTH_SHARE = 0.15;  // of the bar's width, each button

    QuestionReviewPanel();
    ~QuestionReviewPanel() override;

    // Reaches the picker at the next data refresh.
    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data) { data_ = std::move(data); }
    int index() const { return index_; }
    void setIndex(int i);

    components::QuestionReviewPickerList* list = nullptr;
    platform::controls::Button* btnLoad = nullptr;
    platform::controls::Button* btnPrevious = nullptr;
    platform::controls::Button* btnNext = nullptr;

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void updateButtons();

    std::shared_ptr<platform::controls::ListCollection> data_;
    int index_ = 0;
};

}  // namespace vindel::view::panels
