#include "app/control/util/Guid.h"

#include <functional>

#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/business/service/vo/navigation/NavigationNodeResponseVO.h"
#include "app/control/event/AbstractEvent.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/apps/CountNotificationEvent.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/evaluation/NextEvaluationEvent.h"
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/model/Constants.h"
#include "platform/crypto/Digest.h"
#include "platform/json/Flattener.h"
#include "platform/json/NumberText.h"
#include "platform/runtime/Clock.h"

namespace vindel::control::util {

namespace {

const std::string& contentsType() { return event::navigation::GetContentsEvent::ID; }

// The text of one value, or "" when it counts as empty (the caller writes "void").
std::string valueText(const std::any& value);

template <class T>
std::string listText(const std::vector<T>& items) {
    // Only the emptiness of the joined text matters: a non-empty list flattens as "{}".
    if (items.empty()) return {};
    if (items.size() == 1 && valueText(std::any(items.front())).empty()) return {};
    return "{}";
}

std::string recordText(const platform::json::Record* record) {
    return record ? platform::json::flatten(record) : std::string();
}

std::string valueText(const std::any& value) {
    if (!value.has_value()) return {};
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* s = std::any_cast<const char*>(&value)) return *s ? std::string(*s) : std::string();
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "true" : "";
    if (auto* i = std::any_cast<int>(&value)) return *i == 0 ? "" : std::to_string(*i);
    if (auto* l = std::any_cast<long>(&value)) return *l == 0 ? "" : std::to_string(*l);
    if (auto* l = std::any_cast<long long>(&value)) return *l == 0 ? "" : std::to_string(*l);
    if (auto* d = std::any_cast<double>(&value)) return *d == 0 ? "" : platform::json::numberText(*d);
    if (auto* f = std::any_cast<float>(&value)) return *f == 0 ? "" : platform::json::numberText(*f);
    if (auto* a = std::any_cast<std::any>(&value)) return valueText(*a);
    if (auto* v = std::any_cast<std::vector<std::string>>(&value)) return listText(*v);
    if (auto* v = std::any_cast<std::vector<int>>(&value)) return listText(*v);
    if (auto* v = std::any_cast<std::vector<double>>(&value)) return listText(*v);
    if (auto* r = std::any_cast<business::service::ServiceResponderPtr>(&value)) return *r ? "{}" : "";
    if (auto* f = std::any_cast<std::function<void()>>(&value)) return *f ? "{}" : "";
    if (auto* p = std::any_cast<event::Point>(&value)) {
        auto part = [](double n) { return n == 0 ? std::string("void") : platform::json::numberText(n); };
        return "{x=" + part(p->x) + ",y=" + part(p->y) + "}";
    }
    if (auto* n = std::any_cast<event::navigation::NodePtr>(&value)) return recordText(n->get());
    if (auto* r = std::any_cast<std::shared_ptr<business::service::vo::apps::performance::PerformanceRequestVO>>(&value))
        return recordText(r->get());
    if (auto* r = std::any_cast<std::shared_ptr<const platform::json::Record>>(&value)) return recordText(r->get());
    return "{}";  // any other object: no declared data fields
}

}  // namespace

Guid::Guid(const platform::runtime::Clock& clock) : clock_(clock) {
    const std::vector<std::string> contents{contentsType()};
    guidRelations_ = {
        {event::ContentEvent::CONTENT_OPEN_EVENT, contents},
        {event::ContentEvent::CONTENT_OPEN_FROM_INTERNAL_APP_EVENT, contents},
        {event::apps::CountNotificationEvent::ID, {event::apps::CountNotificationEvent::ID}},
        {event::navigation::GetIndicationsEvent::ID, {event::navigation::GetIndicationsEvent::ID}},
        {event::evaluation::AnswerEvaluationEvent::ID, {INVALIDATE_ALL_EVENTS}},
        {event::evaluation::NextEvaluationEvent::ID, {INVALIDATE_ALL_EVENTS}},
    };
}

std::string Guid::getGuid(const event::AbstractEvent& event) {
    const std::string type = event.type();
    cleanInvalidGUIDs(type);
    auto it = guids_.find(type);
    if (it == guids_.end()) return guids_.emplace(type, generate(event)).first->second.GUID;
    const GuidVO test = generate(event, it->second.initialTimeStamp);
    if (test.GUID != it->second.GUID) it->second = generate(event);
    else it->second.currentTimeStamp = clock_.wallMs();
    return it->second.GUID;
}

void Guid::cleanInvalidGUIDs(const std::string& type) {
    if (type == contentsType()) guids_.erase(type);
    const std::int64_t now = clock_.wallMs();
    const std::int64_t refresh = model::Constants::GUID_REFRESH_TIME;
    std::erase_if(guids_, [&](const auto& entry) { return now - entry.second.currentTimeStamp > refresh; });
    auto relation = guidRelations_.find(type);
    if (relation == guidRelations_.end() || relation->second.empty()) return;
    if (relation->second.front() == INVALIDATE_ALL_EVENTS) {
        guids_.clear();
        return;
    }
    for (const auto& cleared : relation->second) guids_.erase(cleared);
}

GuidVO Guid::generate(const event::AbstractEvent& event, std::int64_t firstTimeStamp) const {
    const std::int64_t t = firstTimeStamp != 0 ? firstTimeStamp : clock_.wallMs();
    GuidVO vo;
    vo.GUID = platform::crypto::md5Hex(event.type() + toStrParams(&event) + std::to_string(t));
    vo.initialTimeStamp = vo.currentTimeStamp = t;
    return vo;
}

std::string Guid::toStrParams(const event::AbstractEvent* event) {
    if (!event) return {};
    std::string out = "{";
    bool first = true;
    for (std::string_view name : event->requestFieldNames()) {
        const auto value = event->property(name);
        std::string text = value ? valueText(*value) : std::string();
        out += (first ? "" : ",") + std::string(name) + "=" + (text.empty() ? "void" : text);
        first = false;
    }
    return out + "}";
}

}  // namespace vindel::control::util
