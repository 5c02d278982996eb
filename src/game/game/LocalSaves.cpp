#include "game/game/LocalSaves.h"

#include "data/json/RecordJson.h"
#include "engine/system/DeviceLog.h"
#include "game/game/SaveFileNames.h"

#include <array>
#include <optional>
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
};

namespace {

constexpr LocalSaves::Names kWorkstationNames{
    LocalSaves::Record::Workstations, "LOAD WORKSTATIONS",
    SaveFileNames::workstationName,   SaveFileNames::workstationNameBackup,
    "LOAD WORKSTATIONS FROM FILE",    "LOAD WORKSTATIONS FROM BACKUP FILE",
    "LOAD WORKSTATIONS FROM NEW"};
constexpr LocalSaves::Names kEconomyNames{
    LocalSaves::Record::Economy,      "LOAD ECONOMY",           SaveFileNames::economyName,
    SaveFileNames::economyNameBackup, "LOAD ECONOMY FROM FILE", "LOAD ECONOMY FROM BACKUP FILE",
    "LOAD ECONOMY FROM NEW"};
constexpr LocalSaves::Names kGameSettingsNames{
    LocalSaves::Record::GameSettings, "LOAD GameSettings",
    SaveFileNames::gameSettingsName,  SaveFileNames::gameSettingsNameBackup,
    "LOAD GameSettings FROM FILE",    "LOAD GameSettings FROM BACKUP FILE",
    "LOAD GameSettings FROM NEW"};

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
    if (TryFile(names.mainName, names.fromFile, live)) {
        return source = Source::File;
    }
    if (TryFile(names.backupName, names.fromBackup, live)) {
        return source = Source::BackupFile;
    }
    // A deep copy of the template's written fields.
    const std::string text = ToJson(templ);
    ReadJsonInto(text, live);
    engine::LogInfo(names.fromNew);
    return source = Source::New;
}

template <class R>
bool LocalSaves::TryFile(std::string_view name, std::string_view fromLine, R& live) {
    if (!InUse(name) || !storage_.Exists(name)) {
        return false;
    }
    auto text = storage_.Read(name);
    if (!text) {
        engine::LogWarning("(ZORVIKGames) Cannot read " + std::string(name) + ": " +
                           text.Message());
        SetAside(name);
        return false;
    }
    try {
        ReadJsonInto(text.Value(), live);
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
    return Write(SaveFileNames::gameSettingsName, records_.gameSettings);
}

bool LocalSaves::Save(std::string_view economy, std::string_view workstation,
                      std::string_view gameSettings) {
    // Each write is attempted even when an earlier one failed: a full disk
    // for one file is no reason to leave the others stale.
    bool ok = Write(economy, records_.economy);
    ok = Write(workstation, records_.workstations) && ok;
    ok = Write(gameSettings, records_.gameSettings) && ok;
    if (ok) {
        engine::LogInfo("SAVED DATA");
    }
    return ok;
}

std::optional<std::string_view> LocalSaves::WritableNameFor(std::string_view name) const {
    if (InUse(name)) {
        return name;
    }
    // The damaged main file stays untouched; the session goes to the backup,
    // which the next start loads while the main file is still unreadable.
    if (const auto backup = BackupNameOf(name); backup && InUse(*backup)) {
        engine::LogWarning("(ZORVIKGames) " + std::string(name) +
                           " holds a damaged file that could not be kept aside; saving to " +
                           std::string(*backup) + " instead");
        return backup;
    }
    engine::LogError("(ZORVIKGames) Cannot save " + std::string(name) +
                     ": it holds a damaged file that could not be kept aside");
    return std::nullopt;
}

template <class R>
bool LocalSaves::Write(std::string_view name, const R& record) {
    const std::optional<std::string_view> target = WritableNameFor(name);
    if (!target) {
        return false;
    }
    const auto status = storage_.Write(*target, ToJson(record));
    if (!status) {
        engine::LogError("(ZORVIKGames) Cannot save " + std::string(*target) + ": " +
                         status.Message());
        return false;
    }
    return true;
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
