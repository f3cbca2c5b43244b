#pragma once
// The popup boxes a host opened, newest last, which its back key closes one by one. A box that
// closes itself (its own close button) takes itself off while it is on top; one that is gone
// already counts for nothing. The host owns it; a popup holds it weakly.

#include <cstddef>
#include <vector>

#include "platform/events/WeakRef.h"

namespace vindel::view::popups {

class PopupBox;

class PopupBoxStack : public platform::events::Weakable {
public:
    void push(platform::events::WeakRef<PopupBox> box) { boxes_.push_back(std::move(box)); }
    // The newest entry, taken off (a gone box answers null).
    platform::events::WeakRef<PopupBox> pop() {
        if (boxes_.empty()) return {};
        auto top = boxes_.back();
        boxes_.pop_back();
        return top;
    }
    void popIfTop(const PopupBox* box) {
        if (!boxes_.empty() && boxes_.back().get() == box) boxes_.pop_back();
    }
    platform::events::WeakRef<PopupBox> top() const { return boxes_.empty() ? platform::events::WeakRef<PopupBox>() : boxes_.back(); }
    bool empty() const { return boxes_.empty(); }
    std::size_t size() const { return boxes_.size(); }

private:
    std::vector<platform::events::WeakRef<PopupBox>> boxes_;
};

}  // namespace vindel::view::popups
