/*
 * Two mobile launch commands that hand data to a sister app through a link. Each builds its
 * address from the app's descriptor and chooses a target: the installed app, its store page or, on
 * an older Android, a web page. On iOS the choice is left to a probe whose callbacks finish the
 * work, and on any other platform both commands fail. The first reads the practice data from the
 * model and must clear the pending launch itself; the second receives its data ready encoded in
 * the event.
 */
#include "app/control/command/OpenVindelQuilloCommand.h"

#include "app/brevio/utils/Information.h"
#include "app/business/quillo/LaunchSettings.h"
#include "app/business/quillo/QuilloVO.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/control/command/ExternalAppParameters.h"
#include "app/control/command/LaunchServices.h"
#include "app/control/command/TrackOpen.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/OpenVindelLumetEvent.h"
#include "app/control/event/OpenVindelQuilloEvent.h"
#include "app/control/util/DeviceServices.h"
#include "app/control/util/Util.h"
#include "app/control/util/ios/CheckAppInstall.h"
#include "platform/ioc/Container.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"
#include "app/model/apps/ExternalApp.h"

namespace vindel::control::command {

using brevio::utils::Information;
using business::quillo::LaunchSettings;
using error::ErrorCodes;
using error::VDLError;
using model::Constants;
using tracker::TrackerEvent;
using util::Util;

namespace {

VDLError openContentError(const std::string& message) { return VDLError(message, std::string(ErrorCodes::OPEN_CONTENT)); }

// Both commands dereference the descriptor right away, so a null one is turned into an exception
// here.
std::shared_ptr<view::apps::ExternalApp> descriptorOf(std::shared_ptr<view::apps::ExternalApp> app) {
    if (!app) throw std::runtime_error("descritor do app externo ausente");
    return app;
}

// The probe's outcome on iOS: started, or the store page, or the failure.
// `tracker` is the command's (the container's); null means the app's one.
void probeOrStore(const util::ios::CheckAppInstall& probe, std::shared_ptr<const util::DeviceServices> devices,
                  const std::string& url,
                  std::shared_ptr<view::apps::ExternalApp> app, std::string unavailable,
                  std::shared_ptr<tracker::Tracker> tracker, std::shared_ptr<model::Model> model) {
    LaunchServices::checkLink(url, model.get());
    auto schemes = LaunchServices::appSchemes(model.get());
    // The callbacks own copies of everything they use and hold no reference to the command, which
    // is disposed as soon as the launch call returns.
    probe.start(
        url, 1000, [app, tracker] { trackOpen(tracker.get(), TrackerEvent::CAT_APPEXTERNAL, app->title); },
        [devices, app, unavailable, tracker, model] {
            // Without a store address the failure is raised from inside the callback, with the
            // text the calling command supplied.
            if (app->iosDownload.empty()) throw openContentError(unavailable);
            trackOpen(tracker.get(), TrackerEvent::CAT_APPSTORE, app->title);
            LaunchServices::openLink(*devices, app->iosDownload, model.get());
        },
        std::move(schemes));
}

bool androidAtLeast(int major, int minor, int rev) {
    // An unknown Android version counts as too old, which sends the launch to the web page.
    return Constants::ANDROID_VERSION && Util::checkVersion(*Constants::ANDROID_VERSION, major, minor, rev);
}

}  // namespace

// Gathers the practice data into one query string. Each value is percent-encoded, so "a b&c"
// travels as "a%20b%26c" and cannot split the query. An absent field keeps its key with an empty
// value, as in "tk=".
std::string OpenVindelQuilloCommand::launchQuery(model::Model& model) {
    business::quillo::QuilloVO vo(model.quilloData);
    // User text and practice mark are filled into this local object just before the query is
    // written.
    vo.usr = business::viewer::ExternalAppParameters::userText(model);
    vo.prt = model.isVindelQuilloPractice;
    auto pair = [](const char* key, const std::string& value) { return std::string(key) + "=" + Util::encodeURIComponent(value); };
    return pair("tk", vo.tk.value_or("")) + "&" + pair("dat", vo.dat.value_or("")) + "&" + pair("l", vo.lock ? "true" : "false") +
           "&" + pair("ver", vo.ver.value_or("")) + "&" + pair("usr", vo.usr.value_or("")) + "&" +
           pair("prt", vo.prt ? "true" : "false") + "&" + pair("acs", Constants::MAIN_SCHEME);
}

void OpenVindelQuilloCommand::executeRequest() {
    // Launched or not, the pending practice launch ends here: a failed one must not ride along with
    // the next launch.
    try {
        launch();
    } catch (...) {
        model_->clearPendingLaunch();
        throw;
    }
    dispose();
}

void OpenVindelQuilloCommand::launch() {
    auto* e = eventAs<event::OpenVindelQuilloEvent>();
    auto app = descriptorOf(e->appInfo);
    // The query must be built before reset runs, because it is made from the model's pending data.
    // From here on it is a separate string that clearing cannot change.
    const std::string query = launchQuery(*model_);
    auto reset = [this] { model_->clearPendingLaunch(); };
    if (Information::isIOS()) {
        // The probe reports back through callbacks, so the pending launch is cleared now; the
        // address already holds the data.
        reset();
        probeOrStore(*appProbe_, devices_, app->scheme + "?" + query, app, UNAVAILABLE, tracker_, model_);
    } else if (Information::isAndroid()) {
        std::string target;
        std::string_view category;
        if (androidAtLeast(4, 4, 0)) {
            if (devices_->fileExists(app->androidPath)) {
                target = app->scheme + "?" + query;
                category = TrackerEvent::CAT_APPEXTERNAL;
            } else if (!app->androidDownload.empty()) {
                // The store address goes out without the query, so the practice data does not
                // survive an installation.
                target = app->androidDownload;
                category = TrackerEvent::CAT_APPSTORE;
            } else {
                throw openContentError(UNAVAILABLE);
            }
        } else {
            // The query is placed after the "#" route, so it is part of the fragment, which a
            // browser does not send to the server.
            target = LaunchSettings::webAddress(Constants::ENDPOINT, LaunchSettings::QUILLO_HOST_WORD) +
                     "/#/main/module/question?" + query;
            category = TrackerEvent::CAT_APPBROWSER;
        }
        // Check, report, clear and open run in this order: a link rejected by an exception is not
        // reported, and the model is already clean of the launch when control leaves the app.
        LaunchServices::checkLink(target, model_.get());
        trackOpen(tracker_.get(), category, app->title);
        reset();
        LaunchServices::openLink(*devices_, target, model_.get());
    } else {
        throw openContentError(DESKTOP);
    }
}

// Does not touch the pending launch: OpenAppCommand::openExternalApp returns false after
// dispatching this event, and its execute does the clearing.
void OpenVindelLumetCommand::executeRequest() {
    auto* e = eventAs<event::OpenVindelLumetEvent>();
    auto app = descriptorOf(e->appInfo);
    const std::string& block = e->base64Params;
    if (Information::isIOS()) {
        const auto& content = model_->selectedContent();
        // On iOS a selected content of this type skips the app and opens in a web page that shows
        // the file.
        if (content && content->IdTipoConteudo() == business::service::vo::navigation::ConteudoVO::MIDIA_TEXT) {
            std::string page = Constants::AMAZON_URL + Constants::PDF_VIEWER_URL;
            // The page address is a template: "view?f={0}" would become "view?f=" followed by the
            // file's full address. Without the mark it is used as it stands.
            if (auto at = page.find("{0}"); at != std::string::npos)
                page.replace(at, 3, Constants::AMAZON_URL + content->URL.value_or(""));
            LaunchServices::openLink(*devices_, page, model_.get());
            trackOpen(tracker_.get(), TrackerEvent::CAT_APPEXTERNAL, app->title);
        } else {
            // The block follows the scheme with nothing between them, unlike the "?" in the
            // practice command, so the scheme in the descriptor must bring its own separator.
            probeOrStore(*appProbe_, devices_, app->scheme + block, app, UNAVAILABLE_IOS, tracker_, model_);
        }
    } else if (Information::isAndroid()) {
        std::string target;
        std::string_view category;
        // The limit for using the app is 4.1 here, against 4.4 for the practice command. A device
        // on 4.2 therefore starts this app but gets the web page for practice.
        if (androidAtLeast(4, 1, 0)) {
            if (devices_->fileExists(app->androidPath)) {
                target = app->scheme + block;
                category = TrackerEvent::CAT_APPEXTERNAL;
            } else if (!app->androidDownload.empty()) {
                target = app->androidDownload;
                category = TrackerEvent::CAT_APPSTORE;
            } else {
                throw openContentError(UNAVAILABLE_ANDROID);
            }
        } else {
            // On the web route the whole block becomes the query, percent-encoded because it is no
            // longer wrapped by a scheme.
            target = LaunchSettings::webAddress(Constants::ENDPOINT, LaunchSettings::LUMET_HOST_WORD) + "/?" +
                     Util::encodeURIComponent(block);
            category = TrackerEvent::CAT_APPBROWSER;
        }
        LaunchServices::checkLink(target, model_.get());
        trackOpen(tracker_.get(), category, app->title);
        LaunchServices::openLink(*devices_, target, model_.get());
    } else {
        // On desktop OpenAppCommand starts external apps as native processes and does not send
        // this event, so arriving here is treated as an error.
        throw openContentError(DESKTOP);
    }
    dispose();
}

}  // namespace vindel::control::command
