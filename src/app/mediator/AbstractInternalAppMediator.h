#pragma once
// The base of the per-app mediators that the app host makes for an internal app's frame. It keeps
// what the host hands over (the frame, the model, the host's listener map, the texts, the host's
// lock/unlock and busy-overlay operations, the app, the bus and the loop) and then runs _addEvents().
//
// The host's listener map ends the mediator's handlers when the frame goes; the mediator holds the
// frame and the app weakly, as either may be gone when a late answer arrives.

#include <string>
#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::platform::ioc { class EventMap; }
namespace vindel::platform::runtime { class EventLoop; }
namespace vindel::model { class Model; }
namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::brevio::core { class BrevioControl; }
namespace vindel::platform::events { class Event; }
namespace vindel::business::service { struct ServiceFault; }
namespace vindel::business::service::vo::navigation { class ConteudoVO; }
namespace vindel::apps::contentviewer { class AppContentViewer; }
namespace vindel::view::apps { class AppPopup; class InternalApp; }

namespace vindel::mediator {

class AbstractInternalAppMediator : public platform::events::Weakable {
public:
    using Operation = std::function<void()>;
    using RemoveBusy = std::function<void(std::function<void()> completion)>;

    AbstractInternalAppMediator(platform::display::DisplayObject* view, std::shared_ptr<model::Model> model,
                                platform::ioc::EventMap& map, const brevio::utils::LocaleManager* locale,
                                Operation lock, Operation unlock, platform::display::DisplayObject* app,
                                Operation showBusy, RemoveBusy removeBusy, platform::events::EventDispatcher* dispatcher,
                                platform::runtime::EventLoop& loop);
    virtual ~AbstractInternalAppMediator() = default;
    AbstractInternalAppMediator(const AbstractInternalAppMediator&) = delete;
    AbstractInternalAppMediator& operator=(const AbstractInternalAppMediator&) = delete;

protected:
    // Subclasses map their app's events here; called once, from init(), after the values are stored.
    virtual void _addEvents() {}
    // Construction is two-step so that the override of _addEvents runs: subclasses call it last.
    void init() { _addEvents(); }

    platform::display::DisplayObject* view() const { return view_.get(); }
    platform::display::DisplayObject* app() const { return app_.get(); }

    // ---- A content viewer in an app popup over the subclass's app ------------------------------
    // The same road as the host's, with the title and description taken from `content`, the plain
    // description style, the viewer handshake on every close, and the stored address only.
    void initializeApp(brevio::core::BrevioControl* app);
    void addApp(const std::shared_ptr<view::apps::InternalApp>& app);  // set `content` first
    void removeApp(view::apps::AppPopup& popup);
    void onAppPopupInitialized(platform::events::Event& event);
    void onAppPopupActivateTransitionEnd(platform::events::Event& event);
    void onAppPopupDeactivateTransitionEnd(platform::events::Event& event);
    void onAppPopupCloseTriggered(platform::events::Event& event);
    void onAppReadyToClose(platform::events::Event* event = nullptr);
    void onAppContentViewerRequestURL(platform::events::Event& event);
    void onAppURLResult(const std::string& url);
    void onAppURLFault(const business::service::ServiceFault& fault);
    void onAppContentViewerContentReady(platform::events::Event& event);
    void onAppContentViewerError(platform::events::Event& event);
    void verifyExpiredAndShowServerError(const business::service::ServiceFault& fault);
    void onErrorInvalidSessionPopupClosed();
    virtual void onPopupClose() {}  // the callback of the viewer errors

    std::shared_ptr<business::service::vo::navigation::ConteudoVO> content;
    platform::events::WeakRef<apps::contentviewer::AppContentViewer> _appPopup;  // the last initialised viewer

    std::shared_ptr<model::Model> model;
    platform::ioc::EventMap& map;
    const brevio::utils::LocaleManager* locale;
    Operation lock, unlock, showBusy;
    RemoveBusy removeBusy;
    platform::events::EventDispatcher* dispatcher;
    platform::runtime::EventLoop& loop;  // the host's: late errors, the viewer popup's app

private:
    void raiseAfterBusy(std::function<void()> thrower);

    platform::events::WeakRef<platform::display::DisplayObject> view_;
    platform::events::WeakRef<platform::display::DisplayObject> app_;
};

}  // namespace vindel::mediator
