// LocalSaves: the three records' files in the data folder: loading with its
// fall-backs, saving, backups and deletion.
//
// Loading one record: the main file, else its backup, else the record's
// template, each path logged with the line the game has always written
// ("LOAD ECONOMY FROM FILE" immediately followed by the JSON text, and so on).
// A file counts only if it reads whole and holds the members every save of
// its record has: the reader checks the entire text against the record
// before changing anything, so a truncated or scrambled main file leaves no
// half-read fields behind, and `{}` or another record's text is no save. A
// file that reads as something other than its record is logged and moved
// (renamed, never copied: a full disk cannot stop it) to "<name>.damaged",
// replacing an older one, and the next source is tried. Should even the move
// fail, that name is neither loaded nor written again this run, so the
// start's saves cannot put a template over it. A file the disk cannot read
// (permission denied, an I/O error) is not damaged, only out of reach: it is
// left exactly as it is, not written this run, and the next source is tried.
//
// The caller may find a loaded file unusable later (validation); it sets that
// file aside the same way and loads again, which takes the next source.
//
// Saving writes each record through Storage's atomic write, so a crash or a
// power cut mid-save leaves the previous file whole. A main file the disk
// will not write sends the same text to its backup (logged), and the older
// main file is moved to "<name>.stale" so the next start loads the later
// backup. A record that reached neither file stops the save there, logged
// with its file, the failed step and the system's reason; "SAVED DATA" is
// logged only when all three main files were written.
#pragma once

#include "engine/system/Storage.h"
#include "game/game/GameRecords.h"
#include "game/game/RecordTemplates.h"

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace mg {

class LocalSaves {
  public:
    // Where a record came from on its last load.
    enum class Source { File, BackupFile, New };
    enum class Record { Workstations, Economy, GameSettings };
    static constexpr std::string_view kStaleSuffix = ".stale";

    LocalSaves(const engine::Storage& storage, GameRecords& records,
               const RecordTemplates& templates);

    // Workstations, economy, settings, then the catalogue.
    void LoadData();
    Source LoadWorkstationData();
    Source LoadEconomyData();
    Source LoadGameSettingsData();
    // The catalogue is never saved: it is always the packaged one.
    void LoadChefTruthData();

    // Economy, workstation and settings files, then "SAVED DATA". False when a
    // write failed (already logged).
    bool SaveData();
    bool SaveBackup();
    // The settings main file alone: the boot scene's first-start write.
    bool SaveGameSettings();
    // Each of the six files that exists, main files first. Nothing is logged
    // and the live records stay as they are.
    void DeleteSavedData();

    const engine::Storage& Storage() const { return storage_; }

    // Where `record` came from on its last load; New before the first.
    Source LoadedFrom(Record record) const { return loadedFrom_[Index(record)]; }
    // Sets aside the file `record` was last loaded from as damaged, logging
    // `reason`, so the next load takes the next source. False when the record
    // came from its template: there is no file to blame.
    bool SetAsideLoadedFile(Record record, std::string_view reason);

    // The members every save of `record` holds; a text without them is no
    // save of it.
    static std::span<const std::string_view> RequiredMembers(Record record);

    // The file names and log lines of one record.
    struct Names;

  private:
    static constexpr std::size_t Index(Record record) { return static_cast<std::size_t>(record); }
    template <class R>
    Source Load(const Names& names, const R& templ, R& live);
    template <class R>
    bool TryFile(std::string_view name, std::string_view fromLine,
                 std::span<const std::string_view> required, R& live);
    bool Save(std::string_view economy, std::string_view workstation,
              std::string_view gameSettings);
    // Where one record's save ended up.
    enum class Outcome { Saved, SavedToBackup, Failed };
    template <class R>
    Outcome Write(std::string_view name, const R& record);
    // Moves a main file older than its backup out of the next start's way.
    void SetAsideStaleMainFile(std::string_view name);
    // Where a save meant for `name` can go: the name itself, or its backup
    // while a damaged file that could not be moved aside holds it.
    std::optional<std::string_view> WritableNameFor(std::string_view name) const;
    // Moves a damaged `name` aside, or failing that takes it out of use.
    void SetAside(std::string_view name);
    bool InUse(std::string_view name) const { return !outOfUse_.contains(name); }

    const engine::Storage& storage_;
    GameRecords& records_;
    const RecordTemplates& templates_;
    std::array<Source, 3> loadedFrom_{Source::New, Source::New, Source::New};
    // Names left alone until the next run: damaged files that could not be
    // moved aside, files the disk could not read, stale main files that
    // could not be moved.
    std::set<std::string, std::less<>> outOfUse_;
};

}  // namespace mg
