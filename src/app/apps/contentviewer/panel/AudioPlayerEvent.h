#pragma once
// The audio panel's notice that its sound stream could not be made; does not bubble.

#include <any>
#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace vindel::apps::contentviewer::panel {

class AudioPlayerEvent final : public platform::events::Event {
public:
    static constexpr const char* ERROR_EVENT = "apps.contentviewer.audio.ERROR_EVENT";  // data: VDLError

    explicit AudioPlayerEvent(std::string type, bool bubbles = false, std::any data = {})  // the platform Event carries its payload untyped
        : Event(std::move(type), bubbles, std::move(data)) {}
    std::string_view className() const override { return "AudioPlayerEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<AudioPlayerEvent>(*this); }
};

}  // namespace vindel::apps::contentviewer::panel
