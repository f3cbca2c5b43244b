/*
 * Builds the header, the close button and a navigator with three screens, and passes the opener's
 * data to the screen that is showing. The setters and the screen changes mark the data as invalid,
 * and the next draw() hands it over through _commitData(), so a screen is filled while it is the
 * active one. navProvider_ follows the navigation: one crumb on the settings screen, more on the
 * others. close() and dispose() both end in runCloseHandler(), whose flag keeps the handler from
 * running twice.
 */
#include "app/view/popups/advancesettings/SettingsPopup.h"

#include <cassert>

#include "app/view/panels/NavigationButtons.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/ScreenConnection.h"
#include "app/view/popups/advancesettings/ScreenServiceVersion.h"
#include "app/view/popups/advancesettings/ScreenSettings.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Stage.h"

namespace vindel::view::popups::advancesettings {

using namespace platform::controls;
using platform::display::DisplayObject;

SettingsPopup::SettingsPopup() = default;
SettingsPopup::~SettingsPopup() = default;

// The background waits here until initialize() adds it as the first of the parts created there,
// behind the others. One set later stays pending and is not shown.
void SettingsPopup::setBackground(std::unique_ptr<DisplayObject> background) { pendingBackground_ = std::move(background); }

void SettingsPopup::setProvider(EndpointList list) {
    if (list == provider_) return;
    provider_ = std::move(list);
    invalidate(INVALIDATION_FLAG_DATA);
}

void SettingsPopup::setSettings(ConnectionSettingsPtr settings) {
    if (settings == settings_) return;
    settings_ = std::move(settings);
    invalidate(INVALIDATION_FLAG_DATA);
}

void SettingsPopup::setServerVersions(VersionList list) {
    if (list == serverVersions_) return;
    serverVersions_ = std::move(list);
    invalidate(INVALIDATION_FLAG_DATA);
}

void SettingsPopup::initialize() {
    AbstractPopup::initialize();
    if (pendingBackground_) {
        background_ = &addChild(std::move(pendingBackground_));
        background_->setTouchable(false);
    }
    auto bar = std::make_unique<panels::NavigationButtons>();
    bar->addStyleName(NAV_BAR_SETTINGS);
    navBar_ = &addChild(std::move(bar));

    auto close = std::make_unique<Button>();
    close->addStyleName(BTN_CLOSE);
    closeButton_ = &addChild(std::move(close));
    subs_.push_back(closeButton_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { this->close(); }));

    navigator_ = &addChild(std::make_unique<SettingsScreenNavigator>());
    // One set of event calls is shared by the three screens: the helper below copies it for each
    // screen and adds that screen's factory.
    ScreenNavigatorItem events;
    events.calls[ScreenSettings::EVENT_SERVER_LIST_BTN_CLICK] = [this](platform::events::Event&) { onNavigateToServerList(); };
    // Straight to the opener, as it stands at this moment.
    events.calls[ScreenSettings::EVENT_RESTORE_CONFIG_BTN_CLICK] = [handler = restoreConfigHandler](platform::events::Event&) {
        if (handler) handler();
    };
    events.calls[ScreenSettings::EVENT_INFO_BTN_CLICK] = [this](platform::events::Event&) { onInfoBtnClick(); };
    navigator_->setTransition(ScreenNavigator::fade(TRANSITION_SECONDS));
    navigator_->clipContent = true;
    auto screen = [&events](auto make) {
        ScreenNavigatorItem item = events;
        item.factory = make;
        return item;
    };
    navigator_->addScreen(ScreenSettings::ID_SCREEN_SETTINGS, screen([] { return std::make_unique<ScreenSettings>(); }));
    navigator_->addScreen(ScreenConnection::ID_SCREEN_CONNECTION, screen([] { return std::make_unique<ScreenConnection>(); }));
    navigator_->addScreen(ScreenServiceVersion::ID_SCREEN_SERVICE_VERSION,
                          screen([] { return std::make_unique<ScreenServiceVersion>(); }));

    // Needs navBar_, which is created above. titleSettings is copied into the crumb here, so it
    // must be set by now; titleServers is read at each screen change instead.
    setCrumbs({{titleSettings, [this] { _backToScreenSettings(); }}});
    navigator_->showScreen(ScreenSettings::ID_SCREEN_SETTINGS);
}

void SettingsPopup::setCrumbs(std::vector<ButtonGroupItem> crumbs) {
    navProvider_ = std::move(crumbs);
    navBar_->setDataProvider(navProvider_);
}

void SettingsPopup::showWithCrumb(const std::string& screenId) {
    // A request during a fade is dropped, not queued. The second test keeps a repeated request
    // from adding another crumb for the same screen.
    if (navigator_->transitionIsActive() || navigator_->activeScreenID() == screenId) return;
    navigator_->showScreen(screenId);
    auto crumbs = navProvider_;
    // The new crumb has no callback, so the first crumb is the one that leads back.
    crumbs.push_back({titleServers, {}});
    setCrumbs(std::move(crumbs));
    // The new screen has none of the opener's data yet; this makes the next draw() fill it.
    invalidate(INVALIDATION_FLAG_DATA);
}

void SettingsPopup::onNavigateToServerList() { showWithCrumb(ScreenConnection::ID_SCREEN_CONNECTION); }
void SettingsPopup::onInfoBtnClick() { showWithCrumb(ScreenServiceVersion::ID_SCREEN_SERVICE_VERSION); }

void SettingsPopup::_backToScreenSettings() {
    // A single crumb means the settings screen is already the target, so there is nothing to go
    // back to.
    if (navigator_->transitionIsActive() || navProvider_.size() <= 1) return;
    auto crumbs = navProvider_;
    // Keeps the first crumb with its callback and drops the rest, however many there are.
    crumbs.resize(1);
    setCrumbs(std::move(crumbs));
    navigator_->showScreen(ScreenSettings::ID_SCREEN_SETTINGS);
    invalidate(INVALIDATION_FLAG_DATA);
}

void SettingsPopup::draw() {
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    // Data goes first, then sizes, then positions: _layoutContent() reads the width that
    // _resizeContent() may have raised to the minimum.
    if (isInvalid(INVALIDATION_FLAG_DATA)) _commitData();
    if (sizeInvalid) _resizeContent();
    if (sizeInvalid || isInvalid(INVALIDATION_FLAG_LAYOUT)) _layoutContent();
}

void SettingsPopup::_commitData() {
    // Handlers are copied into the screen here. Assigning one on the popup marks nothing, so a
    // later change reaches the screen with the next data pass.
    DisplayObject* active = navigator_->activeScreen();
    if (auto* s = dynamic_cast<ScreenSettings*>(active)) {
        s->setProvider(settings_);
        s->setServers(provider_);
        s->settingChangedHandler = settingChangedHandler;
    } else if (auto* c = dynamic_cast<ScreenConnection*>(active)) {
        c->selectionHandler = selectionHandler;
        c->insertionHandler = insertionHandler;
        c->removeHandler = removeHandler;
        c->refreshHandler = updateServerListHandler;
        c->setProvider(provider_);
    } else if (auto* v = dynamic_cast<ScreenServiceVersion*>(active)) {
        v->setProvider(serverVersions_);
        v->refreshHandler = updateServiceListHandler;
    }
}

void SettingsPopup::_resizeContent() {
    const double w = std::max(minWidth(), actualWidth()), h = std::max(minHeight(), actualHeight());
    // Stores the enlarged size without marking it invalid again, since this already runs inside
    // draw().
    setSizeInternal(w, h, Invalidate::No);
    if (background_) {
        background_->setWidth(w);
        background_->setHeight(h);
    }
    navBar_->setSize(w, headerHeight);
    closeButton_->validate();
    // The screens get what the header leaves: a height of 600 with a header of 80 gives 520,
    // placed at y = 80 by _layoutContent().
    navigator_->setSize(w, h - headerHeight);
}

void SettingsPopup::_layoutContent() {
    closeButton_->validate();
    // With a width of 800, a right padding of 20, a header of 80 and a button of 40 by 40, the
    // button lands at (740, 20).
    closeButton_->setPosition(actualWidth() - paddingRight() - closeButton_->width(),
                              (headerHeight - closeButton_->height()) / 2);
    navigator_->setPosition(0, headerHeight);
}

void SettingsPopup::close() {
    // A second tap during the delay ends here.
    if (closing_) return;
    closing_ = true;
    setTouchable(false);
    runCloseHandler();
    // The box can disappear before the delay is over, so the delayed call holds it weakly and does
    // not use the popup itself.
    platform::events::WeakRef<PopupBox> box(owner());
    auto* s = stage();
    // Without a stage there is no juggler to wait on, so the box is deactivated at once.
    if (!s) {
        if (auto* b = box.get()) b->deactivate();
        return;
    }
    s->juggler().delayCall([box] {
        if (auto* b = box.get()) b->deactivate();
    }, CLOSE_DELAY_SECONDS);
}

void SettingsPopup::runCloseHandler() {
    // The flag is set before the call, so a handler that disposes this popup does not start itself
    // again.
    if (std::exchange(closeHandled_, true)) return;
    assert(closeHandler && "the opener sets closeHandler");
    auto handler = closeHandler;  // it may drop the opener's last hold on this popup's data
    if (handler) handler();
}

void SettingsPopup::onDeactivateTransitionEnd(platform::events::Event&) { closeBox(); }

// Taken away by someone else (the login mediator at the start of a login): still closed through
// the handler, so the opener saves the flags and can open the popup again.
void SettingsPopup::dispose() {
    // After close() the handler has already run and is skipped. A popup that was never initialised
    // does not call it at all.
    if (!isDisposed() && isInitialized()) runCloseHandler();
    subs_.clear();
    AbstractPopup::dispose();
}

}  // namespace vindel::view::popups::advancesettings
