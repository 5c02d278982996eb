// GameEvent: the record posted to the event server for each event.
//
// The server reads it by field name and order, so ToJson writes the members
// in declaration order, every one present even when empty, strings as JSON
// strings and value as a JSON number (its shortest float form).
#pragma once

#include <string>

namespace mg {

struct Attribute {
    std::string sessionId;
    std::string eventName;
    std::string platform;
    std::string uuid;
    std::string entry;
    std::string data;
    float value = 0.0f;
    std::string advertisingChannel;
    std::string advertisingCampaign;
    std::string domain;
    std::string operatingSystemName;
    std::string browserName;
    std::string game;
};

struct GameEvent {
    std::string name = "GameEvent";
    Attribute attributes;

    // One line of compact JSON.
    std::string ToJson() const;
};

}  // namespace mg
