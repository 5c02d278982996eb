// Game: the one long-lived controller of the main scene.
//
// It owns nothing itself: the live records live in GameRecords for the whole
// run, and Game is what loads, validates, migrates and saves them. Created
// with the first main scene and kept across every later scene change; a later
// main scene's copy destroys itself at creation, so validation and migration
// run once per run.
//
//   Awake (creation): session values, the chef name generator, the game's
//     event name, analytics, never-sleep, LoadData, DataValidation,
//     DebugGame, MigrationCheck, taps allowed, the app activation.
//   Start: tweens stopped, cloud sign-in, 60 frames per second, then
//     "LOAD DATA", SaveBackup and SaveData, so the backup always holds the
//     state just after a start's repairs.
//   Pause, disable and quit save the main files; resume refreshes the session
//     values and reports the session events.
//
// Two events let the rest of the game join those steps. What runs before what
// is fixed by where Game raises them in its own sequence, never by the order
// in which listeners subscribed (nothing may rely on that):
//   BeforeSave, before every write of the records (main files and backups):
//     first every running top-bar count-up lands (CashAnimationPort::LandAll,
//     when someone provides it), then the event is raised, so whatever holds
//     an amount not yet in the records puts it there, and the write that
//     follows carries it. Pause and quit reach components in tree order with
//     Game first, so a holder's own OnApplicationPause would come too late.
//   WorldAdopted, once per run, at the end of Start: the records are loaded,
//     validated and migrated, the selected world is set and the start's saves
//     are written. Every component of the first main scene has woken by then
//     (subscribe in Awake) and none has started yet but Game, which the main
//     scene builds first: so it runs before their own start-up subscriptions
//     (the offline-earnings check needs exactly that).
#pragma once

#include "base/SeededRandom.h"
#include "chefs/RandomName.h"
#include "data/observable/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/game/SaveFileNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace mg {

class Game final : public engine::Component {
  public:
    static constexpr std::string_view kGameName = "marlowgate";
    static constexpr std::string_view version = SaveFileNames::version;

    // The live controller, or null before the first main scene and after it
    // is destroyed.
    static Game* Instance() { return engine::SceneSingletons::Find<Game>(); }

    Economy& economy() const { return services().records.economy; }
    Workstations& workstations() const { return services().records.workstations; }
    GameSettings& gameSettings() const { return services().records.gameSettings; }
    ChefDataTruthList& ChefDataTruth() const { return services().records.chefDataTruth; }
    // Chef names; seeded once per run from the seconds of the local time.
    const RandomName& NameGen() const { return *nameGen_; }

    void LoadData();
    void SaveData();
    void SaveBackup();
    void DeleteSavedData();
    // Validates the loaded records; a save it cannot use is set aside as
    // damaged and the records are loaded from the next source until one does.
    void DataValidation();
    void DebugGame();
    void MigrationCheck();
    void CheckLegacyChefData(ChefData& chef);
    void SetPlayerPrefProperties();
    // Saves, then reloads the main scene through the boot scene on `worldName`.
    void LoadWorld(const std::string& worldName);
    // Reloads the main scene on the same world.
    void LoadingScene();

    Event& BeforeSave() { return beforeSave_; }
    Event& WorldAdopted() { return worldAdopted_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    const CoreServices& services() const { return *services_; }
    // The live controller with its services still provided: once the app's
    // owner has withdrawn them (the run is ending), nothing is saved from a
    // teardown any more.
    bool IsLive() const;
    void OnResume();
    void ReportAppActivation();
    // Lands what is still on its way into the records, then BeforeSave.
    void PrepareSave();
    bool WriteMainFiles();

    const CoreServices* services_ = nullptr;
    std::optional<SeededRandom> nameRandom_;
    std::optional<RandomName> nameGen_;
    Event beforeSave_;
    Event worldAdopted_;
};

}  // namespace mg
