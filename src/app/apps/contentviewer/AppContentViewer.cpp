#include "app/apps/contentviewer/AppContentViewer.h"

#include <cmath>
#include <cstdio>

#include "app/apps/contentviewer/AppContentViewerEvent.h"
#include "app/apps/contentviewer/panel/AudioPanel.h"
#include "app/apps/contentviewer/panel/AudioPlayerEvent.h"
#include "app/apps/contentviewer/panel/PanelFailure.h"
#include "app/apps/contentviewer/panel/WebPanel.h"
#include "app/error/VDLError.h"
#include "app/base/EventPayload.h"
#include "platform/display/Stage.h"
#include "platform/events/LifeGuard.h"

namespace vindel::apps::contentviewer {

using control::error::VDLError;
using panel::AudioPanel;
using panel::AudioPlayerEvent;
using panel::PanelFailure;
using panel::WebPanel;
namespace pd = platform::display;

namespace {

// Plain decimals, no fraction part when whole.
std::string plainNumber(double v) {
    if (std::floor(v) == v && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

}  // namespace

AppContentViewer::AppContentViewer(platform::runtime::EventLoop* loop) : loop_(loop) {}

AppContentViewer::~AppContentViewer() {
    for (auto& call : readyCalls_) call->cancel();
}

void AppContentViewer::setBackground(std::unique_ptr<pd::DisplayObject> background) {
    if (background_) removeChild(*background_, pd::Dispose::Yes);
    if (background) background->setTouchable(false);
    background_ = background ? &addChildAt(std::move(background), 0) : nullptr;
    invalidate(INVALIDATION_FLAG_SIZE);
}

brevio::core::BrevioControl* AppContentViewer::panel() const {
    if (webPanel_) return webPanel_;
    return audioPanel_;
}

void AppContentViewer::load(const std::string& url) {
    url_ = url;
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppContentViewer::showContent() {
    if (webPanel_) webPanel_->show();
}

void AppContentViewer::deactivate() {
    invalidate(INVALIDATION_FLAG_APP_DEACTIVATE);
    setTouchable(false);
}

// ---- Draw --------------------------------------------------------------------------------------

void AppContentViewer::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool activating = isInvalid(INVALIDATION_FLAG_APP_ACTIVATE) && !all;
    const bool deactivating = isInvalid(INVALIDATION_FLAG_APP_DEACTIVATE) && !all;
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE), state = isInvalid(INVALIDATION_FLAG_STATE);
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), layoutFlag = isInvalid(INVALIDATION_FLAG_LAYOUT);

    if (all) makePanel();
    if (activating) {
        // The panel is active before the host can answer with an address.
        if (webPanel_) webPanel_->activate();
        if (audioPanel_) audioPanel_->activate();
        dispatchEventWith(AppContentViewerEvent::REQUEST_URL_EVENT);
    }
    if (data) handOver();
    auto* p = panel();
    if (size || state || activating || data) {
        if (background_) {
            background_->setWidth(actualWidth());
            background_->setHeight(actualHeight());
        }
        if (p) {
            p->setWidth(std::max(0.0, actualWidth() - paddingLeft() - paddingRight()));
            p->setHeight(std::max(0.0, actualHeight() - paddingTop() - paddingBottom()));
        }
    }
    if (p && (size || state || layoutFlag || data || activating)) p->setPosition(paddingLeft(), paddingTop());
    if (deactivating) closePanel();
}

void AppContentViewer::makePanel() {
    if (panel()) return;
    if (type == WEB_TYPE || type == VIDEO_TYPE || type == IMAGE_TYPE) {
        webPanel_ = &addChild(std::make_unique<WebPanel>(loop_));
        map_.addMap(*webPanel_, WebPanel::COMPLETE_EVENT, this, &AppContentViewer::onPanelReady);
        map_.addMap(*webPanel_, WebPanel::ERROR_EVENT, this, &AppContentViewer::onPanelError);
        map_.addMap(*webPanel_, WebPanel::ERROR_TIMEOUT_EVENT, "relay-timeout",
                    [this](platform::events::Event& e) { relay(e, AppContentViewerEvent::ERROR_TIMEOUT_EVENT); });
        map_.addMap(*webPanel_, WebPanel::CANCEL_CONFIRM_USER_EVENT, "relay-cancel",
                    [this](platform::events::Event& e) { relay(e, AppContentViewerEvent::CANCEL_CONFIRM_USER_EVENT); });
    } else if (type == AUDIO_TYPE) {
        auto made = std::make_unique<AudioPanel>(loop_);
        made->addStyleName(AUDIOPLAYER_NAME);
        audioPanel_ = &addChild(std::move(made));
        map_.addMap(*audioPanel_, AudioPanel::LOADED_EVENT, this, &AppContentViewer::onPanelReady);
        map_.addMap(*audioPanel_, AudioPanel::LOAD_ERROR_EVENT, this, &AppContentViewer::onPanelError);
        map_.addMap(*audioPanel_, AudioPanel::ERROR_EVENT, this, &AppContentViewer::onPanelError);
        // A stream that cannot be made would leave the host waiting: end the load as a failure.
        map_.addMap(*audioPanel_, AudioPlayerEvent::ERROR_EVENT, this, &AppContentViewer::onStreamNotMade);
        map_.addMap(*audioPanel_, AudioPanel::ERROR_TIMEOUT_EVENT, "relay-timeout",
                    [this](platform::events::Event& e) { relay(e, AppContentViewerEvent::ERROR_TIMEOUT_EVENT); });
        map_.addMap(*audioPanel_, AudioPanel::CANCEL_CONFIRM_USER_EVENT, "relay-cancel",
                    [this](platform::events::Event& e) { relay(e, AppContentViewerEvent::CANCEL_CONFIRM_USER_EVENT); });
    }
}

std::string AppContentViewer::panelAddress() const {
    if (url_.empty()) return {};
    if (audioPanel_ || type == WEB_TYPE || !webPanel_) return url_;
    const double innerW = webPanel_->actualWidth() - webPanel_->paddingLeft() - webPanel_->paddingRight() - 2.0 * webPanel_->border;
    const double innerH = webPanel_->actualHeight() - webPanel_->paddingTop() - webPanel_->paddingBottom() - 2.0 * webPanel_->border;
    const char* separator = url_.find('?') != std::string::npos ? "&" : "?";
    return url_ + separator + "width=" + plainNumber(innerW) + "&height=" + plainNumber(innerH);
}

void AppContentViewer::handOver() {
    if (url_.empty()) return;
    if (webPanel_) webPanel_->setUrl(panelAddress());
    else if (audioPanel_) audioPanel_->load(url_);
}

void AppContentViewer::closePanel() {
    if (closing_) return;
    closing_ = true;
    auto ready = whileAlive(*this, [this] { dispatchEventWith(AppContentViewerEvent::CLOSE_READY_EVENT); });
    if (webPanel_) webPanel_->close(ready);
    else if (audioPanel_) audioPanel_->close(ready);
    else ready();
}

// ---- Panel notices -----------------------------------------------------------------------------

void AppContentViewer::onPanelReady(platform::events::Event&) {
    auto* st = stage();
    if (!st) return;
    readyCalls_.push_back(st->juggler().delayCall(
        whileAlive(*this, [this] { dispatchEventWith(AppContentViewerEvent::CONTENT_READY_EVENT); }), READY_DELAY_SECONDS,
        this));
}

void AppContentViewer::onPanelError(platform::events::Event& e) {
    PanelFailure failure;
    if (const auto* f = mediator::payloadAs<PanelFailure>(e.data)) failure = *f;
    dispatchEventWith(AppContentViewerEvent::ERROR_EVENT, false, VDLError(ERROR_PREFIX + failure.text, failure.errorID));
}

void AppContentViewer::onStreamNotMade(platform::events::Event& e) {
    std::string text;
    if (const auto* err = mediator::payloadAs<VDLError>(e.data)) text = err->message;
    dispatchEventWith(AppContentViewerEvent::ERROR_EVENT, false, VDLError(ERROR_PREFIX + text, 0));
}

void AppContentViewer::relay(platform::events::Event& e, const char* asType) {
    dispatchEventWith(asType, false, e.data);
}

void AppContentViewer::dispose() {
    if (disposed_) return;
    disposed_ = true;
    for (auto& call : readyCalls_) call->cancel();
    readyCalls_.clear();
    map_.removeAllMappedEvents();
    webPanel_ = nullptr;
    audioPanel_ = nullptr;
    background_ = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::apps::contentviewer
