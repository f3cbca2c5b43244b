/*
 * Builds the picker and three buttons once, then fills and arranges them in draw(). The index
 * comes from outside through setIndex(), and updateButtons() turns it into enabled states, both
 * there and on a data pass, since the last position depends on the list.
 */
#include "app/view/panels/QuestionReviewPanel.h"

#include "app/view/panels/components/QuestionReviewPickerList.h"
#include "platform/controls/Button.h"

namespace vindel::view::panels {

using components::QuestionReviewPickerList;
using platform::controls::Button;

QuestionReviewPanel::QuestionReviewPanel() = default;
QuestionReviewPanel::~QuestionReviewPanel() = default;

void QuestionReviewPanel::setIndex(int i) {
    index_ = i;
    updateButtons();
}

void QuestionReviewPanel::updateButtons() {
    if (btnPrevious) btnPrevious->setEnabled(index_ != 0);
    if (btnNext) {
        // The length is taken from the picker, not from data_, so a newly set collection counts
        // only after draw() has handed it over. Without one, Next stays enabled.
        const auto& questions = list ? list->dataProvider() : nullptr;
        const bool last = questions && index_ == static_cast<int>(questions->length()) - 1;
        btnNext->setEnabled(!last);
    }
}

void QuestionReviewPanel::initialize() {
    auto picker = std::make_unique<QuestionReviewPickerList>();
    picker->addStyleName(LIST);
    list = &addChild(std::move(picker));
    auto button = [this] {
        auto b = std::make_unique<Button>();
        b->addStyleName(BUTTON);
        return &addChild(std::move(b));
    };
    btnLoad = button();
    btnPrevious = button();
    btnNext = button();
}

void QuestionReviewPanel::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    if (data) {
        btnPrevious->setLabel("Anterior");
        btnNext->setLabel("Próximo");
        btnLoad->setLabel("Recarregar");
        list->setDataProvider(data_);
        updateButtons();
    }
    if (!data && !isInvalid(INVALIDATION_FLAG_SIZE)) return;
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    for (auto* b : {btnPrevious, btnNext, btnLoad}) b->validate();
    // Three buttons at 15% leave the picker 55%: a bar 800 wide gives 120 to each button and 440
    // to the picker.
    const double bw = w * BUTTON_WIDTH_SHARE;
    for (auto* b : {btnPrevious, btnNext, btnLoad}) {
        b->setWidth(bw);
        // The height read below must be the one at the new width.
        b->validate();
    }
    const double h = btnNext->actualHeight();
    setSizeInternal(w, needsHeight() ? h : explicitHeight(), Invalidate::No);
    list->setSize(w - 3 * bw, actualHeight());
    list->validate();
    list->setPosition(0, 0);
    double x = list->actualWidth();
    for (auto* b : {btnLoad, btnPrevious, btnNext}) {
        b->setPosition(x, 0);
        x += b->actualWidth();
    }
}

void QuestionReviewPanel::dispose() {
    BrevioControl::dispose();
    // The children belong to the display tree, so these are borrowed pointers; once cleared, they
    // make a late setIndex() skip the buttons.
    list = nullptr;
    btnLoad = btnPrevious = btnNext = nullptr;
}

}  // namespace vindel::view::panels
