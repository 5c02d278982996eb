// The keys under which the session and attribution values are kept in the
// preference store between runs.
#pragma once

#include <string_view>

namespace mg {

struct Constants {
    static constexpr std::string_view SessionIdKey = "sessionId";
    static constexpr std::string_view AdvertisingChannelKey = "advertisingChannel";
    static constexpr std::string_view AdvertisingCampaignKey = "advertisingCampaign";
};

}  // namespace mg
