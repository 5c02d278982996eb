// The desktop stand-in of install attribution: what it answers is a setting.
//
//   "attribution": { "outcome": "conversion" | "failure" | "silence",
//                    "delaySeconds": 1.0,
//                    "conversionData": { "campaign": "...", "media_source": "...", "is_fb": "true"
//                    }, "error": "..." }
//
// The answer comes delaySeconds of game time after StartSDK, once per run, so
// every start path of the boot scene (data in time, a failure, the time-out)
// can be played on the desktop and in tests. Unknown outcomes are read as
// silence, with a warning: a setting typo must not fake a conversion.
#pragma once

#include "platform/attribution/InstallAttribution.h"

#include <nlohmann/json.hpp>

#include <string>

namespace mg::platform {

class ScriptedInstallAttribution final : public InstallAttribution {
  public:
    enum class Outcome { Conversion, Failure, Silence };

    struct Config {
        Outcome outcome = Outcome::Silence;
        double delaySeconds = 1.0;
        // A JSON object, written as the service hands it over.
        std::string conversionJson = "{}";
        std::string error = "stand-in attribution failure";

        // Reads the "attribution" object of the settings; absent members keep
        // the defaults above.
        static Config FromSettings(const nlohmann::json& attribution);
    };

    explicit ScriptedInstallAttribution(Config config);

    void SetIsDebug(bool debug) override { debug_ = debug; }
    void InitSDK(const std::string& devKey, const std::string& appId,
                 InstallAttributionListener* listener) override;
    void StartSDK() override;
    void Update(double seconds) override;

    bool IsDebug() const { return debug_; }
    bool Started() const { return started_; }

  private:
    Config config_;
    InstallAttributionListener* listener_ = nullptr;
    bool debug_ = false;
    bool started_ = false;
    bool answered_ = false;
    double elapsed_ = 0.0;
};

}  // namespace mg::platform
