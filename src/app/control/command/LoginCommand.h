#pragma once
// The login road from the typed name and password to a logged-in state, and the logout reset.
//
// Login ("VDL1.LOGIN_EVENT"): the login on "authV1" (online) or the local server's "User", the
// answer into Model, Constants and Features, on a local server the three offline-cache requests,
// the app catalogue, the disciplines, and only then one answer to the caller.
//
// Time-out: armed for every login whose chosen endpoint is not an online one (a school server, or
// none chosen); it ends the login with the fault "0#Timeout - authentication", whose alert is the
// time-out's, and gives the request up (a late answer finds nobody), so the pupil can log in again
// at once. A stream error of the local authentication ("2032", or the empty fault of a server on
// this machine) ends the login the same way.
//
// A login that fails after its answer (the app catalogue, the disciplines) ends the session that
// answer began, exactly as a logout does, before the caller hears of the failure.
//
// Logout ("VDL1.LOGOUT_EVENT") is handled in execute(), never through the request gate, since it
// calls no service: it resets the Model and clears the session token, the content token, the
// feature flags and the request gates.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/business/service/vo/user/AppRecords.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/command/AbstractCommand.h"
#include "app/model/Model.h"
#include "app/model/apps/ExternalApp.h"
#include "app/model/apps/InternalApp.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::platform::ioc { class Container; }
namespace vindel::business::service::vo::navigation { class NavigationResponseDisciplineVO; }

namespace vindel::control::command {

// ---- App descriptors of the catalogue (Model.apps values, as std::shared_ptr<AbstractApp>) -------

using view::apps::AbstractApp;
using view::apps::ExternalApp;
using view::apps::InternalApp;

using model::AppCatalogue;

// ---- The command -------------------------------------------------------------------------------

class LoginCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "LoginCommand";
    static inline const std::string TIMEOUT_MESSAGE = "Timeout - authentication";
    static inline const std::string NO_RECORD_MESSAGE =
        "Dados do login estão com problema de referência (VOs podem estar desatualizados!)";
    static inline const std::string LOCAL_AUTH_OPERATION = "authentication/";
    static inline const std::string STREAM_ERROR_CODE = "2032";
    static constexpr std::string_view NO_TREE_DETAIL = "UnreadableAnswer#A resposta do servidor não trouxe as áreas do aluno.";
    static constexpr std::string_view NO_CATALOGUE_DETAIL = "UnreadableAnswer#A resposta do servidor não trouxe um catálogo de apps legível.";

    LoginCommand();

    std::string_view commandName() const override { return CLASS_NAME; }
    void execute(platform::events::Event& event) override;
    void result(const ServiceResult& answer) override;
    void fault(const ServiceFault& fault) override;

    // The catalogue of an app list, in list order; an unknown app type costs one analytics
    // exception (through `reportUnknown`) and makes no descriptor. Throws for a configuration that
    // is not JSON and for a content-viewer configuration without "amazonUrl".
    static std::shared_ptr<AppCatalogue> getAppInstances(
        const std::vector<std::shared_ptr<business::service::vo::user::AppVO>>& apps,
        const std::function<void(const std::string& description)>& reportUnknown);
    // The analytics role label: "Aluno", "Educador", "Diretor", "Secretaria", "Autor", "Admin", "Outros".
    static std::string roleLabel(const business::service::vo::user::LoginResponseVO& login);

protected:
    void executeRequest() override;

private:
    void login();
    void logout();
    void startTimeout();
    void stopTimeout();
    void timeoutHandler();
    static ServiceFault timeoutFault();  // id "0", "Timeout - authentication"
    static ServiceFault handlerFault(const std::exception& e);
    void requestOfflineCache();
    void requestApps();
    void requestDisciplines(const std::shared_ptr<business::service::vo::user::ListAppsResponseVO>& list);
    void onRequestDisciplinesResult(
        const std::shared_ptr<business::service::vo::navigation::NavigationResponseDisciplineVO>& disciplines);
    void callerFault(const business::service::ServiceFault& f);
    void endSession();  // what a logout resets: Model, tokens, feature flags, the request gates
    void failWith(std::exception_ptr error);  // _onError to the caller, then the end of the command
    // A responder for the next step: its record to `onResult`, a fault to the caller.
    template <class T>
    business::service::ServiceResponderPtr step(void (LoginCommand::*onResult)(const std::shared_ptr<T>&));

    platform::runtime::TimerId timeoutTimer = 0;
    bool timeoutArmed_ = false;
    business::service::ServiceResponderPtr caller_;  // the event's responder, kept past dispose()
    bool sessionBegun_ = false;  // the login answer wrote the session; a later failure ends it
};

// The rows "VDL1.LOGIN_EVENT", "VDL1.LOGOUT_EVENT" (LoginCommand), "VDL1.VALIDATE_EVENT" and
// "VDL1.REFRESH_EVENT" (TokenCommand).
void registerLoginCommands(platform::ioc::Container& container);
// Adds LoginCommand to the commands the "User" service serves.
void addLoginServiceBindings(model::ServiceBindings& bindings);

}  // namespace vindel::control::command
