// Country: the answer of the address-geolocation service, member by member.
// Only `country` (the country's name) is used; the rest is kept so the log of
// a look-up shows what the service said.
//
// The service answers with texts and, for some members, numbers (lat, lon);
// FromJson takes both as text and ignores members it does not know.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mg {

struct Country {
    std::string businessName;
    std::string businessWebsite;
    std::string city;
    std::string continent;
    std::string country;
    std::string countryCode;
    std::string ipName;
    std::string ipType;
    std::string isp;
    std::string lat;
    std::string lon;
    std::string org;
    std::string query;
    std::string region;
    std::string status;

    // nullopt when the text is not a JSON object.
    static std::optional<Country> FromJson(std::string_view text);
};

}  // namespace mg
