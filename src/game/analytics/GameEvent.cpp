/*
 * Writes an event as a single line of JSON, using an ordered JSON type because the plain one would
 * sort the members by name.
 */
#include "game/analytics/GameEvent.h"

#include "platform/analytics/FloatJson.h"

#include <nlohmann/json.hpp>

namespace mg {

std::string GameEvent::ToJson() const {
    const Attribute& a = attributes;
    // The order of this list is the order on the wire. FloatJson keeps the value short: 0.1f
    // widened to double would print as 0.10000000149011612.
    nlohmann::ordered_json attributesJson{
        {"sessionId", a.sessionId},
        {"eventName", a.eventName},
        {"platform", a.platform},
        {"uuid", a.uuid},
        {"entry", a.entry},
        {"data", a.data},
        {"value", platform::FloatJson(a.value)},
        {"advertisingChannel", a.advertisingChannel},
        {"advertisingCampaign", a.advertisingCampaign},
        {"domain", a.domain},
        {"operatingSystemName", a.operatingSystemName},
        {"browserName", a.browserName},
        {"game", a.game},
    };
    nlohmann::ordered_json event{{"name", name}, {"attributes", std::move(attributesJson)}};
    // A stray byte in an event text must not throw out of the logger.
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace mg
