/*
 * Judges a data folder by its file names, by where the game's loader took the main records from,
 * and by the sequence number inside each record. CheckFolder lists the folder, loads the three
 * main files, then parses the three backups directly. Its helpers add to one shared Finding, and a
 * recorded problem does not stop the later checks, so one pass can report several.
 */
#include "FolderCheck.h"

#include "Sequence.h"
#include "data/json/RecordJson.h"
#include "game/game/LocalSaves.h"
#include "game/game/SaveFileNames.h"

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

namespace mg::savekill {
namespace {

constexpr std::array kSaveFiles{
    SaveFileNames::economyName,           SaveFileNames::workstationName,
    SaveFileNames::gameSettingsName,      SaveFileNames::economyNameBackup,
    SaveFileNames::workstationNameBackup, SaveFileNames::gameSettingsNameBackup};

class Checker {
  public:
    Checker(Finding& finding, std::uint64_t last) : finding_(finding), last_(last) {}

    // Accepts two numbers. With last_ at 41, a file holding 41 passes silently, 42 passes but
    // marks the kill as mid-write, and 40 or 43 is a problem.
    void Sequence(std::string_view file, std::optional<std::uint64_t> found) {
        if (!found) {
            finding_.problems.push_back(std::string(file) + " carries no sequence number");
        } else if (*found == last_ + 1) {
            finding_.midWrite = true;
        } else if (*found != last_) {
            finding_.problems.push_back(std::string(file) + " holds save " +
                                        std::to_string(*found) + ", not " + std::to_string(last_) +
                                        " or the one after");
        }
    }

    // A wrong source does not end the check: CheckFolder still tests the record's sequence, so one
    // bad file can add two problems.
    void Loaded(std::string_view file, LocalSaves::Source source) {
        if (source != LocalSaves::Source::File) {
            finding_.problems.push_back(std::string(file) + " did not load FROM FILE");
        }
    }

  private:
    Finding& finding_;
    std::uint64_t last_;
};

// Looks only for names that do not belong. A missing save file goes unnoticed here and is left to
// the load and backup checks.
void CheckEntries(const engine::Storage& storage, Finding& finding) {
    std::set<std::string, std::less<>> expected;
    for (const auto name : kSaveFiles) {
        expected.emplace(name);
    }
    for (const auto& entry : std::filesystem::directory_iterator(storage.Folder())) {
        const std::string name = entry.path().filename().string();
        if (expected.contains(name)) {
            continue;
        }
        bool temporary = false;
        // A temporary name is derived from a save file's name, so each entry is compared with the
        // one Storage would give for each of the six.
        for (const auto save : kSaveFiles) {
            temporary |= name == engine::Storage::TemporaryName(save);
        }
        if (temporary) {
            ++finding.temporaries;
            finding.midWrite = true;
        } else {
            finding.problems.push_back("stray file " + name);
        }
    }
}

// R has to be named by the caller, since no argument carries it. A failed read or parse becomes a
// problem and returns early, because there is then no record to take a sequence from.
template <class R>
void CheckBackup(const engine::Storage& storage, std::string_view name, Checker& checker,
                 Finding& finding) {
    const auto text = storage.Read(name);
    if (!text) {
        finding.problems.push_back(text.Message());
        return;
    }
    R record;
    try {
        ReadJsonInto(text.Value(), record);
    } catch (const std::exception& error) {
        finding.problems.push_back(std::string(name) + " does not parse: " + error.what());
        return;
    }
    checker.Sequence(name, SequenceOf(record));
}

}  // namespace

Finding CheckFolder(const engine::Storage& storage, const RecordTemplates& templates,
                    std::uint64_t lastReported) {
    Finding finding;
    Checker checker(finding, lastReported);
    // Must run before the loads below, which can set a file aside and so change what the folder
    // holds.
    CheckEntries(storage, finding);

    // The game's own load path: a file it does not take whole is set aside,
    // which shows as a source other than the file.
    GameRecords records;
    LocalSaves saves(storage, records, templates);
    checker.Loaded(SaveFileNames::workstationName, saves.LoadWorkstationData());
    checker.Loaded(SaveFileNames::economyName, saves.LoadEconomyData());
    checker.Loaded(SaveFileNames::gameSettingsName, saves.LoadGameSettingsData());
    // The loads above fill records, so the sequences can be read only after them.
    checker.Sequence(SaveFileNames::economyName, SequenceOf(records.economy));
    checker.Sequence(SaveFileNames::workstationName, SequenceOf(records.workstations));
    checker.Sequence(SaveFileNames::gameSettingsName, SequenceOf(records.gameSettings));

    CheckBackup<Economy>(storage, SaveFileNames::economyNameBackup, checker, finding);
    CheckBackup<Workstations>(storage, SaveFileNames::workstationNameBackup, checker, finding);
    CheckBackup<GameSettings>(storage, SaveFileNames::gameSettingsNameBackup, checker, finding);
    return finding;
}

}  // namespace mg::savekill
