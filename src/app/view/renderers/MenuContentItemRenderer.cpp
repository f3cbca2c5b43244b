/*
 * Shows one content record as a card whose taps are caught by a transparent button lying beneath
 * untouchable visuals. commitData reads the type, the blocked flag and the title, then has
 * refreshSkin swap the icon; resizeContent and layoutContent fit and place the parts. The blocked
 * flag kept by commitData also decides whether onTriggered sends its event.
 */
#include "app/view/renderers/MenuContentItemRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/error/VDLError.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/TapOrigin.h"
#include "app/model/Model.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Quad.h"
#include "platform/runtime/StackTrace.h"

namespace vindel::view::renderers {

using business::service::vo::navigation::ConteudoVO;
using platform::display::DisplayObject;

namespace {
constexpr double kMaxCardHeight = 204;  // the contents list's height

// Data of the wrong kind: reaches the presenter as an unexpected error with its number.
class CardTypeError : public std::invalid_argument, public platform::runtime::TracedError {
public:
    explicit CardTypeError(const std::string& message) : std::invalid_argument(message) {}
    int errorId() const override { return MenuContentItemRenderer::TYPE_ERROR_ID; }
    const std::string& stackTrace() const override { return trace_; }

private:
    std::string trace_;
};
}  // namespace

MenuContentItemRenderer::MenuContentItemRenderer() = default;
MenuContentItemRenderer::~MenuContentItemRenderer() = default;

const ConteudoVO* MenuContentItemRenderer::content() const {
    return item().get();
}

// The hit button goes in first and so lies at the bottom; everything above it is untouchable,
// which lets a tap fall through to it. The skin's background and iconBg are moved into the card
// here, so they must be set before this runs.
void MenuContentItemRenderer::initialize() {
    auto hit = std::make_unique<platform::controls::Button>();
    hit->useHandCursor = true;
    hit->setDefaultSkin(std::make_unique<platform::display::Quad>(1, 1, 0xFFFFFF));
    hit->setAlpha(0);
    hit_ = &addChild(std::move(hit));
    tapSub_ = hit_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) { onTriggered(); });
    if (background) background_ = &addChild(std::move(background));
    if (iconBg) iconBg_ = &addChild(std::move(iconBg));
    auto label = std::make_unique<platform::controls::Label>();
    label->addStyleName(LABEL_NAME);
    label->setWordWrap(true);
    label->setTouchable(false);
    description_ = &addChild(std::move(label));
    if (iconBg_) iconBg_->setTouchable(false);
    if (background_) background_->setTouchable(false);
}

void MenuContentItemRenderer::commitData() {
    // No data leaves the card as it was. Data that yields no record throws outside the try block,
    // so that error goes to the caller and not to reportCommitFailure.
    if (!_data.has_value()) return;
    const ConteudoVO* c = content();
    if (!c) throw CardTypeError("[MenuContentItemRenderer.commitData] - data deve ser do tipo 'ConteudoVO'!");
    try {
        iconType_ = c->IdTipoConteudo();
        // Either of the record's two flags is enough to block the card.
        blocked_ = c->Bloqueado() || c->Blocked;
        description_->setText(business::service::vo::textOf(c->MediaName));
        refreshSkin();
    } catch (const vindel::control::error::VDLError&) {
        // A VDLError travels on unchanged; any other standard exception ends here as a report.
        throw;
    } catch (const std::exception& e) {
        reportCommitFailure(e);
    }
}

// Without a selector just the background is updated. Otherwise the old icon is detached and handed
// over to the selector, and a null answer leaves the card without an icon.
void MenuContentItemRenderer::refreshSkin() {
    if (background_) background_->setVisible(!blocked_);
    if (!iconTypeSelector) return;
    std::unique_ptr<DisplayObject> old;
    if (icon_) old = removeChild(*icon_);
    auto made = iconTypeSelector->updateValue(*this, std::to_string(iconType_), std::move(old));
    icon_ = nullptr;
    if (made) {
        made->setTouchable(false);
        // Counted after the old icon is out. With button 0, background 1 and backing 2, the icon
        // goes in at 3 and the title moves up to 4; without a backing it goes on top.
        const std::size_t at = iconBg_ ? static_cast<std::size_t>(childIndex(*iconBg_)) + 1 : numChildren();
        icon_ = &addChildAt(std::move(made), at);
    }
}

// Caps the size before anything is measured from it: the height at 204 or maxHeight, whichever is
// less, the width at maxWidth.
void MenuContentItemRenderer::resizeContent() {
    const double maxHeight = std::min(kMaxCardHeight, this->maxHeight());
    if (actualHeight() > maxHeight) setHeight(maxHeight);
    if (actualWidth() > maxWidth()) setWidth(maxWidth());  // the list's first measure uses its own width
    const double w = actualWidth(), h = actualHeight();
    if (background_) {
        background_->setWidth(w);
        background_->setHeight(h);
    }
    const double iconBgWidth = iconBg_ ? iconBg_->width() : 0;
    // The 10 is the gap between backing and title. With a width of 400, side paddings of 10 and a
    // backing of 60, the title gets 310 and runs from 80 to 390, the right padding's edge.
    const double textWidth = w - paddingLeft() - paddingRight() - iconBgWidth - 10;
    description_->setWidth(textWidth);
    description_->setMaxWidth(textWidth);
    const double limitY = h - paddingTop() - 2 * paddingBottom() - topBarSize - gapIcon;
    // limitY is captured by value, as the callback may run after this method has returned. Text
    // renderers of another class are left as they are.
    description_->setTextRendererProperties([limitY](platform::display::BitmapTextRenderer& r) {
        if (auto* cut = dynamic_cast<brevio::controls::text::DropShadowMultiColorTextRenderer*>(&r)) cut->limitY = limitY;
    });
    hit_->setSize(w, h);
}

void MenuContentItemRenderer::layoutContent() {
    const double h = actualHeight();
    if (background_) background_->setPosition(0, 0);
    double textX = paddingLeft() + 10;
    if (iconBg_) {
        iconBg_->setPosition(paddingLeft(), (h - iconBg_->height()) / 2);
        textX = iconBg_->x() + iconBg_->width() + 10;
        if (icon_) icon_->setPosition(iconBg_->x() + (iconBg_->width() - icon_->width()) / 2,
                                      iconBg_->y() + (iconBg_->height() - icon_->height()) / 2);
    }
    // The height of the wrapped title is known after validation, and the centring depends on it.
    description_->validate();
    description_->setPosition(textX, (h - description_->actualHeight()) / 2);
    hit_->setPosition(0, 0);
    hit_->setAlpha(0);
}

// Blocked cards and cards without a record stay silent. The card's own dispatcher comes before the
// shared one; with neither, the tap is dropped.
void MenuContentItemRenderer::onTriggered() {
    const ConteudoVO* c = content();
    if (!c || blocked_) return;
    auto* bus = dispatcher ? dispatcher : model::Model::DISPATCHER;
    if (!bus) return;
    control::event::MenuEvent selected(control::event::MenuEvent::CONTENTSELECTED, false, item());
    selected.extra = control::event::TapOrigin::of(*hit_);
    bus->dispatchEvent(selected);
}

void MenuContentItemRenderer::dispose() {
    // Released before the base class tears the card down, because the handler captures this card.
    tapSub_ = {};
    AbstractMenuItemRenderer::dispose();
    iconTypeSelector.reset();
}

}  // namespace vindel::view::renderers
