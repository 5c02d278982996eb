// The desktop stand-in of the analytics service: every event becomes one JSON
// line in a file of the data folder ("gameanalytics.jsonl" by default), with
// the event's kind and its arguments under their own names.
#pragma once

#include "platform/analytics/GameAnalyticsService.h"
#include "platform/analytics/JsonLinesFile.h"

#include <filesystem>

namespace mg::platform {

class JsonLinesGameAnalytics final : public GameAnalyticsService {
  public:
    static constexpr const char* kFileName = "gameanalytics.jsonl";

    explicit JsonLinesGameAnalytics(const std::filesystem::path& dataFolder);

    void Initialize() override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02) override;
    void NewDesignEvent(const std::string& eventName) override;
    void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void NewAdEvent(AdAction action, AdType type, const std::string& sdkName,
                    const std::string& placement, std::int64_t duration) override;
    void NewBusinessEventGooglePlay(const std::string& currency, int amountInCents,
                                    const std::string& itemType, const std::string& itemId,
                                    const std::string& cartType, const std::string& receipt,
                                    const std::string& signature) override;

  private:
    JsonLinesFile file_;
};

}  // namespace mg::platform
