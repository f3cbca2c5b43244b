#pragma once
// One practice card of the practices carousel: a box with the practice's name, its date below and a
// check mark when done. Only the selected card (the carousel's current page) is at full size and
// opacity, and only a tap that ends on it raises OPEN_PRACTICE_EVENT (bubbling, data the practice).
// Cards are reused as the carousel scrolls, so a card redraws everything from each new item.

#include <memory>
#include <optional>
#include <string>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "platform/display/BitmapTextFormat.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {
class Label;
}
namespace vindel::platform::display {
class Image;
class Scale9Image;
}  // namespace vindel::platform::display

namespace vindel::business::service::vo::apps::academy {
struct PracticeVO;
}

namespace vindel::view::renderers {

class AppAcademyListItemRenderer
    : public brevio::controls::RecordItemRenderer<std::shared_ptr<business::service::vo::apps::academy::PracticeVO>> {
public:
    static inline const std::string LABEL_NAME_NAME = "br.com.korvel.vindel.view.renderers.AppAcademyListItemRenderer.LABEL_NAME_NAME";
    static inline const std::string LABEL_DATE_NAME = "br.com.korvel.vindel.view.renderers.AppAcademyListItemRenderer.LABEL_DATE_NAME";

    AppAcademyListItemRenderer();
    ~AppAcademyListItemRenderer() override;

    void setOwner(platform::controls::List* owner) override;
    void setItemSelected(bool selected) override;

    // ---- Set by the skin --------------------------------------------------------------------
    double scaleFactor = 0.8;  // content scale of a card that is not selected
    std::unique_ptr<platform::display::Scale9Image> bg;
    std::unique_ptr<platform::display::Image> icon;

    // ---- Read back --------------------------------------------------------------------------
    platform::display::DisplayObjectContainer* container() const { return container_; }
    platform::controls::Label* nameLabel() const { return name_; }
    platform::controls::Label* dateLabel() const { return date_; }
    platform::display::DisplayObject* checkIcon() const { return icon_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void onTouch(platform::events::Event& e);

    platform::display::DisplayObjectContainer* container_ = nullptr;
    platform::display::Scale9Image* bg_ = nullptr;
    platform::display::DisplayObject* icon_ = nullptr;
    platform::controls::Label* name_ = nullptr;
    platform::controls::Label* date_ = nullptr;
    std::optional<platform::display::BitmapTextFormat> nameFormat_;  // the skin's, before fitting
    platform::events::Subscription touchSub_;
};

}  // namespace vindel::view::renderers
