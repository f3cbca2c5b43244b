#pragma once
// Opens an app from its descriptor. An internal app gets a new App frame with the texts that
// depend on the app and the menu's selection, is reported to analytics and handed to the view layer
// ("add_view", or "add_popup" for a popup app). An external app is launched: on mobile the family
// apps by their own commands, other apps by URL scheme or store page; on desktop as a native process
// with the launch record as its argument.
//
// Errors: the native-process failure shows its own alert; another VDLError gets the opener's
// error callback and is raised again; anything else becomes "OpenContent" with that callback.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/control/command/OpeningCommand.h"

namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::model { class Model; }
namespace vindel::platform::display { class Stage; }
namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::tracker { class Tracker; }
namespace vindel::view::apps { class AbstractApp; class ExternalApp; class InternalApp; }
namespace vindel::control::event { class OpenAppEvent; }

namespace vindel::control::command {

class OpenAppCommand final : public OpeningCommand {
public:
    static inline const std::string EXTERNAL_FAILED_PREFIX = "[OpenAppCommand.openExternalApp] Não fio possível abrir o app externo '";
    static inline const std::string DOWNLOAD_UNAVAILABLE_IOS =
        "[OpenAppCommand.openExternalApp] O download desse aplicativo não está disponível.";
    static constexpr int VIEWER_ID = 14;
    static inline const std::string DOWNLOAD_UNAVAILABLE_ANDROID =
        "[OpenAppCommand.ErrorCodes.OPEN_CONTENT] O download desse aplicativo não está disponível.";

    void execute(platform::events::Event& event) override;

    // A name longer than 20 characters becomes its first 30 characters and "...".
    static std::string shortened(const std::string& name);
    // The locale key of the content viewer's title for a media type.
    static std::string contentViewerTitleKey(int mediaType);
    // The desktop executable of an external app, inside `installDir`; empty when windowsPath is
    // missing or would leave that folder.
    static std::filesystem::path resolveExecutable(const std::filesystem::path& installDir, const std::string& windowsPath);
    // The native-process alert's message for the app whose program did not start.
    static std::string nativeProcessMessage(const brevio::utils::LocaleManager* locale, const view::apps::AbstractApp& app);

private:
    void openInternalApp(const std::shared_ptr<view::apps::InternalApp>& app, event::OpenAppEvent& e);
    // True when the launch went on to the mobile practice command, which takes up the pending
    // practice launch itself.
    bool openExternalApp(const std::shared_ptr<view::apps::ExternalApp>& app, event::OpenAppEvent& e);
    void showNativeProcessAlert(const view::apps::AbstractApp& app);
    void track(std::string_view category, const std::string& label);
    std::string text(const std::string& key) const;
};

}  // namespace vindel::control::command
