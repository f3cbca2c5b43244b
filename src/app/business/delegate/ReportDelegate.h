/*
 * Passes report and monitoring requests to the matching service::Connector operations through the
 * inherited send, which receives each call handle. The class adds no state, and its methods differ
 * only in the record they take and the operation they name.
 */
#pragma once
// Performance reports and monitoring on "Report" (question pages on "Viewer"), and the ping.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class ReportDelegate : public AbstractDelegate {
public:
    ReportDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void online(int timeOutMs = 0) override {
        send([&](service::Connector& c) { return c.online(timeOutMs); });
    }
    // The record's type matters beyond its fields: when HTTPService::_request gets a
    // PerformanceRequestVO as body, it uses Constants::PERFORMANCE_REFRESH_TIME as the idle time.
    void listPerformance(In<service::vo::apps::performance::PerformanceRequestVO> record) {
        send([&](service::Connector& c) { return c.listPerformance(record); });
    }
    void listPerformanceStrengths(In<service::vo::apps::performance::PerformanceRequestVO> record) {
        send([&](service::Connector& c) { return c.listPerformanceStrengths(record); });
    }
    void listPerformanceWeaknesses(In<service::vo::apps::performance::PerformanceRequestVO> record) {
        send([&](service::Connector& c) { return c.listPerformanceWeaknesses(record); });
    }
    void listPerformanceDetails(In<service::vo::apps::performance::PerformanceRequestVO> record) {
        send([&](service::Connector& c) { return c.listPerformanceDetails(record); });
    }
    void listTeachersPerformance(In<service::vo::apps::performance::PerformanceRequestVO> record) {
        send([&](service::Connector& c) { return c.listTeachersPerformance(record); });
    }
    // The monitoring operations carry the prefix "monitoring" on the connector, which the names
    // here leave out.
    void listClasses(In<service::vo::apps::monitoring::MonitoringListRequestVO> record) {
        send([&](service::Connector& c) { return c.monitoringListClasses(record); });
    }
    void visualizeStudentTrack(In<service::vo::apps::monitoring::MonitoringRequestVO> record) {
        send([&](service::Connector& c) { return c.monitoringVisualizeStudentTrack(record); });
    }
    // Calls monitoringGetQuestion. The connector's getQuestion takes the same record type, so the
    // compiler would not notice if the two were swapped.
    void getQuestionMonitoring(In<service::vo::report::QuestionViewRequestVO> record) {
        send([&](service::Connector& c) { return c.monitoringGetQuestion(record); });
    }
    void cacheOffline() {
        send([](service::Connector& c) { return c.offlineCache(); });
    }
};

}  // namespace vindel::business::delegate
