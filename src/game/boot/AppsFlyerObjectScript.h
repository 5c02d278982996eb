// AppsFlyerObjectScript: the install-attribution handler on the boot scene's
// attribution object.
//
// It starts the attribution service once per run and turns its conversion
// data into the campaign and channel every analytics event carries: kept in
// NotThreadSafePlayerPref for this run and in the preference store for the
// next ones. The boot scene hears about the answer through the two callbacks
// it sets before the answer can arrive.
//
// Channel rules: the media source names the channel, except that an install
// marked as coming from the social network ("is_fb" true) is "Facebook"; with
// no media source there is no channel, whatever "is_fb" says.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"
#include "platform/attribution/InstallAttribution.h"

#include <functional>
#include <string>

namespace mg {

class AppsFlyerObjectScript final : public engine::Component,
                                    public platform::InstallAttributionListener {
  public:
    struct Attribution {
        std::string campaign;
        std::string channel;
    };

    static AppsFlyerObjectScript* Instance() {
        return engine::SceneSingletons::Find<AppsFlyerObjectScript>();
    }

    // Campaign and channel of a conversion-data text; empty for anything that
    // is not a JSON object.
    static Attribution ReadConversionData(const std::string& conversionJson);

    // Credentials and switches, set where the scene is built.
    std::string devKey;
    std::string appID;
    bool isDebug = false;
    bool getConversionData = true;

    std::function<void()> OnConversionDataSuccessCallback;
    std::function<void(const std::string&)> OnConversionDataFailCallback;

    void OnConversionDataSuccess(const std::string& conversionJson) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionJson) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

  protected:
    void Start() override;
    void Update(double dt) override;
    void OnDestroy() override;

  private:
    platform::InstallAttribution* service_ = nullptr;
};

}  // namespace mg
