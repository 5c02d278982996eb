/*
 * Plays a configured attribution answer instead of asking a network. FromSettings turns JSON into
 * a Config, InitSDK stores the listener, StartSDK opens the gate, and Update adds up game time
 * until the answer is due. The answer is used up once, even with no listener to hear it.
 */
#include "platform/attribution/ScriptedInstallAttribution.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace mg::platform {

ScriptedInstallAttribution::Config ScriptedInstallAttribution::Config::FromSettings(
    const nlohmann::json& attribution) {
    Config config;
    if (!attribution.is_object()) {
        return config;
    }
    const std::string outcome = attribution.value("outcome", std::string("silence"));
    if (outcome == "conversion") {
        config.outcome = Outcome::Conversion;
    } else if (outcome == "failure") {
        config.outcome = Outcome::Failure;
    } else if (outcome != "silence") {
        spdlog::warn(
            "Unknown attribution outcome \"{}\" in the settings; the stand-in stays silent",
            outcome);
    }
    // Each optional member is looked up and type-checked, so a missing or mistyped one leaves its
    // default in place.
    if (const auto delay = attribution.find("delaySeconds");
        delay != attribution.end() && delay->is_number()) {
        config.delaySeconds = delay->get<double>();
    }
    if (const auto data = attribution.find("conversionData");
        data != attribution.end() && data->is_object()) {
        config.conversionJson = data->dump();
    }
    if (const auto error = attribution.find("error");
        error != attribution.end() && error->is_string()) {
        config.error = error->get<std::string>();
    }
    return config;
}

ScriptedInstallAttribution::ScriptedInstallAttribution(Config config)
    : config_(std::move(config)) {}

void ScriptedInstallAttribution::InitSDK(const std::string&, const std::string&,
                                         InstallAttributionListener* listener) {
    listener_ = listener;
}

void ScriptedInstallAttribution::StartSDK() {
    started_ = true;
}

void ScriptedInstallAttribution::Update(double seconds) {
    if (!started_ || answered_) {
        return;
    }
    elapsed_ += seconds;
    // With a delay of 1.0 and steps of 0.4, the third call answers, at 1.2. Silence returns here
    // every time and never counts as answered.
    if (elapsed_ < config_.delaySeconds || config_.outcome == Outcome::Silence) {
        return;
    }
    // Set before the callback, so an Update made from inside it cannot answer twice.
    answered_ = true;
    if (listener_ == nullptr) {
        return;
    }
    if (config_.outcome == Outcome::Conversion) {
        listener_->OnConversionDataSuccess(config_.conversionJson);
    } else {
        listener_->OnConversionDataFail(config_.error);
    }
}

}  // namespace mg::platform
