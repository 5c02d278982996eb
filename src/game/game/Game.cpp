#include "game/game/Game.h"

#include "base/WallClock.h"
#include "data/amounts/CurrencyUtil.h"
#include "data/json/RecordJson.h"
#include "engine/app/App.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/DeviceLog.h"
#include "engine/system/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "game/analytics/Constants.h"
#include "game/analytics/EventLogger.h"
#include "game/boot/SceneLoader.h"
#include "game/game/LocalSaves.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "game/game/RecordTemplates.h"
#include "game/ports/CashAnimationPort.h"
#include "game/validation/DataValidation.h"
#include "platform/analytics/AnalyticsSession.h"
#include "platform/analytics/AppEventsService.h"
#include "platform/analytics/GameAnalyticsService.h"
#include "platform/games/GamesService.h"

#include <chrono>

namespace mg {
namespace {

// The seconds (0-59) of the local time now: the name generator's seed, so two
// runs rarely name their chefs alike.
std::uint32_t LocalSecondsNow(const WallClock& clock) {
    const auto now = clock.Now();
    const auto local = now.time_since_epoch() + clock.UtcOffsetAt(now);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(local).count();
    return static_cast<std::uint32_t>(((seconds % 60) + 60) % 60);
}

// Through the boot controller, which re-reads the files (or keeps the live
// records) and shows the loading screen while the main scene loads again.
void ReloadThroughBootScene(Game& game, SceneLoader::Reload reload) {
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->UnhideAndLoadMain(reload);
    } else if (reload == SceneLoader::Reload::SaveFiles) {
        // Without the boot controller (a main scene started on its own) the
        // save files are still re-read, so the new scene sees what was saved.
        game.LoadData();
    }
}

}  // namespace

bool Game::IsLive() const {
    return engine::SceneSingletons::Holds(*this) && services_ != nullptr &&
           GetApp().Services().Find<CoreServices>() == services_;
}

void Game::Awake() {
    if (!engine::SceneSingletons::Claim(*this)) {
        return;
    }
    services_ = &GetApp().Services().Get<CoreServices>();

    SetPlayerPrefProperties();
    nameRandom_.emplace(LocalSecondsNow(services().clock));
    nameGen_.emplace(*nameRandom_, services().templates.names);
    EventLogger::SetGame(std::string(kGameName));
    services().analytics.Initialize();
    GetApp().SetNeverSleep(true);

    LoadData();
    DataValidation();
    DebugGame();
    MigrationCheck();

    // Taps are allowed unless something covers the game (the loading screen
    // does while this scene loads behind it): the gate gives the answer.
    services().records.tapGate.Reassert();
    ReportAppActivation();
}

void Game::Start() {
    if (!IsLive()) {
        return;
    }
    GetApp().Tweens().KillAll();
    // Cloud saving signs in here; until it exists the stand-in answers that
    // the player is not signed in, which every cloud step already handles.
    services().games.Authenticate(nullptr);
    GetApp().SetTargetFrameRate(60);
    engine::LogInfo("LOAD DATA");
    SaveBackup();
    SaveData();
    worldAdopted_.Raise();
}

void Game::OnDisable() {
    if (IsLive()) {
        SaveData();
    }
}

void Game::OnDestroy() {
    engine::SceneSingletons::Release(*this);
}

void Game::OnApplicationPause(bool paused) {
    if (!IsLive()) {
        return;
    }
    if (paused) {
        SaveData();
    } else {
        OnResume();
    }
}

void Game::OnApplicationQuit() {
    if (IsLive()) {
        SaveData();
    }
}

void Game::OnResume() {
    // A new analytics session may have begun while the game was away.
    SetPlayerPrefProperties();
    if (!gameSettings().IsNewUser()) {
        EventLogger::LogEvent("GameStart");
    }
    const std::string& netWorth = economy().netWorth.Value();
    EventLogger::GANewDesignEvent("NetWorth:" + CurrencyUtil::AmountSuffix(netWorth));
    EventLogger::LogEvent("NetWorth", "", 0.0f, CurrencyUtil::DisplayWithZero(netWorth));
    EventLogger::LogEvent("SuperCash", "", 0.0f, economy().superCash.Value());
    ReportAppActivation();
}

void Game::ReportAppActivation() {
    auto& appEvents = services().appEvents;
    if (appEvents.IsInitialized()) {
        appEvents.ActivateApp();
    } else {
        appEvents.Init([&appEvents] { appEvents.ActivateApp(); });
    }
}

void Game::LoadData() {
    services().saves.LoadData();
}

void Game::PrepareSave() {
    if (auto* cash = GetApp().Services().Find<CashAnimationPort>()) {
        cash->LandAll();
    }
    beforeSave_.Raise();
}

bool Game::WriteMainFiles() {
    PrepareSave();
    return services().saves.SaveData();
}

void Game::SaveData() {
    WriteMainFiles();
}

void Game::SaveBackup() {
    PrepareSave();
    services().saves.SaveBackup();
}

void Game::DeleteSavedData() {
    services().saves.DeleteSavedData();
}

void Game::DataValidation() {
    // A save can read whole and still hold what validation cannot work with.
    // Then it is as damaged as an unreadable one: its file is set aside and
    // the records load again, which takes the next source. Validation reads
    // almost nothing but the economy, so that is blamed first. Each round
    // takes one file out of play, so this ends at the templates, which must
    // validate: if they do not, the build itself is broken and that throws.
    auto& saves = services().saves;
    for (;;) {
        try {
            mg::DataValidation(economy(), workstations(), services().templates.Static(), NameGen());
            return;
        } catch (const std::exception& error) {
            engine::LogError(std::string("(ZORVIKGames) Validation failed: ") + error.what());
            if (!saves.SetAsideLoadedFile(LocalSaves::Record::Economy, error.what()) &&
                !saves.SetAsideLoadedFile(LocalSaves::Record::Workstations, error.what())) {
                throw;
            }
        }
        LoadData();
    }
}

void Game::CheckLegacyChefData(ChefData& chef) {
    mg::CheckLegacyChefData(chef, ChefDataTruth(), NameGen());
}

void Game::DebugGame() {
    engine::LogInfo("(ZORVIKGames) CURRENT economy json: " + ToJson(economy()));
    engine::LogInfo("(ZORVIKGames) CURRENT workstation json: " + ToJson(workstations()));
    engine::LogInfo("(ZORVIKGames) CURRENT gamestettings json: " + ToJson(gameSettings()));
}

void Game::MigrationCheck() {
    Economy& e = economy();
    if (!e.SelectedWorldName.Value().empty()) {
        e.SelectedWorldName.Set(e.SelectedWorldName.Value());
        return;
    }
    engine::LogInfo("(ZORVIK GAMES) MIGRATION SUCCESS");
    const auto world = e.World("New York");
    world->UnlockedWorld.Set(true);
    // The same objects, not copies: for the rest of this run New York and the
    // pre-world fields change together. The lists hold the same elements.
    world->hiringData = e.hiringData;
    world->deliveryStatsData = e.deliveryStatsData;
    world->marketStatsData = e.marketStatsData;
    world->boostData = e.boostData;
    world->chefDatas = e.chefDatas;
    world->deliveryWorkerList = e.deliveryWorkerList;
    world->marketWorkerList = e.marketWorkerList;
    world->workstationList = workstations().workstationList;
    world->workerSpeedCurveData = e.workerSpeedCurveData;
    e.SelectedWorldName.Set("New York");
}

void Game::SetPlayerPrefProperties() {
    const auto& s = services();
    auto& prefs = NotThreadSafePlayerPref::Instance();
    prefs.SessionId = std::to_string(s.analyticsSession.SessionId());
    s.preferences.SetString(Constants::SessionIdKey, prefs.SessionId);
    if (const auto saved = s.preferences.Save(); !saved) {
        engine::LogWarning("(ZORVIKGames) Cannot keep the session id: " + saved.Message());
    }
    prefs.AdvertisingChannel = s.preferences.GetString(Constants::AdvertisingChannelKey);
    prefs.AdvertisingCampaign = s.preferences.GetString(Constants::AdvertisingCampaignKey);
    prefs.OS = s.device.operatingSystem;
    prefs.Platform = s.device.deviceModel;
    prefs.UUID = s.analyticsSession.UserId();
    prefs.Version = s.device.appVersion;
}

void Game::LoadWorld(const std::string& worldName) {
    // Re-reading the files after a failed save would bring back the last good
    // save and lose the session: the live records are then the only copy.
    const bool saved = WriteMainFiles();
    if (!saved) {
        engine::LogWarning(
            "(ZORVIKGames) The save before the world change failed; the game "
            "goes on from the records in memory");
    }
    GetApp().Tweens().KillAll();
    ReloadThroughBootScene(
        *this, saved ? SceneLoader::Reload::SaveFiles : SceneLoader::Reload::KeepLiveRecords);
    economy().SelectedWorldName.Set(worldName);
    GetApp().Scenes().LoadScene("Loading");
}

void Game::LoadingScene() {
    GetApp().Tweens().KillAll();
    ReloadThroughBootScene(*this, SceneLoader::Reload::SaveFiles);
    GetApp().Scenes().LoadScene("Loading");
}

}  // namespace mg
