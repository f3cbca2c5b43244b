#pragma once
// Opening a content: registers the opening with the "Navigation" service (when it was chosen on
// the contents screen) and answers the caller with the open order, an OpenContentEvent whose
// type, mode and busy flag follow the content's media type, content type and level, the platform
// and the user's feature flags. Failures reach the caller's fault with the error's id.

#include <memory>

#include "app/control/command/AbstractCommand.h"
#include "app/control/event/OpenContentEvent.h"

namespace vindel::business::service::vo::navigation {
struct ConteudoVO;
struct ContentResponseVO;
}  // namespace vindel::business::service::vo::navigation

namespace vindel::control::command {

class ContentCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "ContentCommand";
    static inline const std::string REFERENCE_MESSAGE =
        "Dados dos conteúdos estão com problema de referência (VOs podem estar desatualizados!)";
    static inline const std::string OTHERS_MESSAGE =
        "[ContentCommand.onOpenResult] IdTipoMidia = MIDIA_OTHERS tipo de conteúdo não existe!";
    static inline const std::string UNKNOWN_MEDIA_MESSAGE =
        "[ContentCommand.onOpenResult] IdTipoMidia do ConteudoVO não existe no cliente!";
    static inline const std::string PERMISSION_MESSAGE =
        "[ContentCommand.onOpenResult] Abriu avaliação do 1º e 2º nível com feature desativada!";

    ContentCommand();
    std::string_view commandName() const override { return CLASS_NAME; }

    void result(const ServiceResult& answer) override;

    // The open order for a content on the running platform (the rules without the request).
    static std::unique_ptr<event::OpenContentEvent> openOrder(const business::service::vo::navigation::ConteudoVO& content,
                                                              bool mustUpdate);

protected:
    void executeRequest() override;

private:
    // The opening order for the selected content; `record` is the registration answer (null when
    // opened from an internal app).
    void onOpenResult(const std::shared_ptr<business::service::vo::navigation::ContentResponseVO>& record);
};

}  // namespace vindel::control::command
