// The social network's app-events service: app activations, purchases, ad
// impressions and a few named events. Initialisation completes
// asynchronously on the real service, so it takes a completion callback.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace mg::platform {

class AppEventsService {
  public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AppEventsService() = default;

    virtual bool IsInitialized() const = 0;
    // Calls onInitialized once initialisation has completed (at once if it has).
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(double amount, const std::string& currency,
                             const Parameters& parameters) = 0;
    virtual void LogAppEvent(const std::string& name, double valueToSum,
                             const Parameters& parameters) = 0;
};

}  // namespace mg::platform
