#include "game/game/LocalSaves.h"

#include "data/json/RecordJson.h"
#include "data/json/RequiredSaveMembers.h"
#include "engine/system/DeviceLog.h"
#include "game/game/SaveFileNames.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace mg {

struct LocalSaves::Names {
    LocalSaves::Record record;
    std::string_view start;
    std::string_view mainName;
    std::string_view backupName;
    std::string_view fromFile;
    std::string_view fromBackup;
    std::string_view fromNew;
    // See RequiredSaveMembers.h.
    std::span<const std::string_view> required;
};

namespace {

constexpr LocalSaves::Names kWorkstationNames{
    LocalSaves::Record::Workstations, "LOAD WORKSTATIONS",
    SaveFileNames::workstationName,   SaveFileNames::workstationNameBackup,
    "LOAD WORKSTATIONS FROM FILE",    "LOAD WORKSTATIONS FROM BACKUP FILE",
    "LOAD WORKSTATIONS FROM NEW",     RequiredSaveMembers<Workstations>()};
constexpr LocalSaves::Names kEconomyNames{
    LocalSaves::Record::Economy, "LOAD ECONOMY",
    SaveFileNames::economyName,  SaveFileNames::economyNameBackup,
    "LOAD ECONOMY FROM FILE",    "LOAD ECONOMY FROM BACKUP FILE",
    "LOAD ECONOMY FROM NEW",     RequiredSaveMembers<Economy>()};
constexpr LocalSaves::Names kGameSettingsNames{
    LocalSaves::Record::GameSettings, "LOAD GameSettings",
    SaveFileNames::gameSettingsName,  SaveFileNames::gameSettingsNameBackup,
    "LOAD GameSettings FROM FILE",    "LOAD GameSettings FROM BACKUP FILE",
    "LOAD GameSettings FROM NEW",     RequiredSaveMembers<GameSettings>()};

const LocalSaves::Names& NamesOf(LocalSaves::Record record) {
    switch (record) {
        case LocalSaves::Record::Workstations:
            return kWorkstationNames;
        case LocalSaves::Record::Economy:
            return kEconomyNames;
        case LocalSaves::Record::GameSettings:
            break;
    }
    return kGameSettingsNames;
}

// The backup of a main file name; none for a backup name.
std::optional<std::string_view> BackupNameOf(std::string_view name) {
    for (const LocalSaves::Names* names :
         {&kWorkstationNames, &kEconomyNames, &kGameSettingsNames}) {
        if (names->mainName == name) {
            return names->backupName;
        }
    }
    return std::nullopt;
}

}  // namespace

std::span<const std::string_view> LocalSaves::RequiredMembers(Record record) {
    return NamesOf(record).required;
}

LocalSaves::LocalSaves(const engine::Storage& storage, GameRecords& records,
                       const RecordTemplates& templates)
    : storage_(storage), records_(records), templates_(templates) {}

void LocalSaves::LoadData() {
    LoadWorkstationData();
    LoadEconomyData();
    LoadGameSettingsData();
    LoadChefTruthData();
}

LocalSaves::Source LocalSaves::LoadWorkstationData() {
    return Load(kWorkstationNames, templates_.workstations, records_.workstations);
}

LocalSaves::Source LocalSaves::LoadEconomyData() {
    return Load(kEconomyNames, templates_.economy, records_.economy);
}

LocalSaves::Source LocalSaves::LoadGameSettingsData() {
    const Source source = Load(kGameSettingsNames, templates_.gameSettings, records_.gameSettings);
    // The file's canTapInGame is whatever covered the game when it was saved;
    // what covers it now is the gate's to say.
    records_.tapGate.Reassert();
    return source;
}

void LocalSaves::LoadChefTruthData() {
    engine::LogInfo("LOAD Chef Data Truth");
    ReadJsonInto(ToJson(templates_.chefDataTruth), records_.chefDataTruth);
}

template <class R>
LocalSaves::Source LocalSaves::Load(const Names& names, const R& templ, R& live) {
    engine::LogInfo(names.start);
    Source& source = loadedFrom_[Index(names.record)];
    if (TryFile(names.mainName, names.fromFile, names.required, live)) {
        return source = Source::File;
    }
    if (TryFile(names.backupName, names.fromBackup, names.required, live)) {
        return source = Source::BackupFile;
    }
    // A deep copy of the template's written fields.
    const std::string text = ToJson(templ);
    ReadJsonInto(text, live);
    engine::LogInfo(names.fromNew);
    return source = Source::New;
}

template <class R>
bool LocalSaves::TryFile(std::string_view name, std::string_view fromLine,
                         std::span<const std::string_view> required, R& live) {
    if (!InUse(name) || !storage_.Exists(name)) {
        return false;
    }
    auto text = storage_.Read(name);
    if (!text) {
        // The disk failed, not the file: the text may be whole behind a bad
        // sector or a wrong permission. Moving or replacing it could lose the
        // only copy, so it is left exactly as it is for this run.
        engine::LogError("(ZORVIKGames) Cannot read " + std::string(name) + " (" + text.Message() +
                         "); it is left as it is and not written this run");
        outOfUse_.emplace(name);
        return false;
    }
    try {
        ReadSaveInto(text.Value(), live, required);
    } catch (const std::exception& error) {
        engine::LogWarning("(ZORVIKGames) " + std::string(name) +
                           " is damaged and was not loaded: " + error.what());
        SetAside(name);
        return false;
    }
    engine::LogInfo(std::string(fromLine) + text.Value());
    return true;
}

void LocalSaves::SetAside(std::string_view name) {
    const auto moved = storage_.MoveAside(name);
    if (moved) {
        engine::LogWarning("(ZORVIKGames) " + std::string(name) + " was kept aside as " +
                           engine::Storage::DamagedName(name));
        return;
    }
    engine::LogError("(ZORVIKGames) Cannot keep " + std::string(name) + " aside (" +
                     moved.Message() + "); it is left as it is and not written this run");
    outOfUse_.emplace(name);
}

bool LocalSaves::SetAsideLoadedFile(Record record, std::string_view reason) {
    const Names& names = NamesOf(record);
    const Source source = LoadedFrom(record);
    if (source == Source::New) {
        return false;
    }
    const std::string_view name = source == Source::File ? names.mainName : names.backupName;
    engine::LogWarning("(ZORVIKGames) " + std::string(name) +
                       " loaded but cannot be used: " + std::string(reason));
    SetAside(name);
    return true;
}

bool LocalSaves::SaveData() {
    return Save(SaveFileNames::economyName, SaveFileNames::workstationName,
                SaveFileNames::gameSettingsName);
}

bool LocalSaves::SaveBackup() {
    return Save(SaveFileNames::economyNameBackup, SaveFileNames::workstationNameBackup,
                SaveFileNames::gameSettingsNameBackup);
}

bool LocalSaves::SaveGameSettings() {
    return Write(SaveFileNames::gameSettingsName, records_.gameSettings) == Outcome::Saved;
}

bool LocalSaves::Save(std::string_view economy, std::string_view workstation,
                      std::string_view gameSettings) {
    // A write the disk refused stops the save there: the files not yet
    // written keep the last save's state, consistent with each other, and
    // the next save point tries again. A record saved to its backup instead
    // of its main file is safe, so the save goes on, but it is not the save
    // asked for and "SAVED DATA" is not claimed.
    bool allInPlace = true;
    const auto step = [&](Outcome outcome) {
        allInPlace = allInPlace && outcome == Outcome::Saved;
        return outcome != Outcome::Failed;
    };
    const bool ok = step(Write(economy, records_.economy)) &&
                    step(Write(workstation, records_.workstations)) &&
                    step(Write(gameSettings, records_.gameSettings));
    if (ok && allInPlace) {
        engine::LogInfo("SAVED DATA");
    }
    return ok && allInPlace;
}

std::optional<std::string_view> LocalSaves::WritableNameFor(std::string_view name) const {
    if (InUse(name)) {
        return name;
    }
    // The main file stays untouched; the session goes to the backup, which
    // the next start loads while the main file is still unusable.
    if (const auto backup = BackupNameOf(name); backup && InUse(*backup)) {
        engine::LogWarning("(ZORVIKGames) " + std::string(name) +
                           " is left as it is this run; saving to " + std::string(*backup) +
                           " instead");
        return backup;
    }
    engine::LogError("(ZORVIKGames) Cannot save " + std::string(name) +
                     ": neither it nor its backup can be written this run");
    return std::nullopt;
}

template <class R>
LocalSaves::Outcome LocalSaves::Write(std::string_view name, const R& record) {
    const std::optional<std::string_view> target = WritableNameFor(name);
    if (!target) {
        return Outcome::Failed;
    }
    const std::string text = ToJson(record);
    bool replaced = false;
    const auto status = storage_.Write(*target, text, &replaced);
    if (status) {
        return *target == name ? Outcome::Saved : Outcome::SavedToBackup;
    }
    const auto backup = BackupNameOf(*target);
    if (replaced || !backup || !InUse(*backup)) {
        // Replaced means the text is in place and only its flush failed:
        // writing it again elsewhere would not make it any safer.
        engine::LogError("(ZORVIKGames) Cannot save " + std::string(*target) + ": " +
                         status.Message());
        return Outcome::Failed;
    }
    // A main file that cannot be written (a folder in its place, a file the
    // system will not replace, a full disk) must not leave the session with
    // no copy at all: the same text goes to the backup.
    const auto fallback = storage_.Write(*backup, text);
    if (!fallback) {
        engine::LogError("(ZORVIKGames) Cannot save " + std::string(*target) + ": " +
                         status.Message() + "; nor its backup " + std::string(*backup) + ": " +
                         fallback.Message());
        return Outcome::Failed;
    }
    engine::LogError("(ZORVIKGames) Cannot save " + std::string(*target) + ": " + status.Message() +
                     "; saved to " + std::string(*backup) + " instead");
    SetAsideStaleMainFile(*target);
    return Outcome::SavedToBackup;
}

void LocalSaves::SetAsideStaleMainFile(std::string_view name) {
    // The backup now holds a later save than the main file, yet a start
    // loads the main file first; so the older main file is moved out of the
    // way. A move needs no free space, and what cannot be moved (a file the
    // system protects) is not loaded again this run.
    const std::string stale = std::string(name) + std::string(kStaleSuffix);
    if (const auto moved = storage_.Rename(name, stale); !moved) {
        engine::LogWarning("(ZORVIKGames) The older " + std::string(name) + " stays in place (" +
                           moved.Message() + "); it is not loaded again this run");
        outOfUse_.emplace(name);
    }
}

void LocalSaves::DeleteSavedData() {
    constexpr std::array kOrder{
        SaveFileNames::economyName,           SaveFileNames::workstationName,
        SaveFileNames::gameSettingsName,      SaveFileNames::economyNameBackup,
        SaveFileNames::workstationNameBackup, SaveFileNames::gameSettingsNameBackup};
    for (const auto name : kOrder) {
        if (storage_.Exists(name)) {
            (void)storage_.Delete(name);
        }
    }
}

}  // namespace mg
