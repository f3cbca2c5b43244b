#pragma once
// The start-up search (FindEndpointEvent): builds the list of known endpoints (the configured online
// one, the saved list, the school servers heard on the network), reuses the stored choice or
// chooses by the fixed rules, checks the chosen endpoint and answers its requester at most once.
// On a start-up (onLoad) the load timer guards the validation fetch and the check, and no busy
// overlay shows; otherwise the search runs as the popup's would (overlay, no guard, the popup
// opens when nothing could be chosen).
//
// Hardening over the bare protocol:
//  - a failure that is raised to the error presenter first gives the requester its one answer, so
//    start-up never hangs behind the alert; only the start-up search marks the login screen to
//    open the connection popup, so a failure in the popup does not come back after a logout;
//  - a stored file that cannot be read is reported and repaired, and the search goes on: a broken
//    ip.xml is deleted (the network is searched as on a first run), a broken servers.xml keeps its
//    whole entries, and a valid ip.xml stays in use.

#include <memory>
#include <string>

#include "app/control/command/EndpointChoice.h"
#include "platform/http/HttpClient.h"

namespace vindel::control::command {

class FindEndpointCommand : public EndpointChoice {
public:
    static constexpr int TIMER_LOAD_TIMEOUT = 3000;  // ms, start-up guard
    static inline const std::string ONLINE_NAME = "VINDEL ONLINE";
    static inline const std::string STORED_SOURCE = "<cant recreate original>";
    static inline const std::string VALIDATION_PATH = "/Static/site/appleValidation_vn.xml";

    void execute(platform::events::Event& event) override;

protected:
    bool showsBusy() const override { return !onLoad_; }
    void onCheckSent() override;
    void onCheckEnded() override { cancelLoadingTimer(); }
    void onChosen() override { answer(Answer::Endpoint); }
    void onNoChoice() override;
    void beforeFailing() override { answer(failureAnswer_); }

    void _checkForValidationFile();
    void _onValidationFileExists(const std::string& bytes);
    void _onValidationFileDoesntExist();
    void _pingLocalhost();
    void _onLocalhostPingResult();
    void _onLocalhostPingFault();
    void _configureInitialEndpoints(bool withLocal, bool validationFile = false);
    void extractAndCreateSavedServes();
    void _extractIPFromFile(bool validationFile);
    ConnectionEndpointPtr _storedEndpoint(const StoredChoice& stored);
    bool _isOnlineEndpoint(ConnectionEndpointVO& endpoint);
    void _ipConfiguredFindOthersSearch();
    ConnectionEndpointPtr _mainEndpoint() const;
    void _onSelectedEndpointUnavailableFailure();
    void _firstConfigSearch();
    ConnectionEndpointPtr _areThereOnlyOnlineEndpoints() const;
    ConnectionEndpointPtr _isThereOneOfflineEndpoint() const;
    void _whenLoadingTimerEndsExecute(std::function<void()> step);
    void _onLoadingTimerEnded();
    void cancelLoadingTimer();

    // How the requester got its one answer. Failed carries the error (the Windows road, see
    // configureReporting); NoEndpoint is the plain "none could be chosen" that also, on the start-up
    // search, marks the login screen to open the connection popup; Unavailable is the stored choice
    // missing from the list.
    enum class Answer { None, Endpoint, NoEndpoint, Unavailable, Failed };
    // Gives the requester its answer unless it has one. A chosen endpoint or an error with no
    // requester to take it is no answer: a later failure still counts.
    void answer(Answer how, const error::VDLError* error = nullptr);
    // The Windows road: configuring after the ping of this machine answers its failure as a fault
    // made from the error (Answer::Failed).
    void configureReporting(bool withLocal);

    bool onLoad_ = true;
    business::service::ServiceResponderPtr responder_;

private:
    bool takeValidation();  // the first outcome of the validation fetch, once

    int portIn_ = 0;
    int portOut_ = 0;
    Answer answered_ = Answer::None;
    // How fail() answers: NoEndpoint, or nothing while configureReporting answers the error itself.
    Answer failureAnswer_ = Answer::NoEndpoint;
    bool _lastIpIsOnline = false;
    bool _findedOnline = false;
    std::shared_ptr<platform::http::HttpRequest> validationRequest_;
    bool validationPending_ = false;
    int validationStatus_ = 0;
    platform::runtime::TimerId _appLoadTimer = 0;
    std::function<void()> _endOfLoadingTimerCallback;
};

}  // namespace vindel::control::command
