// The desktop stand-in of the social network's app events: each call becomes
// one JSON line in "appevents.jsonl" in the data folder. Initialisation
// completes at once, as it does on a device with the service's app installed.
#pragma once

#include "platform/analytics/AppEventsService.h"
#include "platform/analytics/JsonLinesFile.h"

#include <filesystem>

namespace mg::platform {

class JsonLinesAppEvents final : public AppEventsService {
  public:
    static constexpr const char* kFileName = "appevents.jsonl";

    explicit JsonLinesAppEvents(const std::filesystem::path& dataFolder);

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogPurchase(double amount, const std::string& currency,
                     const Parameters& parameters) override;
    void LogAppEvent(const std::string& name, double valueToSum,
                     const Parameters& parameters) override;

  private:
    JsonLinesFile file_;
    bool initialized_ = false;
};

}  // namespace mg::platform
