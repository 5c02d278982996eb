/*
 * Runs every load of the main scene through one path: StartLoadingMain waits, LoadMainAfterDelay
 * hands the load operation to Show, and Update copies its progress to the screen until Hide. Two
 * independent conditions close the screen, the operation being done and CanLoadGameScene, which
 * the attribution callbacks or the time-out raise for a new player. Awake must claim the singleton
 * and store the services before anything else here can reach the records.
 */
#include "game/boot/SceneLoader.h"

#include "engine/app/App.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/system/DeviceLog.h"
#include "engine/system/Settings.h"
#include "game/analytics/EventLogger.h"
#include "game/boot/AppsFlyerObjectScript.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/game/LocalSaves.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "platform/analytics/AnalyticsSession.h"
#include "platform/http/HttpClient.h"

#include <cmath>

namespace mg {

std::string SceneLoader::PercentText(float progress) {
    // In float arithmetic, as the progress itself is a float: 0.07f times 100
    // rounds to 7 exactly, where the widened double would read 7.0000000298
    // and show 8%.
    const float percent = std::ceil(progress * 100.0f);
    return std::to_string(static_cast<int>(percent)) + "%";
}

void SceneLoader::Awake() {
    if (!engine::SceneSingletons::Claim(*this)) {
        return;
    }
    services_ = &GetApp().Services().Get<CoreServices>();
}

void SceneLoader::OnDestroy() {
    engine::SceneSingletons::Release(*this);
}

GameSettings& SceneLoader::Settings() const {
    return services_->records.gameSettings;
}

void SceneLoader::Start() {
    // A copy whose claim failed in Awake still has a null services_, so this check has to come
    // before the first use of the records.
    if (!engine::SceneSingletons::Holds(*this)) {
        return;
    }
    services_->saves.LoadGameSettingsData();
    if (Settings().IsNewUser()) {
        RegisterNewUser();
    } else {
        engine::LogInfo("(ZORVIKGames) Not New User Start");
        CanLoadGameScene = true;
    }
    // Comes after the registration because it shows the player id, which RegisterNewUser has only
    // just set for a new player.
    StartLoadingMain();
    StartRoutine(DetectCountry());
}

void SceneLoader::RegisterNewUser() {
    engine::LogInfo("(ZORVIKGames) New User Start");
    Settings().userId = services_->analyticsSession.UserId();
    Settings().canSave = true;
    if (services_->saves.SaveGameSettings()) {
        engine::LogInfo("(ZORVIK Games) Save First Time GameSettings");
    }
    // Lowered before the callbacks are attached and the time-out starts, so whichever of them
    // answers first raises it and nothing here lowers it again.
    CanLoadGameScene = false;
    AppsFlyerObjectScript* handler = AppsFlyerObject != nullptr
                                         ? AppsFlyerObject->GetComponent<AppsFlyerObjectScript>()
                                         : nullptr;
    if (handler != nullptr) {
        handler->OnConversionDataSuccessCallback = [this] { OnConversionSuccess(); };
        handler->OnConversionDataFailCallback = [this](const std::string& error) {
            OnConversionFailed(error);
        };
    }
    // Started even when no handler was found: with no callback to raise CanLoadGameScene, the
    // time-out alone lets a new player in.
    StartRoutine(AttributionTimeout());
}

void SceneLoader::OnConversionSuccess() {
    if (Settings().NewUserGameStartLogged) {
        return;
    }
    Settings().NewUserGameStartLogged = true;
    // The main scene reloads the settings from their file, so the flag has to
    // be on disk before it does, or the next start would log the new user again.
    services_->saves.SaveGameSettings();
    EventLogger::LogEvent("NewUserGameStart");
    CanLoadGameScene = true;
    engine::LogInfo("(ZORVIKGames) AppsFlyer Conversion Success");
}

void SceneLoader::OnConversionFailed(const std::string& error) {
    EventLogger::LogEvent("AppsFlyerConversionDataFail", "", 0.0f, error);
    CanLoadGameScene = true;
    engine::LogInfo("(ZORVIKGames) AppsFlyer Conversion Failed");
}

// An earlier answer does not cancel this wait; it then merely sets a flag that is already true. An
// answer arriving after it is still handled by its callback.
engine::Routine SceneLoader::AttributionTimeout() {
    co_await engine::WaitSeconds(kAttributionTimeoutSeconds);
    CanLoadGameScene = true;
    engine::LogInfo("(ZORVIKGames) AppsFlyer Timeout Callback");
}

void SceneLoader::StartLoadingMain() {
    SetProgress(0.0f);
    if (!Settings().userId.empty() && userIdText != nullptr) {
        userIdText->SetText("Player Id: " + Settings().userId);
    }
    StartRoutine(LoadMainAfterDelay());
}

engine::Routine SceneLoader::LoadMainAfterDelay() {
    co_await engine::WaitSeconds(kMainSceneDelaySeconds);
    Show(GetApp().Scenes().LoadSceneAsync("Main"));
}

void SceneLoader::CoverGame() {
    if (loadingScreen != nullptr) {
        loadingScreen->SetActive(true);
    }
    // A reload comes here twice, from UnhideAndLoadMain and a second later from Show, so a cover
    // already held is kept rather than taken again.
    if (!loadingCover_.IsHeld()) {
        loadingCover_ = services_->records.tapGate.Hold("loading");
    }
}

void SceneLoader::Show(std::shared_ptr<const engine::SceneLoad> operation) {
    CoverGame();
    currentLoadingOperation = std::move(operation);
    SetProgress(0.0f);
    isLoading = currentLoadingOperation != nullptr;
}

void SceneLoader::Update(double) {
    // Also stops when the app no longer provides the services stored in Awake, as happens when
    // they are withdrawn at the end of a run.
    if (!isLoading || !currentLoadingOperation ||
        GetApp().Services().Find<CoreServices>() != services_) {
        return;
    }
    if (currentLoadingOperation->IsCancelled()) {
        // A later load took over; whoever started it shows its own progress.
        isLoading = false;
        currentLoadingOperation.reset();
        return;
    }
    SetProgress(currentLoadingOperation->Progress());
    // For a new player whose scene is done after three seconds with no attribution answer yet, the
    // screen stays up until an answer comes or the four seconds are over.
    if (currentLoadingOperation->IsDone() && CanLoadGameScene) {
        Hide();
    }
}

void SceneLoader::Hide() {
    if (loadingScreen != nullptr) {
        loadingScreen->SetActive(false);
    }
    loadingCover_.Release();
    isLoading = false;
    currentLoadingOperation.reset();
}

void SceneLoader::SetProgress(float progress) {
    if (FillBar != nullptr) {
        FillBar->SetValue(progress);
    }
    if (percentLoadedText != nullptr) {
        percentLoadedText->SetText(PercentText(progress));
    }
}

void SceneLoader::UnhideAndLoadMain(Reload reload) {
    if (reload == Reload::SaveFiles) {
        services_->saves.LoadData();
    }
    // Covers the game at once, since the load itself starts only after the delay and the old scene
    // would otherwise take taps in the meantime. The files are read before this, so
    // StartLoadingMain shows the reloaded player id.
    CoverGame();
    StartLoadingMain();
}

engine::Routine SceneLoader::DetectCountry() {
    const auto state = CountryLookup::Send(services_->http, services_->settings);
    co_await engine::WaitUntil([&state] { return state->done; });
    // A failed or turned-off look-up writes too, leaving an empty Country. The local state keeps
    // the response alive across the wait.
    NotThreadSafePlayerPref::Instance().Country = CountryLookup::CountryOf(*state);
}

}  // namespace mg
