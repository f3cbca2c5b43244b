#pragma once
// Request ids, one current id per event type. A request sent again with the same type and field
// values within the refresh time after the id's last use gets the same id (so a resend carries the
// id of the first send); changed values, a longer pause, or a type the relation table resets give
// a new one. The id is the MD5 (32 lowercase hex digits) of the type, the flattened fields and the
// id's first time stamp. Entries are cleared only inside getGuid(); no timer runs.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vindel::platform::runtime { class Clock; }
namespace vindel::control::event { class AbstractEvent; }

namespace vindel::control::util {

struct GuidVO {
    std::string GUID;
    std::int64_t initialTimeStamp = 0;  // ms since 1970, when the id was made; part of the hash
    std::int64_t currentTimeStamp = 0;  // ms since 1970, the id's last use
};

class Guid {
public:
    static inline const std::string INVALIDATE_ALL_EVENTS = "Guid.INVALIDATE_ALL_EVENTS";

    // Times come from the clock's wall time; the refresh time from GUID_REFRESH_TIME of Constants.
    explicit Guid(const platform::runtime::Clock& clock);

    std::string getGuid(const event::AbstractEvent& event);

    const std::map<std::string, GuidVO>& guids() const { return guids_; }
    const std::map<std::string, std::vector<std::string>>& guidRelations() const { return guidRelations_; }

    // The flattened text of an event's request fields: {responder={},idQuestion=7,height=void}.
    static std::string toStrParams(const event::AbstractEvent* event);

protected:
    void cleanInvalidGUIDs(const std::string& type);
    GuidVO generate(const event::AbstractEvent& event, std::int64_t firstTimeStamp = 0) const;

private:
    const platform::runtime::Clock& clock_;
    std::map<std::string, GuidVO> guids_;
    std::map<std::string, std::vector<std::string>> guidRelations_;
};

}  // namespace vindel::control::util
