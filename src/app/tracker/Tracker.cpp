/*
 * Passes tracking calls through a debug trace to one back-end tracker, picked in the constructor
 * from the architecture and platform code. The static functions fill one process-wide record,
 * which getInstance reads when it makes the instance, so configure and setProperties have to come
 * before that first call. Timings keep state here between calls: startTimingEvent stores a clock
 * reading and trackTiming turns it into a duration.
 */
#include "app/tracker/Tracker.h"

#include <sstream>

#include "app/brevio/utils/Information.h"
#include "app/base/Trace.h"

namespace vindel::tracker {

using brevio::utils::Information;
using control::util::trace;
using platform::runtime::Clock;

namespace {

// Takes the place of a null service in the Tracker constructor, so the back-end trackers receive
// an object in either case. It reports itself unsupported and drops what it is given.
class SilentService final : public AnalyticsBackend {
public:
    bool isSupported() const override { return false; }
    void initialize(const std::string&, const std::string&, const std::string&, int) override {}
    void trackView(const std::string&) override {}
    void trackEvent(const std::string&, const std::string&, const std::optional<std::string>&,
                    const std::optional<std::int64_t>&) override {}
    void trackException(bool, const std::optional<std::string>&) override {}
    void trackTiming(const std::string&, std::int64_t, const std::optional<std::string>&,
                     const std::optional<std::string>&) override {}
    void setCustomDimension(int, const std::string&) override {}
    void setCustomMetric(int, std::int64_t) override {}
    void clearCustomDimension(int) override {}
    void clearCustomMetric(int) override {}
};

struct Shared {
    std::shared_ptr<AnalyticsBackend> service;
    const Clock* clock = nullptr;
    Tracker::Properties properties;
    std::unique_ptr<Tracker> instance;
};
// The static is built on the first call, so code that runs during start-up of other units finds it
// ready too.
Shared& shared() {
    static Shared s;
    return s;
}

// Start-up configures the loop's clock (AnalyticsService::install); a tracker made before that, or
// without it, times with the system's.
const Clock& defaultClock() {
    static platform::runtime::SystemClock clock;
    return clock;
}

// For trace lines only: an absent text shows as "null", while the back end still gets the empty
// optional.
std::string text(const std::optional<std::string>& s) { return s ? *s : "null"; }

void debugTrace(const std::string& line) {
    if (Information::isDebugger()) trace("[Tracker]", line);
}

}  // namespace

// The architecture is tested first, so "x86" with "AND" still gives Desktop. Both compares are
// exact, and a platform code other than "AND", the empty one included, falls to IOS.
Tracker::BackendKind Tracker::selectBackend(const std::string& cpuArchitecture, const std::string& platformCode) {
    if (cpuArchitecture == "x86") return BackendKind::Desktop;
    return platformCode == "AND" ? BackendKind::Android : BackendKind::IOS;
}

// Nothing reaches an instance that already exists: it keeps the service and clock it was made
// with. The clock is not owned and the instance holds a reference to it, so it must outlive the
// instance.
void Tracker::configure(std::shared_ptr<AnalyticsBackend> service, const Clock* clock) {
    shared().service = std::move(service);
    shared().clock = clock;
}

void Tracker::setProperties(Properties properties) { shared().properties = std::move(properties); }

bool Tracker::isConfigured() { return shared().service != nullptr; }

// Compares addresses. A null argument gives false, even when no service is configured.
bool Tracker::isConfiguredWith(const AnalyticsBackend* service) {
    return service && shared().service.get() == service;
}

Tracker& Tracker::getInstance() {
    Shared& s = shared();
    if (!s.instance) {
        s.instance = std::make_unique<Tracker>(s.service, s.clock ? *s.clock : defaultClock(),
                                               Information::cpuArchitecture(), Information::platformCode(), s.properties);
    }
    return *s.instance;
}

// Ends the life of references that getInstance returned earlier and forgets started timings. The
// next getInstance builds from the shared service, clock and properties as they then are.
void Tracker::resetInstance() { shared().instance.reset(); }

Tracker::Tracker(std::shared_ptr<AnalyticsBackend> service, const Clock& clock, const std::string& cpuArchitecture,
                 const std::string& platformCode, const Properties& properties)
    : clock_(clock) {
    // Has to come before the switch, where the chosen case moves the service into its tracker.
    if (!service) service = std::make_shared<SilentService>();
    switch (selectBackend(cpuArchitecture, platformCode)) {
        case BackendKind::Android: backend_ = std::make_unique<AndroidTracker>(std::move(service)); break;
        case BackendKind::IOS: backend_ = std::make_unique<IOSTracker>(std::move(service)); break;
        case BackendKind::Desktop: backend_ = std::make_unique<DesktopTracker>(std::move(service)); break;
    }
    // Properties go in ahead of initialize, so the back end already holds them when it starts.
    for (const auto& [name, value] : properties) backend_->setProperty(name, value);
    backend_->initialize();
}

void Tracker::trackView(const std::string& screen) {
    debugTrace("trackView " + screen);
    backend_->trackView(screen);
}

void Tracker::trackEvent(const TrackEventVO& vo) {
    std::ostringstream line;
    // A record without a label or value is traced with "null" and "nan".
    line << "trackEvent " << vo.category << " " << vo.action << " " << text(vo.label) << " " << vo.value;
    debugTrace(line.str());
    backend_->trackEvent(vo);
}

void Tracker::trackException(const TrackExceptionVO& vo) {
    debugTrace(std::string("trackException ") + (vo.fatal ? "true " : "false ") + text(vo.description));
    backend_->trackException(vo);
}

// Starting a name again overwrites its earlier reading, so the duration runs from the latest
// start.
void Tracker::startTimingEvent(const std::string& name) { timingStarts_[name] = clock_.nowMs(); }

// The record is taken by value, so filling in the duration leaves the caller's copy alone. The
// separate name is just the key of the stored start; vo.name is what gets traced and sent.
void Tracker::trackTiming(TrackTimingVO vo, const std::optional<std::string>& name) {
    if (name && vo.duration == 0) {
        auto start = timingStarts_.find(*name);
        // A stored reading of zero or less counts as no start. The return comes before the trace,
        // so nothing is logged either.
        if (start == timingStarts_.end() || start->second <= 0) return;
        // Started at 1000 ms and now at 3500 ms, the record goes out with 2500. The start is then
        // erased, so a second call with that name and a zero duration sends nothing.
        vo.duration = static_cast<std::uint32_t>(clock_.nowMs() - start->second);
        timingStarts_.erase(start);
    }
    debugTrace("trackTiming " + vo.category + " " + std::to_string(vo.duration) + " " + text(vo.name) + " " +
               text(vo.label));
    backend_->trackTiming(vo);
}

void Tracker::setCustomDimension(const CustomDimensionVO& vo) {
    debugTrace("setCustomDimension " + std::to_string(vo.index) + " " + vo.value);
    backend_->setCustomDimension(vo);
}
void Tracker::setCustomMetric(const CustomMetricVO& vo) {
    debugTrace("setCustomMetric " + std::to_string(vo.index) + " " + std::to_string(vo.value));
    backend_->setCustomMetric(vo);
}
void Tracker::clearCustomDimension(std::uint32_t index) {
    debugTrace("clearCustomDimension " + std::to_string(index));
    backend_->clearCustomDimension(index);
}
void Tracker::clearCustomMetric(std::uint32_t index) {
    debugTrace("clearCustomMetric " + std::to_string(index));
    backend_->clearCustomMetric(index);
}
// Goes through the single clear, so each index gets its own trace line. An empty list does
// nothing.
void Tracker::clearCustomDimensions(const std::vector<std::uint32_t>& indexes) {
    for (std::uint32_t i : indexes) clearCustomDimension(i);
}
void Tracker::clearCustomMetrics(const std::vector<std::uint32_t>& indexes) {
    for (std::uint32_t i : indexes) clearCustomMetric(i);
}

}  // namespace vindel::tracker
