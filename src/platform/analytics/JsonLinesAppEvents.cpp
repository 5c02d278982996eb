/*
 * Records app-event calls by passing each to a JsonLinesFile as an object tagged with its "event"
 * kind. Only Init touches initialized_; the other calls write their line whether or not it has
 * run.
 */
#include "platform/analytics/JsonLinesAppEvents.h"

namespace mg::platform {

JsonLinesAppEvents::JsonLinesAppEvents(const std::filesystem::path& dataFolder)
    : file_(dataFolder / kFileName) {}

void JsonLinesAppEvents::Init(std::function<void()> onInitialized) {
    // Repeated calls log "init" once but still run their callback. The flag is set beforehand, so
    // IsInitialized is true inside it.
    if (!initialized_) {
        initialized_ = true;
        file_.Append({{"event", "init"}});
    }
    if (onInitialized) {
        onInitialized();
    }
}

void JsonLinesAppEvents::ActivateApp() {
    file_.Append({{"event", "activateApp"}});
}

void JsonLinesAppEvents::LogPurchase(double amount, const std::string& currency,
                                     const Parameters& parameters) {
    file_.Append({{"event", "purchase"},
                  {"amount", amount},
                  {"currency", currency},
                  {"parameters", parameters}});
}

void JsonLinesAppEvents::LogAppEvent(const std::string& name, double valueToSum,
                                     const Parameters& parameters) {
    file_.Append({{"event", "appEvent"},
                  {"name", name},
                  {"valueToSum", valueToSum},
                  {"parameters", parameters}});
}

}  // namespace mg::platform
