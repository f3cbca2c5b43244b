#pragma once
// Carries out an open order of a content (OpenContentEvent) by its type and mode: the external
// viewer app, the practice app, the internal content viewer, the system browser or an Android
// intent; and answers the content viewer's request for the selected content's address.
//
// Errors: a VDLError gets the order's error callback and is raised again; anything else becomes
// "OpenContent" with that callback. The address request raises its failures unchanged.

#include <functional>
#include <memory>
#include <string>

#include "app/control/command/EvaluationRecheck.h"
#include "app/control/command/OpeningCommand.h"

namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::model { class Model; }
namespace vindel::tracker { class Tracker; }
namespace vindel::platform::display { class Stage; }
namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::control::event { class OpenContentEvent; }

namespace vindel::control::command {

class OpenContentCommand final : public OpeningCommand {
public:
    static inline const std::string NO_CONTENT_MESSAGE =
        "[OpenContentCommand.buildURL] Não existe conteúdo selecionado para exibir.";
    static inline const std::string NO_ANDROID_APP_MESSAGE =
        "[OpenContentCommand.openAndroidApp] Não foi possível definir o App a ser aberto.";
    static inline const std::string NO_MULTIMEDIA_DOWNLOAD_MESSAGE =
        "[OpenContentCommand.openMultimedia] O download desse aplicativo não está disponível.";
    static constexpr int PDF_READER_ID = 8;
    static constexpr int VIDEO_SITE_ID = 9;

    void inject(platform::ioc::Container& c) override;
    void execute(platform::events::Event& event) override;

    // "#Intent;action=android.intent.action.VIEW;type=<mime>;end" after the address.
    static std::string viewIntent(const std::string& urlPath, int mediaType);

private:
    void open(event::OpenContentEvent& order);
    // false: the outside app did not start; `ended` runs when its process ends.
    bool openApp(int id, event::OpenContentEvent& order, std::function<void()> ended = {});
    void openContentViewer(event::OpenContentEvent& order) { openApp(7, order); }
    void openBrowser();
    void openAndroidApp(int id, const std::string& extra);
    void openPdfReader();
    void openMultimedia();
    void pdfRule(event::OpenContentEvent& order);
    void evaluation(event::OpenContentEvent& order);
    void trackOpened(const std::string& label);

    // The menu's re-check, armed when an evaluation leaves for an external app.
    std::weak_ptr<EvaluationRecheck> recheck_;
};

}  // namespace vindel::control::command
