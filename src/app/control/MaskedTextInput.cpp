#include "app/control/MaskedTextInput.h"

#include "app/brevio/utils/Information.h"
#include "platform/controls/ControlEvents.h"

namespace vindel::control {

using platform::controls::ControlEvents::CHANGE;
using platform::controls::ControlEvents::FOCUS_OUT;

MaskedTextInput::MaskedTextInput(std::string maskText) : mask(std::move(maskText)) {
    addEventListener(CHANGE, [this](platform::events::Event&) { remask(Cause::Change); });
    addEventListener(FOCUS_OUT, [this](platform::events::Event&) { remask(Cause::FocusLoss); });
}

std::string MaskedTextInput::textNoMask() const { return text(); }

bool MaskedTextInput::isValidSize() const { return text().size() == mask.size(); }

void MaskedTextInput::remask(Cause cause) {
    if (mask.empty() || escapeMask) return;
    escapeMask = true;
    std::string next = textNoMask();
    if (!brevio::utils::Information::isIOS() || cause == Cause::FocusLoss) {
        // An unchanged text raises no notice; a changed one comes back here while escapeMask holds.
        if (next != text()) setText(std::move(next));
    }
    if (auto* ed = editor()) {
        const std::size_t len = ed->length();
        if (ed->selectionEndIndex() + 1 >= len) ed->selectRange(len, len);
    }
    escapeMask = false;
}

}  // namespace vindel::control
