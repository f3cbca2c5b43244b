/*
 * Opens one app descriptor, either as a framed view inside the program or as a separate program.
 * execute sorts by the descriptor's dynamic type, and openExternalApp then sorts by platform and
 * app id. Failures travel as exceptions to execute, which alone decides between the native-process
 * alert and raising them again with the opener's callback. The model's pending practice launch is
 * shared with the other opening commands: execute clears it on every path that handled an
 * OpenAppEvent, except when the mobile practice command has taken it over.
 */
#include "app/control/command/OpenAppCommand.h"

#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/utils/Information.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/HabilidadeVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/base/ViewHandoff.h"
#include "app/control/command/AppFrames.h"
#include "app/control/command/ExternalAppParameters.h"
#include "app/control/command/LaunchServices.h"
#include "app/control/util/DeviceServices.h"
#include "app/control/command/Popups.h"
#include "app/control/command/TrackOpen.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/util/ios/CheckAppInstall.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/OpenVindelLumetEvent.h"
#include "app/control/event/OpenVindelQuilloEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"
#include "app/model/apps/ExternalApp.h"
#include "app/model/apps/InternalApp.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

namespace nav = business::service::vo::navigation;
using brevio::utils::Information;
using error::ErrorCodes;
using error::VDLError;
using model::Constants;
using tracker::TrackerEvent;

std::string OpenAppCommand::text(const std::string& key) const {
    // Without a locale manager the key itself becomes the text, so a title is still set.
    return locale ? locale->getString("locale", key) : key;
}

void OpenAppCommand::track(std::string_view category, const std::string& label) {
    trackOpen(tracker.get(), category, label);
}

// Lengths are counted in UTF-8 characters and the cut is kept as a byte offset. For a name of 40
// characters, cut becomes the offset at which the 31st character starts, and substr keeps the 30
// before it.
std::string OpenAppCommand::shortened(const std::string& name) {
    // Counted in characters: an accented letter is never cut in half.
    std::size_t chars = 0, cut = name.size();
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so "é" (two bytes)
        // adds one to chars.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (chars == 30) cut = i;
        ++chars;
    }
    if (chars <= 20) return name;
    return name.substr(0, cut) + "...";
}

// Only the key is chosen here; openInternalApp translates it through text(). Media types without a
// case, 24 for example, get the default title.
std::string OpenAppCommand::contentViewerTitleKey(int media) {
    switch (media) {
        case 19:
        case 27: return "contentviewer_title_video";
        case 20: return "contentviewer_title_image";
        case 21: return "contentviewer_title_audio";
        case 22: return "contentviewer_title_link";
        case 23: return "contentviewer_title_text";
        case 25:
        case 26: return "contentviewer_title_game";
        default: return "contentviewer_title_default";
    }
}

std::filesystem::path OpenAppCommand::resolveExecutable(const std::filesystem::path& installDir,
                                                        const std::string& windowsPath) {
    // An empty path is the single sign of refusal. openExternalApp turns it into the
    // native-process failure, so a caller must test for it before starting anything.
    if (windowsPath.empty()) return {};
    std::filesystem::path relative(windowsPath);
    // A configured path is relative to our own installation; it may not climb out of it.
    if (relative.is_absolute() || relative.has_root_name()) return {};
    // The parts are compared before normalising, so "tools/../run.exe" is refused too, although it
    // would end inside the folder.
    for (const auto& part : relative)
        if (part == "..") return {};
    return (installDir / relative).lexically_normal();
}

void OpenAppCommand::execute(platform::events::Event& event) {
    auto* e = dynamic_cast<event::OpenAppEvent*>(&event);
    // An event of another class is ignored, and the pending launch stays as it was.
    if (!e) return;
    // A pending practice launch is taken up by this opening or by nobody: left behind, it would turn
    // the next launch, maybe another pupil's, into a practice launch with stale data.
    bool handedOn = false;
    try {
        const auto& app = e->app;
        // Both throws in this block are plain exceptions, so they reach the last handler and come
        // out as an OpenContent error carrying the opener's callback.
        if (!app) throw std::runtime_error("descritor do app ausente");
        if (auto internal = std::dynamic_pointer_cast<view::apps::InternalApp>(app)) openInternalApp(internal, *e);
        else if (auto external = std::dynamic_pointer_cast<view::apps::ExternalApp>(app)) handedOn = openExternalApp(external, *e);
        else throw std::runtime_error("tipo de app desconhecido");
    } catch (VDLError& error) {
        model->clearPendingLaunch();
        // openExternalApp puts the NATIVE_PROCESS code into the message itself, so the message is
        // what tells this failure from the others. The descriptor is not null here, because it was
        // checked before anything could raise that code.
        if (error.message == ErrorCodes::NATIVE_PROCESS) {
            // The opener still holds the event and reads this flag once dispatchEvent returns;
            // OpenContentCommand::openApp turns it into its false result. No exception reaches the
            // opener in this case.
            e->startFailed = true;
            showNativeProcessAlert(*e->app);
            return;
        }
        // The error is caught by reference, so the bare throw below raises the same object with
        // the callback now set.
        error.callbackHandler = e->errorCallbackHandler;
        throw;
    } catch (const std::exception& other) {
        model->clearPendingLaunch();
        throw VDLError("[OpenAppCommand] " + std::string(other.what()), std::string(ErrorCodes::OPEN_CONTENT),
                       e->errorCallbackHandler);
    }
    if (!handedOn) model->clearPendingLaunch();
}

// Texts are written into the descriptor itself, not into a copy, so they stay there for whoever
// else holds it. They must be set before frameFor and track, which receive the descriptor and its
// title.
void OpenAppCommand::openInternalApp(const std::shared_ptr<view::apps::InternalApp>& app, event::OpenAppEvent& e) {
    if (!frames) throw std::runtime_error("sem quem faça a moldura do app");
    AppFrames::Look look = AppFrames::Look::Plain;

    auto name = [](const auto& node) -> std::string {
        // A missing menu selection stops the opening with an exception, while a selected node
        // without a name just gives an empty text.
        if (!node) throw std::runtime_error("seleção do menu ausente");
        return node->Nome().value_or("");
    };
    switch (app->id) {
        // The description becomes a path of four names joined by " > ": level, axis, skill and
        // module. Only the last two are shortened.
        case 1:
            app->description = name(model->selectedLevel()) + " > " + name(model->selectedAxis()) + " > " +
                               shortened(name(model->selectedSkill())) + " > " + shortened(name(model->selectedModule()));
            break;
        case 3:
            if (Constants::OFFLINE) {
                const std::string drop = "nível nacional, ";
                // The phrase is erased from the stored description, so a second opening does not
                // find it again and leaves the text alone.
                if (auto at = app->description.find(drop); at != std::string::npos) app->description.erase(at, drop.size());
            }
            break;
        case 4:
            Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
            look = AppFrames::Look::Achievements;
            break;
        case 7: {
            const auto& content = model->selectedContent();
            // name() must run first: it throws when no content is selected, and the next line
            // dereferences content.
            app->description = name(content);
            app->title = text(contentViewerTitleKey(content->IdTipoMidia()));
            break;
        }
        default: break;
    }
    // The frame is built before the opening is reported, so a failure in frameFor leaves no
    // analytics entry.
    auto frame = frames->frameFor({app, platform::display::Point{e.anchorPoint.x, e.anchorPoint.y}, e.errorCallbackHandler, look});
    track(TrackerEvent::CAT_APPINTERNAL, app->title);
    const std::string& type = app->popup ? event::AppEvent::ADDPOPUP : event::AppEvent::ADDVIEW;
    // The frame travels as a hand-off: whoever shows it takes it out.
    mediator::ViewHandoff handoff = std::make_shared<std::unique_ptr<platform::display::DisplayObject>>(std::move(frame));
    dispatcher->dispatchEvent(event::AppEvent(type, false, handoff));
}

// The result says who owns the pending launch from here on: true leaves it to the dispatched
// command, false lets execute clear it. App ids 17 and 14 are tested before the platform because
// each has its own command on iOS and Android alike.
bool OpenAppCommand::openExternalApp(const std::shared_ptr<view::apps::ExternalApp>& app, event::OpenAppEvent& e) {
    const std::string& title = app->title;
    if (Information::isMobile()) {
        if (app->id == 17) {
            event::OpenVindelQuilloEvent launch(event::OpenVindelQuilloEvent::ID, app);
            dispatcher->dispatchEvent(launch);
            return true;
        }
        if (app->id == 14) {
            std::string block;
            try {
                // The launch record is read from the model while the pending launch is still
                // there; the event then carries it as text.
                block = business::viewer::ExternalAppParameters::encode(
                    business::viewer::ExternalAppParameters::launchRecord(*model));
            } catch (const std::exception& err) {
                throw VDLError("[OpenAppCommand.openExternalApp] " + std::string(err.what()),
                               std::string(ErrorCodes::OPEN_CONTENT));
            }
            event::OpenVindelLumetEvent launch(event::OpenVindelLumetEvent::ID, app, block);
            dispatcher->dispatchEvent(launch);
            // The receiving command works from the encoded block and does not clear the pending
            // launch, so execute has to.
            return false;
        }
        if (Information::isIOS()) {
            LaunchServices::checkLink(app->scheme, model.get());
            // The probe's callbacks may run after execute has returned. Holding a shared pointer
            // to the command keeps its tracker, devices and model alive until then.
            auto self = std::static_pointer_cast<OpenAppCommand>(shared_from_this());
            appProbe->start(
                app->scheme, 1000, [self, title] { self->track(TrackerEvent::CAT_APPEXTERNAL, title); },
                [self, app] {
                    if (app->iosDownload.empty())
                        throw VDLError(DOWNLOAD_UNAVAILABLE_IOS, std::string(ErrorCodes::OPEN_CONTENT));
                    self->track(TrackerEvent::CAT_APPSTORE, app->title);
                    LaunchServices::openLink(*self->devices, app->iosDownload, self->model.get());
                },
                LaunchServices::appSchemes(model.get()));
            return false;
        }
        // On Android the presence of the app's path decides: present means its URL scheme, absent
        // means its store page, and with no store address the opening fails.
        if (devices->fileExists(app->androidPath)) {
            // checkLink stands before track, so a link it rejects with an exception is not
            // reported as an opening.
            LaunchServices::checkLink(app->scheme, model.get());
            track(TrackerEvent::CAT_APPEXTERNAL, title);
            LaunchServices::openLink(*devices, app->scheme, model.get());
        } else if (!app->androidDownload.empty()) {
            LaunchServices::checkLink(app->androidDownload, model.get());
            track(TrackerEvent::CAT_APPSTORE, title);
            LaunchServices::openLink(*devices, app->androidDownload, model.get());
        } else {
            throw VDLError(DOWNLOAD_UNAVAILABLE_ANDROID, std::string(ErrorCodes::OPEN_CONTENT));
        }
        return false;
    }

    // Without native-process support or without login data, control falls through to the general
    // failure at the end.
    if (devices->supportsNativeProcess() && model->loginData) {
        try {
            const auto exe = resolveExecutable(devices->installDirectory(), app->windowsPath);
            if (exe.empty()) throw std::runtime_error("windowsPath");
            std::vector<std::string> args;
            // Everything taken from the model is read before clearPendingLaunch runs. The program
            // gets two arguments in this order: the encoded record, then the mode word. A
            // vindelQuilloType of 2 gives "QUILLO", and 0 gives "VIEWER".
            const bool quillo = model->vindelQuilloType != 0;
            args.push_back(business::viewer::ExternalAppParameters::encode(
                business::viewer::ExternalAppParameters::launchRecord(*model)));
            args.push_back(quillo ? "QUILLO" : "VIEWER");
            model->clearPendingLaunch();
            // endedHandler is handed over only here, so it has no effect when an app is opened on
            // mobile. Tracking follows the start, so a program that failed to start is not
            // counted.
            if (!devices->startProcess(exe, args, e.endedHandler)) throw std::runtime_error("start");
            track(TrackerEvent::CAT_APPEXTERNAL, title);
        } catch (...) {
            // Whatever went wrong, the path, the encoding or the start, becomes this one code,
            // which execute answers with the alert. The short texts thrown above are dropped.
            throw VDLError(std::string(ErrorCodes::NATIVE_PROCESS), ErrorCodes::FILE);
        }
        return false;
    }
    throw VDLError(EXTERNAL_FAILED_PREFIX + title + "'!", std::string(ErrorCodes::OPEN_CONTENT));
}

std::string OpenAppCommand::nativeProcessMessage(const brevio::utils::LocaleManager* locale,
                                               const view::apps::AbstractApp& app) {
    if (!locale) return {};
    // The viewer's own text names it; any other program is named by its catalogue title.
    if (app.id == VIEWER_ID) return locale->getString("errors", "native_process_msg");
    return locale->getString("errors", "native_process_app_msg", {app.title});
}

void OpenAppCommand::showNativeProcessAlert(const view::apps::AbstractApp& app) {
    // The event goes out even when there is no stage or popup service and the alert itself cannot
    // be shown.
    dispatcher->dispatchEvent(event::MenuEvent(event::MenuEvent::REMOVE_TIMEOUT));
    if (!stage || !popups) return;
    Popups::Alert alert;
    alert.title = locale ? locale->getString("errors", "native_process_title") : "Aviso!";
    alert.message = nativeProcessMessage(locale.get(), app);
    popups->open(*stage, popups->alert(std::move(alert)));
}

}  // namespace vindel::control::command
