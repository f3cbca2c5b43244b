/*
 * Wires the request commands to a running server process and sends events through them. The
 * constructor points the static Constants at that server, adds model, services and tracker as
 * beans, registers the command table and the endpoint check handler, and only then starts the
 * container. request() attaches a recording responder, dispatches inside the loop's boundary and
 * turns the loop until an answer is recorded; log() and paths() then tell what the server
 * received.
 */
#include "CommandHarness.h"

#include "EndpointCheckStandIn.h"

#include "app/business/service/ServerRouter.h"
#include "app/control/command/RequestCommands.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/model/Constants.h"

namespace vindel::testing {

using business::service::ServiceFault;
using business::service::ServiceResponder;
using model::Constants;

CommandHarness::CommandHarness(std::vector<std::string> serverArgs, int attempts) : server(std::move(serverArgs)) {
    // Constants are static, so the harness built last decides the endpoint and attempts for the
    // whole process; two live harnesses would share them.
    Constants::ENDPOINT = server.baseUrl();
    Constants::SERVICE_REQUEST_ATTEMPTS = attempts;
    Constants::NEEDED_LOGOUT = false;
    tracker = std::make_shared<tracker::Tracker>(analytics, clock, "arm", "AND");
    model = std::make_shared<model::Model>(control::command::requestServiceBindings());
    services = std::make_shared<business::service::Services>(business::service::HttpTransport{http, loop});
    ioc.addBean(model);
    ioc.addBean(services);
    ioc.addBean(tracker);
    control::command::registerRequestCommands(ioc);
    // Stand-in for the server command: ping the serving service, then answer the result whatever
    // the ping found; a fault when no service serves the class.
    ioc.mapHandler(this, control::event::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT,
                   [this](platform::events::Event& e) {
                       ++checks;
                       apptest::answerEndpointCheck(dynamic_cast<control::event::CheckEndpointStatusEvent&>(e),
                                                    *model, *services, loop);
                   });
    loop.setUncaughtErrorHandler(
        [this](const platform::runtime::UncaughtError& error) { uncaught.push_back(error.message); });
    ioc.start();
    // Drops anything logged during start(), so paths() begins with the test's own requests.
    server.clearLog();
}

CommandHarness::~CommandHarness() {
    ioc.shutdown();
    Constants::NEEDED_LOGOUT = false;
}

business::service::ServiceResponderPtr CommandHarness::responder(const std::shared_ptr<Answers>& answers) {
    auto r = std::make_shared<ServiceResponder>();
    r->result = [answers](const business::service::ServiceResult& answer) { answers->results.push_back(answer.result); };
    r->fault = [answers](const ServiceFault& f) { answers->faults.push_back(f); };
    return r;
}

std::shared_ptr<Answers> CommandHarness::request(platform::events::Event& event, int timeoutMs,
                                                 std::shared_ptr<Answers> answers) {
    if (!answers) answers = std::make_shared<Answers>();
    // An event that already has a responder keeps it. If that responder does not record into the
    // passed answers, the wait below runs to its timeout.
    if (auto* request = dynamic_cast<control::event::AbstractEvent*>(&event); request && !request->responder)
        request->responder = responder(answers);
    loop.atBoundary([&] { ioc.dispatcher().dispatchEvent(event); });
    runUntil([&] { return answers->total() > 0; }, timeoutMs);
    // A timeout is not reported separately: the answers come back with total() at 0.
    return answers;
}

bool CommandHarness::runUntil(const std::function<bool()>& pred, int timeoutMs) {
    return loop.runUntil(pred, timeoutMs, 5);
}

void CommandHarness::markAllConnected(bool connected) {
    for (const auto& s : model->serverRouter->servers()) s->connection = connected;
}

nlohmann::json CommandHarness::log() { return nlohmann::json::parse(server.requestLog()); }

std::vector<std::string> CommandHarness::paths() {
    std::vector<std::string> out;
    for (const auto& entry : log()) out.push_back(entry.value("path", ""));
    return out;
}

}  // namespace vindel::testing
