/*
 * Builds the endpoint list screen and passes user actions to handlers held as public members. The
 * two buttons answer their own triggers, while select and remove events are caught on the list
 * with the endpoint as payload. New endpoints come in through setProvider(), which only marks the
 * data invalid; the next draw() rebuilds the rows, then sizes and places the parts.
 * SCROLLPOS_HELPER links both paths: a selection stores the scroll position there and the next
 * rebuild uses it up. initialize() has to run before draw(), because sizing and placing use the
 * children without null checks.
 */
#include "app/view/popups/advancesettings/ScreenConnection.h"

#include <cmath>

#include "app/base/EventPayload.h"
#include "app/view/popups/advancesettings/ConnectionPopupItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"

namespace vindel::view::popups::advancesettings {

using namespace platform::controls;

ScreenConnection::ScreenConnection() = default;
ScreenConnection::~ScreenConnection() = default;

// A list that compares equal is dropped here, so it causes no rebuild and leaves a stored scroll
// position waiting.
void ScreenConnection::setProvider(EndpointList list) {
    if (list == provider_) return;
    provider_ = std::move(list);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ScreenConnection::initialize() {
    auto button = [this](const char* name) -> Button& {
        auto b = std::make_unique<Button>();
        b->addStyleName(name);
        return addChild(std::move(b));
    };
    refreshBtn_ = &button(NAME_REFRESH_BUTTON);
    subs_.push_back(refreshBtn_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) {
        if (refreshHandler) refreshHandler();
    }));
    auto header = std::make_unique<Label>();
    header->addStyleName(NAME_IP_HEADER_LABEL);
    // The hint is wider than the field: it wraps above the field rather than run under the add button.
    header->setWordWrap(true);
    ipHeader_ = &addChild(std::move(header));
    auto input = std::make_unique<TextInput>();
    input->addStyleName(NAME_IP_TEXTINPUT);
    input->setRestrict(IP_RESTRICT);
    input->setMaxChars(IP_MAX_CHARS);
    ipInput_ = &addChild(std::move(input));
    addBtn_ = &button(NAME_ADD_SERVER_BUTTON);
    subs_.push_back(addBtn_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { onAddTriggered(); }));
    auto list = std::make_unique<List>();
    list->addStyleName(NAME_SERVER_LIST);
    list_ = &addChild(std::move(list));
    subs_.push_back(list_->on(ConnectionPopupItemRenderer::EVENT_SELECT_SERVER, [this](platform::events::Event& e) {
        // Stored before the handler runs, because the handler may bring in a new list, and its
        // rebuild needs the position at the moment of the tap.
        SCROLLPOS_HELPER = list_->verticalScrollPosition();
        if (const auto* p = mediator::payloadAs<vo::ConnectionEndpointPtr>(e.data); p && selectionHandler) selectionHandler(*p);
    }));
    subs_.push_back(list_->on(ConnectionPopupItemRenderer::EVENT_REMOVE_SERVER, [this](platform::events::Event& e) {
        if (const auto* p = mediator::payloadAs<vo::ConnectionEndpointPtr>(e.data); p && removeHandler) removeHandler(*p);
    }));
    if (separator) {
        // Ownership moves to the screen's children: the public separator is null from here on and
        // separator_ is the pointer to use. If the theme gave none, separator_ stays null and
        // sizing and placing skip it.
        separator_ = &addChild(std::move(separator));
        separator_->setTouchable(false);
    }
}

void ScreenConnection::onAddTriggered() {
    const std::string text = ipInput_->text();
    // The field's filter is the only check: a wrong address fails when it is connected to.
    if (text.empty() || !insertionHandler) return;
    // Cleared before the handler is called, so the handler meets an empty field; text is a copy
    // and survives the clearing.
    ipInput_->setText("");
    insertionHandler(text);
}

void ScreenConnection::draw() {
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    if (dataInvalid) commitData();
    if (sizeInvalid) resize();
    if (dataInvalid || sizeInvalid) layout();
}

// Every row is made anew from its item: the list is emptied and validated before the new data.
// Each rebuild keeps the scroll position (a connect rebuilds once at the tap and again at the
// check's answer), so the row just tried stays in view in a long list.
void ScreenConnection::commitData() {
    if (!list_ || !provider_) return;
    // Read before the list is emptied, since emptying can move the position. With 120 stored the
    // list returns to 120; with 0 stored and the list standing at 80, it returns to 80.
    const double keep = SCROLLPOS_HELPER > 0 ? SCROLLPOS_HELPER : list_->verticalScrollPosition();
    SCROLLPOS_HELPER = 0;
    list_->setDataProvider(std::make_shared<ListCollection>());
    list_->validate();
    list_->setDataProvider(std::make_shared<ListCollection>(std::make_shared<Array>(provider_->begin(), provider_->end())));
    if (keep > 0) {
        list_->validate();
        list_->setVerticalScrollPosition(keep);
    }
}

void ScreenConnection::resize() {
    const double W = actualWidth(), H = actualHeight();
    ipInput_->setSize(IP_FIELD_WIDTH, IP_FIELD_HEIGHT);
    // Set before layout() validates the label: the cap decides where the hint wraps, and so the
    // height that layout() stacks above the field.
    ipHeader_->setMaxWidth(IP_FIELD_WIDTH);
    if (separator_) separator_->setWidth(W - 10);
    list_->setSize(W, H - headerHeight - paddingBottom);
}

void ScreenConnection::layout() {
    const double W = actualWidth();
    for (Control* c : std::initializer_list<Control*>{refreshBtn_, ipHeader_, ipInput_, addBtn_}) c->validate();
    refreshBtn_->setPosition(paddingLeft, paddingTop);
    addBtn_->setPosition(W - paddingRight - addBtn_->width(), 30);
    // Centres header and field as one block in the header area. With headerHeight 120, a header 20
    // high and a field 34 high, fieldY is 60 - 27 + 20 = 53; the header starts at 33 and the block
    // ends at 87.
    const double fieldY =
        std::round(headerHeight / 2 - (ipHeader_->height() + ipInput_->height()) / 2 + ipHeader_->height());
    // The row is placed from right to left: the field needs the add button's position, and the
    // header needs the field's.
    ipInput_->setPosition(addBtn_->x() - gap - ipInput_->width(), fieldY);
    ipHeader_->setPosition(ipInput_->x(), fieldY - ipHeader_->height());
    const double y0 = addBtn_->y() + addBtn_->height() + gap;
    if (separator_) separator_->setPosition(5, y0);
    list_->setPosition(0, y0);
}

}  // namespace vindel::view::popups::advancesettings
