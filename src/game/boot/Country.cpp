/*
 * Reads a geolocation answer into a Country, tolerating missing members and numbers in place of
 * text.
 */
#include "game/boot/Country.h"

#include <nlohmann/json.hpp>

namespace mg {
namespace {

// A number is stored as its JSON text, so 52.5 becomes "52.5". A missing member, null, true or a
// nested value leaves the field as it was, which is empty for a fresh Country.
void ReadText(const nlohmann::json& object, const char* name, std::string& field) {
    const auto member = object.find(name);
    if (member == object.end()) {
        return;
    }
    if (member->is_string()) {
        field = member->get<std::string>();
    } else if (member->is_number()) {
        field = member->dump();
    }
}

}  // namespace

std::optional<Country> Country::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // Only malformed text or a non-object gives nullopt. An empty object still returns a Country
    // with every field empty, so callers must check the field they need.
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    Country c;
    ReadText(json, "businessName", c.businessName);
    ReadText(json, "businessWebsite", c.businessWebsite);
    ReadText(json, "city", c.city);
    ReadText(json, "continent", c.continent);
    ReadText(json, "country", c.country);
    ReadText(json, "countryCode", c.countryCode);
    ReadText(json, "ipName", c.ipName);
    ReadText(json, "ipType", c.ipType);
    ReadText(json, "isp", c.isp);
    ReadText(json, "lat", c.lat);
    ReadText(json, "lon", c.lon);
    ReadText(json, "org", c.org);
    ReadText(json, "query", c.query);
    ReadText(json, "region", c.region);
    ReadText(json, "status", c.status);
    return c;
}

}  // namespace mg
