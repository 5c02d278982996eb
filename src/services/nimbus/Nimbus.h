// Nimbus: the exchange SDK's set-up, with the Facebook Audience Network
// demand it bids with. InitializeFromResourceSettings is what the game calls
// at start: the keys and the app description come from "NimbusSettings".
// Off Android every getter answers false or "" and nothing is initialised.
#pragma once

#include "platform/java/JavaValue.h"

#include <string>

namespace mg::nimbus {

inline constexpr const char* kNimbusClass = "com.adsbynimbus.Nimbus";
inline constexpr const char* kFanDemandProviderClass = "com.adsbynimbus.request.FANDemandProvider";

class Nimbus {
  public:
    static void Initialize(const platform::java::JavaRef& context, const std::string& publisherKey,
                           const std::string& apiKey, const std::string& fbAppId);
    static void InitializeForCurrentActivity(const std::string& publisherKey,
                                             const std::string& apiKey, const std::string& fbAppId);
    // False when there are no "NimbusSettings".
    static bool InitializeFromResourceSettings();

    static void SetTestMode(bool enabled);
    static bool IsTestMode();
    static void SetCOPPA(bool enabled);
    static bool IsCOPPA();
    static void SetSessionId(const std::string& sessionId);
    static std::string GetSessionId();
    static std::string GetUserAgent();
    static std::string GetId();
    static std::string GetApiKey();
    static std::string GetPublisherKey();
};

}  // namespace mg::nimbus
