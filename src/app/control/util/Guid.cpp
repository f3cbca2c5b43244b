#include "app/control/util/Guid.h"

#include "app/control/event/AbstractEvent.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/apps/CountNotificationEvent.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/evaluation/NextEvaluationEvent.h"
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/model/Constants.h"
#include "platform/crypto/Digest.h"
#include "platform/runtime/Clock.h"

namespace vindel::control::util {

namespace {

const std::string& contentsType() { return event::navigation::GetContentsEvent::ID; }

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
        const std::string text = event->requestFieldText(name).value_or(std::string());
        out += (first ? "" : ",") + std::string(name) + "=" + (text.empty() ? "void" : text);
        first = false;
    }
    return out + "}";
}

}  // namespace vindel::control::util
