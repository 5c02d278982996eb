// The analytics service the game reports progression, design, resource, ad and
// business events to. The enumerations carry that service's own vocabulary so
// a real SDK can be put behind the interface unchanged.
#pragma once

#include <cstdint>
#include <string>

namespace mg::platform {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class ResourceFlowType { Undefined, Source, Sink };
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

const char* ToString(ProgressionStatus status);
const char* ToString(ResourceFlowType flow);
const char* ToString(AdAction action);
const char* ToString(AdType type);

class GameAnalyticsService {
  public:
    virtual ~GameAnalyticsService() = default;

    virtual void Initialize() = 0;
    // progression02 empty: a one-level progression.
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02) = 0;
    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& sdkName,
                            const std::string& placement, std::int64_t duration) = 0;
    virtual void NewBusinessEventGooglePlay(const std::string& currency, int amountInCents,
                                            const std::string& itemType, const std::string& itemId,
                                            const std::string& cartType, const std::string& receipt,
                                            const std::string& signature) = 0;
};

}  // namespace mg::platform
