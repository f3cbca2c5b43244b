#pragma once
// The evaluation session on "Evaluation" (question pages on "Viewer"), and the ping.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class EvaluationDelegate : public AbstractDelegate {
public:
    EvaluationDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void online(int timeOutMs = 0) override {
        send([&](service::Connector& c) { return c.online(timeOutMs); });
    }
    void evaluationFind(In<service::vo::evaluation::OpenRequestVO> record) {
        send([&](service::Connector& c) { return c.evaluationFind(record); });
    }
    void evaluationOpen(In<service::vo::evaluation::OpenRequestVO> record) {
        send([&](service::Connector& c) { return c.evaluationOpen(record); });
    }
    void evaluationOpen64(In<service::vo::evaluation::Open64RequestVO> record) {
        send([&](service::Connector& c) { return c.evaluationOpen64(record); });
    }
    void evaluationNext(In<service::vo::evaluation::NextAndCloseRequestVO> record) {
        send([&](service::Connector& c) { return c.evaluationNext(record); });
    }
    void evaluationAnswer(In<service::vo::evaluation::AnswerRequestVO> record) {
        send([&](service::Connector& c) { return c.evaluationAnswer(record); });
    }
    void evaluationClose(In<service::vo::evaluation::NextAndCloseRequestVO> record) {
        send([&](service::Connector& c) { return c.evaluationClose(record); });
    }
    void questionFind(In<service::vo::evaluation::QuestionFindRequestVO> record) {
        send([&](service::Connector& c) { return c.questionFind(record); });
    }
    void getQuestion(In<service::vo::report::QuestionViewRequestVO> record) {
        send([&](service::Connector& c) { return c.getQuestion(record); });
    }
    void cacheOffline() {
        send([](service::Connector& c) { return c.offlineCache(); });
    }
};

}  // namespace vindel::business::delegate
