// SceneLoader: the boot scene's controller, alive from the first frame to the
// end of the run.
//
// At its start it loads the settings record, registers a first-time player
// (the analytics user id becomes the player id, written to the settings file
// at once), waits for install attribution at most four seconds of game time,
// looks up the country, and loads the main scene in the background behind the
// loading screen: a bar, its percentage and "Player Id: ...". The screen
// closes once the scene is loaded and loading may finish (at once for a
// returning player; for a new one after the first attribution answer or the
// time-out). Every later reload of the main scene (a world change, a cloud
// restore) comes back through UnhideAndLoadMain on the same controller.
//
// The main scene is never shown before one second has passed: the load
// starts after a one-second wait, so the loading screen never just flickers.
#pragma once

#include "data/records/GameSettings.h"
#include "engine/render/Text.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/ui/Slider.h"
#include "game/boot/CountryLookup.h"
#include "game/game/SaveFileNames.h"
#include "game/game/TapGate.h"

#include <memory>
#include <string>

namespace mg {

struct CoreServices;

class SceneLoader final : public engine::Component {
  public:
    static constexpr double kAttributionTimeoutSeconds = 4.0;
    static constexpr double kMainSceneDelaySeconds = 1.0;
    static constexpr std::string_view version = SaveFileNames::version;

    static SceneLoader* Instance() { return engine::SceneSingletons::Find<SceneLoader>(); }

    // Set where the boot scene is built; children of this component's node,
    // so they live exactly as long as it does.
    engine::Node* loadingScreen = nullptr;
    engine::Node* AppsFlyerObject = nullptr;
    engine::Slider* FillBar = nullptr;
    engine::Text* percentLoadedText = nullptr;
    engine::Text* userIdText = nullptr;

    bool CanLoadGameScene = true;
    bool isLoading = false;
    std::shared_ptr<const engine::SceneLoad> currentLoadingOperation;

    void StartLoadingMain();
    void Show(std::shared_ptr<const engine::SceneLoad> operation);
    void Hide();
    void SetProgress(float progress);
    // Re-reads the save files, shows the loading screen and loads the main
    // scene again. After a save that failed the files are older than the
    // live records, so a caller can keep the records as they are.
    enum class Reload { SaveFiles, KeepLiveRecords };
    void UnhideAndLoadMain(Reload reload = Reload::SaveFiles);

    // The percentage text of a progress: its ceiling, "0.901" shows "91%".
    static std::string PercentText(float progress);

  protected:
    void Awake() override;
    void Start() override;
    void Update(double dt) override;
    void OnDestroy() override;

  private:
    GameSettings& Settings() const;
    void RegisterNewUser();
    void OnConversionSuccess();
    void OnConversionFailed(const std::string& error);
    engine::Routine AttributionTimeout();
    engine::Routine LoadMainAfterDelay();
    engine::Routine DetectCountry();
    // Shows the loading screen and holds the tap gate's "loading" cover until
    // Hide: the game below must not take taps while it is hidden.
    void CoverGame();

    const CoreServices* services_ = nullptr;
    TapGate::Cover loadingCover_;
};

}  // namespace mg
