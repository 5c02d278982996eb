// NotThreadSafePlayerPref: the session and attribution values every analytics
// event carries (session id, campaign, channel, operating system, device
// model, user id, app version, country), all texts, empty until filled.
//
// One instance for the whole run. Game fills it at creation and on every
// resume, the boot scene adds the country and the attribution handler the
// campaign and channel; the event logger reads it for each event. As the name
// says, it is read and written from the main thread only, without locks.
#pragma once

#include <string>

namespace mg {

class NotThreadSafePlayerPref {
  public:
    std::string SessionId;
    std::string AdvertisingCampaign;
    std::string AdvertisingChannel;
    std::string OS;
    std::string UUID;
    std::string Platform;
    std::string Version;
    std::string Country;

    static NotThreadSafePlayerPref& Instance();
    // Empties every value; for tests.
    static void Reset();
};

}  // namespace mg
