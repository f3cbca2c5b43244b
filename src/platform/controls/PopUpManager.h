#pragma once
// Popups of one stage, in a popup layer kept above everything else on the stage. A modal popup
// gets an overlay right below it that covers the stage and takes every touch, so nothing under
// it can be pressed. Centred popups are placed in the middle of the stage (again when the stage
// resizes and when centerPopUp() is called).

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::display {
class Stage;
}

namespace vindel::platform::controls {

// Whether a popup takes every touch of the stage (an overlay under it), and whether it is kept in
// the middle of the stage or stays where its owner placed it.
enum class Modal { No, Yes };
enum class Centered { No, Yes };

class PopUpManager {
public:
    using OverlayFactory = std::function<std::unique_ptr<display::DisplayObject>()>;

    explicit PopUpManager(display::Stage& stage);
    ~PopUpManager();
    static PopUpManager& forStage(display::Stage& stage);

    template <typename T>
    T& addPopUp(std::unique_ptr<T> popUp, Modal modal = Modal::Yes, Centered centered = Centered::Yes) {
        T& ref = *popUp;
        add(std::move(popUp), modal, centered);
        return ref;
    }
    // Ownership comes back (nullptr with Dispose::Yes or when it is not a popup).
    std::unique_ptr<display::DisplayObject> removePopUp(display::DisplayObject& popUp,
                                                        display::Dispose dispose = display::Dispose::No);
    bool isPopUp(const display::DisplayObject* object) const;
    bool isTopLevelPopUp(const display::DisplayObject* object) const;
    void centerPopUp(display::DisplayObject& popUp);
    std::size_t popUpCount() const { return popUps_.size(); }
    // The newest modal popup still shown (what a person sees on top); nullptr when none.
    display::DisplayObject* topModalPopUp() const;
    // The newest popup still shown that is modal or for which alsoNonModal holds (a non-modal popup
    // that a person takes for the one on top, as a callout); nullptr when none.
    display::DisplayObject* topPopUp(const std::function<bool(const display::DisplayObject&)>& alsoNonModal) const;

    void setOverlayFactory(OverlayFactory factory) { overlayFactory_ = std::move(factory); }
    display::DisplayObjectContainer& layer() { return *layer_; }

private:
    struct Entry {
        events::WeakRef<display::DisplayObject> popUp;
        events::WeakRef<display::DisplayObject> overlay;
        bool centered;
    };
    void add(std::unique_ptr<display::DisplayObject> popUp, Modal modal, Centered centered);
    void keepLayerOnTop();

    display::Stage& stage_;
    display::DisplayObjectContainer* layer_ = nullptr;
    std::vector<Entry> popUps_;
    OverlayFactory overlayFactory_;
    events::Subscription addedSub_, resizeSub_;
};

}  // namespace vindel::platform::controls
