/*
 * Shows whether a server is in use and lets the user change two linked settings or leave for other
 * screens through button events. Settings and server list arrive separately, but both setters mark
 * the same data flag, because the choice of the state label depends on the two together. The next
 * draw() then brings check boxes, labels and images up to date in commitData() before layout()
 * measures and places them. Touching a check box takes the opposite path, through
 * onSettingChanged() to the handler. initialize() must come first, as it creates the children that
 * the drawing steps use.
 */
#include "app/view/popups/advancesettings/ScreenSettings.h"

#include <algorithm>
#include <cmath>

#include "app/model/Constants.h"

#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"

namespace vindel::view::popups::advancesettings {

using namespace platform::controls;
using platform::display::DisplayObject;

ScreenSettings::ScreenSettings() = default;
ScreenSettings::~ScreenSettings() = default;

void ScreenSettings::setProvider(ConnectionSettingsPtr settings) {
    if (settings == provider_) return;
    provider_ = std::move(settings);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ScreenSettings::setServers(EndpointList servers) {
    if (servers == servers_) return;
    servers_ = std::move(servers);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ScreenSettings::initialize() {
    auto label = [this](const char* name) -> Label& {
        auto l = std::make_unique<Label>();
        l->addStyleName(name);
        return addChild(std::move(l));
    };
    auto button = [this](const char* name, const char* raises) -> Button& {
        auto b = std::make_unique<Button>();
        b->addStyleName(name);
        auto& added = addChild(std::move(b));
        // The callback keeps only the pointer to the event name, so raises must point to text that
        // outlives the screen, as the static constants do.
        subs_.push_back(added.on(ControlEvents::TRIGGERED, [this, raises](platform::events::Event&) {
            dispatchEventWith(raises);
        }));
        return added;
    };
    auto check = [this](const char* name) -> CheckBox& {
        auto c = std::make_unique<CheckBox>();
        c->addStyleName(name);
        auto& added = addChild(std::move(c));
        // The callback holds a reference to the check box itself, so onSettingChanged() can tell
        // by address which of the two was touched. The box must therefore stay a child as long as
        // the subscription is active.
        subs_.push_back(added.on(ControlEvents::CHANGE, [this, &added](platform::events::Event&) { onSettingChanged(added); }));
        return added;
    };

    // The visibility set in this method is the not-connected state: the not-found label and the
    // disconnected image show, the rest of the state parts are hidden. It lasts until settings
    // arrive.
    connectedLabel_ = &label(NAME_CONNECTED_LABEL);
    connectedLabel_->setVisible(false);
    serverNameLabel_ = &label(NAME_SERVER_NAME_LABEL);
    serverNameLabel_->setVisible(false);
    notFoundLabel_ = &label(NAME_NOT_FOUND_LABEL);
    chooseLabel_ = &label(NAME_CHOOSE_SERVER_LABEL);
    chooseLabel_->setVisible(false);
    serverListBtn_ = &button(NAME_SERVER_LIST_BTN, EVENT_SERVER_LIST_BTN_CLICK);
    if (connectedImg) {
        connectedImg_ = &addChild(std::move(connectedImg));
        connectedImg_->setVisible(false);
    }
    if (disconnectedImg) disconnectedImg_ = &addChild(std::move(disconnectedImg));
    stayCheck_ = &check(NAME_STAY_CONNECTED_CHK);
    rememberCheck_ = &check(NAME_REMEMBER_USER_CHK);
    restoreBtn_ = &button(NAME_RESTORE_CONFIG_BTN, EVENT_RESTORE_CONFIG_BTN_CLICK);
    infoBtn_ = &button(NAME_INFO_BTN, EVENT_INFO_BTN_CLICK);
    if (copyrightIcon) copyrightIcon_ = &addChild(std::move(copyrightIcon));
    if (copyrightLbl) {
        copyrightLbl_ = &addChild(std::move(copyrightLbl));
    } else {
        copyrightLbl_ = &label(NAME_COPYRIGHT_LABEL);
    }
}

// After a touch, staying connected implies remembering the user. From both clear, ticking the
// first box gives true and true; clearing the second then gives false and false. Clearing the
// first or ticking the second changes nothing else. Without the silent setting, the coupled box
// would raise its own change and call the handler a second time.
void ScreenSettings::onSettingChanged(CheckBox& source) {
    if (&source == stayCheck_ && stayCheck_->isSelected())
        rememberCheck_->setSelected(true, ToggleButton::Notify::No);
    else if (&source == rememberCheck_ && !rememberCheck_->isSelected())
        stayCheck_->setSelected(false, ToggleButton::Notify::No);
    if (settingChangedHandler) settingChangedHandler(stayCheck_->isSelected(), rememberCheck_->isSelected());
}

void ScreenSettings::draw() {
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    if (dataInvalid) commitData();
    if (dataInvalid || sizeInvalid) layout();
}

void ScreenSettings::commitData() {
    if (!provider_) return;  // keeps its first state: not connected, both clear
    // Silent, so that loading the settings does not come back through onSettingChanged() as if the
    // user had touched a box. The flags are taken as they are; the coupling is applied only on a
    // touch.
    stayCheck_->setSelected(provider_->stayConnected, ToggleButton::Notify::No);
    rememberCheck_->setSelected(provider_->rememberUser, ToggleButton::Notify::No);
    // A missing name and an empty one both count as not connected. The name label then keeps its
    // old text, but hidden.
    const bool connected = provider_->serverName && !provider_->serverName->empty();
    if (connected) serverNameLabel_->setText(*provider_->serverName);
    connectedLabel_->setVisible(connected);
    serverNameLabel_->setVisible(connected);
    // Why no server is in use, when the pupil cannot simply pick one of the list: another copy holds
    // the discovery port, or a server could not show who it is (choosing it again would fail the
    // same way). A failed entry was tried already; any other one can still be chosen.
    const bool portInUse = provider_->discoveryPortInUse;
    // Read only while the data is committed: a change of this flag alone shows up no sooner than
    // the next new settings or server list.
    const bool unverified = model::Constants::SERVER_IDENTITY_UNVERIFIED;
    const auto listed = itemsOf(servers_);
    // One entry that has not failed is enough, so three entries with two failed still offer a
    // choice. An empty list offers none.
    const bool offered = !portInUse && !unverified &&
                         std::any_of(listed.begin(), listed.end(), [](const auto& e) { return !e->failed; });
    // Exactly one state shows: the connection labels, the not-found label or the choose label.
    notFoundLabel_->setVisible(!connected && !offered);
    chooseLabel_->setVisible(!connected && offered);
    // The port cause wins over the unverified one, and both over the plain text. The text is set
    // even while the label is hidden.
    if (const auto& why = portInUse ? portInUseText : unverified ? unverifiedText : notFoundText; !why.empty())
        notFoundLabel_->setText(why);
    if (connectedImg_) connectedImg_->setVisible(connected);
    if (disconnectedImg_) disconnectedImg_->setVisible(!connected);
}

void ScreenSettings::layout() {
    const double W = actualWidth(), H = actualHeight();
    auto measure = [](DisplayObject& o) {
        if (auto* c = dynamic_cast<Control*>(&o)) c->validate();
    };
    // The sizes read below are settled only after validation. Hidden labels are included, because
    // the connection labels reserve their height even when they are not shown.
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{connectedLabel_, serverNameLabel_, notFoundLabel_, chooseLabel_,
                                                                  serverListBtn_, stayCheck_, rememberCheck_, restoreBtn_,
                                                                  infoBtn_, copyrightLbl_})
        measure(*o);

    double y = paddingTop;
    connectedLabel_->setPosition(std::round((W - connectedLabel_->width()) / 2), y);
    y += connectedLabel_->height();
    serverNameLabel_->setPosition(std::round((W - serverNameLabel_->width()) / 2), y);
    // Both state labels are centred on the block of the two connection labels, so nothing below
    // moves when the state changes. With paddingTop 20, block lines of 30 and 24 and a state label
    // 20 high, the label lies at 20 + (74 - 20 - 20) / 2 = 37.
    for (Label* state : {notFoundLabel_, chooseLabel_})
        state->setPosition(std::round((W - state->width()) / 2),
                           std::round(paddingTop + (y + serverNameLabel_->height() - paddingTop - state->height()) / 2));
    y += serverNameLabel_->height() + gap;
    if (connectedImg_ && disconnectedImg_) {
        // Scaled before the width is read for centring.
        connectedImg_->setScale(1.2);
        connectedImg_->setPosition(std::round((W - connectedImg_->width()) / 2), y);
        // The leftmost 12 units are left out of the centring: an image 92 wide in a screen 400
        // wide starts at 148, so its remaining 80 units run from 160 to 240, around the middle.
        disconnectedImg_->setPosition(std::round(W / 2 - (disconnectedImg_->width() - 12) / 2 - 12), y - gap);
        // The disconnected image's height counts whichever image is visible, which keeps the
        // server-list button in place.
        y += disconnectedImg_->height();
    }
    serverListBtn_->setPosition(std::round((W - serverListBtn_->width()) / 2), y);
    y += serverListBtn_->height();

    restoreBtn_->setPosition(W - 4 * paddingRight - restoreBtn_->width(), H - 110);
    // A restore button reaching left under the checks' labels takes the room below them: the
    // checks are then centred above it instead.
    const double checksRight = paddingLeft + gap + std::max(stayCheck_->width(), rememberCheck_->width());
    // With paddingLeft 10, gap 10 and a widest check of 200, checksRight is 220. A restore button
    // at 225 is closer than one gap, so the checks may only use the room above it; at 230 they
    // have the full height.
    const double bottom = restoreBtn_->x() < checksRight + gap ? restoreBtn_->y() : H;
    const double free = std::floor(bottom - y - gap);
    // Centres the two checks in the free room. With y 300, bottom 490 and gap 10, free is 180;
    // checks 30 high then lie at 360 and, half a gap lower, at 395.
    stayCheck_->setPosition(paddingLeft + gap, std::round(y + free / 2 - (stayCheck_->height() + rememberCheck_->height()) / 2));
    rememberCheck_->setPosition(paddingLeft + gap, stayCheck_->y() + stayCheck_->height() + gap / 2);

    infoBtn_->setPosition(W - 4 * paddingRight - infoBtn_->width(), H - infoBtn_->height() - gap);

    const double labelY = H - copyrightLbl_->height() - gap;
    if (copyrightIcon_) {
        // Icon and notice are centred as one piece with 2 units between them: widths 16 and 180 in
        // a screen 400 wide give x 101 and put the label at 119.
        const double pair = copyrightIcon_->width() + 2 + copyrightLbl_->width();
        const double x = std::round((W - pair) / 2);
        copyrightIcon_->setPosition(x, labelY + (copyrightLbl_->height() - copyrightIcon_->height()) / 2);
        copyrightLbl_->setPosition(x + copyrightIcon_->width() + 2, labelY);
    } else {
        copyrightLbl_->setPosition(std::round((W - copyrightLbl_->width()) / 2), labelY);
    }
}

}  // namespace vindel::view::popups::advancesettings
