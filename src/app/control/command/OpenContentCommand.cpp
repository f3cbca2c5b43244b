/*
 * Turns an order to open the selected content into one concrete opening, chosen first by the
 * order's type and then by its mode. Most routes end either in openApp, which sends an
 * OpenAppEvent for a catalogue entry, or in LaunchServices::openLink, which leaves for a browser,
 * store or Android app. The selected content is read from the model throughout, so it must be set
 * before the order arrives. execute is the outer frame that clears the pending launch on failure
 * and attaches the order's callback to errors.
 */
#include "app/control/command/OpenContentCommand.h"

#include <nlohmann/json.hpp>

#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/utils/Information.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/control/command/LaunchServices.h"
#include "app/control/util/DeviceServices.h"
#include "app/control/command/Popups.h"
#include "app/control/command/TrackOpen.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/control/event/RequestContentURLEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"
#include "app/model/apps/ExternalApp.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

namespace nav = business::service::vo::navigation;
using brevio::utils::Information;
using error::ErrorCodes;
using error::VDLError;
using event::OpenContentEvent;
using model::Constants;


void OpenContentCommand::trackOpened(const std::string& label) {
    trackOpen(tracker.get(), tracker::TrackerEvent::CAT_APPEXTERNAL, label);
}

std::string OpenContentCommand::viewIntent(const std::string& urlPath, int media) {
    // A media type without a case, such as 26, leaves the type empty: "page" becomes
    // "page#Intent;action=android.intent.action.VIEW;type=;end". With 23 the type would be
    // text/html.
    std::string mime;
    switch (media) {
        case 23: mime = "text/html"; break;
        case 22:
        case 25: mime = "text/*"; break;
        case 19: mime = "video/*"; break;
        case 21: mime = "audio/*"; break;
        default: break;
    }
    return urlPath + "#Intent;action=android.intent.action.VIEW;type=" + mime + ";end";
}

void OpenContentCommand::inject(platform::ioc::Container& c) {
    OpeningCommand::inject(c);
    // The pointer is weak, so this command does not keep the re-check object alive. Each use locks
    // it and does nothing when it is gone.
    recheck_ = c.find<EvaluationRecheck>();
}

void OpenContentCommand::execute(platform::events::Event& event) {
    // The address request is answered at once through its responder. It stays outside the try
    // block because it has no error callback to attach.
    if (auto* request = dynamic_cast<event::RequestContentURLEvent*>(&event)) {
        const auto& content = model->selectedContent();
        if (!content) throw VDLError(NO_CONTENT_MESSAGE, 10);
        if (request->responder) request->responder->callResult(content->urlPath());
        return;
    }
    auto* order = dynamic_cast<OpenContentEvent*>(&event);
    if (!order) return;
    try {
        open(*order);
    } catch (VDLError& error) {
        model->clearPendingLaunch();  // the launch it was set for ends here
        // The handler is set on the caught object, and the bare throw passes that same object on.
        error.callbackHandler = order->errorCallbackHandler;
        throw;
    } catch (const std::exception& other) {
        model->clearPendingLaunch();
        throw VDLError("[OpenContentCommand] " + std::string(other.what()), std::string(ErrorCodes::OPEN_CONTENT),
                       order->errorCallbackHandler);
    }
}

bool OpenContentCommand::openApp(int id, OpenContentEvent& order, std::function<void()> ended) {
    // The default-made iterator only fills the branch where there is no catalogue. The next line
    // tests model->apps first, so that iterator is not compared.
    auto it = model->apps ? model->apps->find(id) : decltype(model->apps->end()){};
    if (!model->apps || it == model->apps->end())
        throw std::runtime_error("app " + std::to_string(id) + " ausente do catálogo");
    // The event is a named object because its startFailed flag is read after dispatching. This
    // relies on the handler running before dispatchEvent returns.
    event::OpenAppEvent open(it->second, order.anchorPoint, order.errorCallbackHandler);
    open.endedHandler = std::move(ended);
    dispatcher->dispatchEvent(open);
    return !open.startFailed;
}

void OpenContentCommand::openBrowser() {
    const auto& content = model->selectedContent();
    if (!content) throw std::runtime_error("nenhum conteúdo selecionado");
    LaunchServices::openLink(*devices, content->urlPath(), model.get());
}

// `extra` is placed directly before "end", so it must be empty or finish with a semicolon, as
// "B.force_fullscreen=true;" does. The selected content must exist; open() checks that before
// coming here.
void OpenContentCommand::openAndroidApp(int id, const std::string& extra) {
    std::shared_ptr<view::apps::ExternalApp> app;
    if (model->apps)
        if (auto it = model->apps->find(id); it != model->apps->end()) app = std::dynamic_pointer_cast<view::apps::ExternalApp>(it->second);
    // A missing catalogue, an unknown id and an entry that is not an external app all end up here
    // as a null pointer.
    if (!app) throw VDLError(NO_ANDROID_APP_MESSAGE, std::string(ErrorCodes::OPEN_CONTENT));
    if (devices->fileExists(app->androidPath)) {
        // The last path segment serves as the package name: "/data/data/some.package" has its last
        // slash at index 10, so the name starts at 11 and is "some.package".
        const auto slash = app->androidPath.find_last_of('/');
        const std::string package = slash == std::string::npos ? app->androidPath : app->androidPath.substr(slash + 1);
        LaunchServices::openLink(*devices, model->selectedContent()->urlPath() + "#Intent;package=" + package +
                                     ";action=android.intent.action.VIEW;" + extra + "end",
                                 model.get());
        trackOpened(app->title);
    } else {
        // The visit to the store is not tracked; only a real opening of the app is.
        LaunchServices::openLink(*devices, app->androidDownload, model.get());
    }
}

// Differs from openAndroidApp in that a missing reader leads to a question first, and the store
// opens only after the user agrees.
void OpenContentCommand::openPdfReader() {
    std::shared_ptr<view::apps::ExternalApp> reader;
    if (model->apps)
        if (auto it = model->apps->find(PDF_READER_ID); it != model->apps->end())
            reader = std::dynamic_pointer_cast<view::apps::ExternalApp>(it->second);
    if (reader && devices->fileExists(reader->androidPath)) {
        openAndroidApp(PDF_READER_ID, "");
        return;
    }
    dispatcher->dispatchEvent(event::MenuEvent(event::MenuEvent::REMOVE_TIMEOUT));
    if (!stage || !popups) return;
    Popups::Confirm prompt;
    prompt.title = locale ? locale->getString("locale", "popup_adobereader_notfound_title") : "";
    prompt.message = locale ? locale->getString("locale", "popup_adobereader_notfound_mobile_msg") : "";
    prompt.size = {stage->stageWidth() / 2, stage->stageHeight() / 4};
    // Without a catalogue entry the address is empty, and the prompt's OK then does nothing.
    const std::string store = reader ? reader->androidDownload : std::string();
    // The handler copies what it needs instead of capturing this, since the prompt can be answered
    // after the command is finished.
    prompt.ok = [store, model = model, devices = devices] {
        if (!store.empty()) LaunchServices::openLink(*devices, store, model.get());
    };
    popups->open(*stage, popups->confirm(std::move(prompt)));
}

void OpenContentCommand::openMultimedia() {
    const auto& content = model->selectedContent();
    // For this type the URL field holds a JSON text, not an address. Parsing runs without
    // exceptions: broken text gives a value that is not an object, and every key then reads as
    // empty.
    const nlohmann::json config = nlohmann::json::parse(content->URL.value_or("{}"), nullptr, false);
    auto text = [&](const char* key) -> std::string {
        if (!config.is_object() || !config.contains(key) || !config[key].is_string()) return {};
        return config[key].get<std::string>();
    };
    // The content names its own app and that app's store page: those two may leave the app here.
    const auto own = LaunchServices::schemesOf({text("scheme"), text("androidDownload")});
    if (devices->fileExists(text("androidPath"))) {
        LaunchServices::openLink(*devices, text("scheme"), model.get(), own);
        trackOpened(content->Nome().value_or(""));
    } else if (!text("androidDownload").empty()) {
        LaunchServices::openLink(*devices, text("androidDownload"), model.get(), own);
    } else {
        throw VDLError(NO_MULTIMEDIA_DOWNLOAD_MESSAGE, std::string(ErrorCodes::OPEN_CONTENT));
    }
}

// Reached when a document order names none of the viewer, intent or browser modes. A device whose
// HTML view can show PDF uses the internal viewer; others use the external one.
void OpenContentCommand::pdfRule(OpenContentEvent& order) {
    if (devices->htmlViewShowsPdf()) openContentViewer(order);
    else openApp(14, order);
}

void OpenContentCommand::evaluation(OpenContentEvent& order) {
    const int mode = order.openType;
    if (mode == OpenContentEvent::TYPE_VIEWER || mode == OpenContentEvent::TYPE_QUILLO) {
        // A program that did not start hands no window back: its alert is all there is to wait for.
        auto ended = [recheck = recheck_] {
            // The lambda holds the weak pointer, not the command, because the outside program may
            // end long after this order is done.
            if (auto r = recheck.lock()) r->outsideEvaluationEnded();
        };
        // The state below is changed only after a successful start. On a failed one the menu flag,
        // the active event and the block flag all stay untouched.
        if (!openApp(mode == OpenContentEvent::TYPE_VIEWER ? 14 : 17, order, ended)) return;
        model->menuContentViewerOpened = true;
        if (auto r = recheck_.lock()) r->addActiveEvent();
    } else {
        // The internal route needs no check of the result: startFailed is set only for the
        // native-process failure of external apps.
        openApp(1, order);
    }
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
}

// An order whose type matches no branch opens nothing and raises nothing.
void OpenContentCommand::open(OpenContentEvent& order) {
    const std::string& type = order.type();
    const auto& content = model->selectedContent();
    if (!content) throw std::runtime_error("nenhum conteúdo selecionado");
    const int mode = order.openType;
    const bool android = Information::isAndroid();
    using E = OpenContentEvent;

    if (type == E::OPEN_CONTENT_EVENT) {
        // The image test comes first, so an image goes to app 14 even when the mode asks for an
        // intent.
        if (content->IdTipoMidia() == nav::ConteudoVO::MIDIA_IMAGE || mode == E::TYPE_VIEWER) openApp(14, order);
        else if (mode == E::TYPE_INTENT)
            LaunchServices::openLink(*devices, viewIntent(content->urlPath(), content->IdTipoMidia()), model.get());
        else openContentViewer(order);
    } else if (type == E::OPEN_CONTENT_DOC_EVENT) {
        if (mode == E::TYPE_VIEWER) openApp(14, order);
        else if (mode == E::TYPE_INTENT) openPdfReader();
        else if (mode == E::TYPE_URL) openBrowser();
        else pdfRule(order);
    } else if (type == E::OPEN_CONTENT_LINK) {
        if (mode == E::TYPE_VIEWER) openApp(14, order);
        else openBrowser();
    } else if (type == E::OPEN_CONTENT_EVALUATION_EVENT) {
        evaluation(order);
    } else if (type == E::OPEN_CONTENT_MULTIMEDIA_EVENT) {
        if (mode == E::TYPE_VIEWER) openApp(14, order);
        else if (mode == E::TYPE_INTENT) openMultimedia();
        else openContentViewer(order);
    } else if (type == E::OPEN_CONTENT_YOUTUBE_EVENT) {
        // Android is tested before the mode, so there a video opens in the Android app even when
        // the order asks for the viewer.
        if (android || mode == E::TYPE_INTENT) openAndroidApp(VIDEO_SITE_ID, "B.force_fullscreen=true;");
        else if (mode == E::TYPE_VIEWER) openApp(14, order);
        else openContentViewer(order);
    }
}

}  // namespace vindel::control::command
