// Damaged and unusual save files through the whole start (load, validation,
// the start's saves): for each of the three records, every family of damage
// (empty, truncated, random bytes, wrong shape, `{}`, another record's text,
// a wrong type or null in each member, out-of-range values, deep nesting, a
// huge file, a folder in the file's place, a file the disk cannot read) in
// the main file with a good backup, and in both. Nothing may throw, no
// intact copy may be lost, and every rejected file is kept aside byte for
// byte. The outcome of each family is printed as a table.
#include "game/game/CoreHarness.h"
#include "game/game/Game.h"
#include "game/game/SaveFileNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace mg {
namespace {

using Record = LocalSaves::Record;
using Source = LocalSaves::Source;

// Derives a list of damages from the text of a good game, then starts a fresh game for each one,
// first with the damage in the main file and then with it in the backup too. Every start gets its
// own harness and folder, filled with good files before the damage is laid over them. A marker
// value in each record (a net worth, a station level, a user id) tells afterwards whether the
// progress survived. The checks compare the source the loader reports with the records in memory
// and the files left on disk, then load the folder once more. The suite runs once per record.
enum class Form { Text, Folder, Unreadable };

// Text is used with Form::Text alone; the other two forms leave it empty. Several damages may
// share a family, which is the row they are counted under in the printed table. The test also
// compares the family with "out of range" to relax a check, so that spelling must stay the same in
// both places.
struct Damage {
    std::string family;
    Form form = Form::Text;
    std::string text;
};

// The name ends up in the test's own name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
struct RecordFiles {
    const char* name;
    Record record;
    std::string_view main;
    std::string_view backup;
};

const RecordFiles kRecords[] = {
    {"Economy", Record::Economy, SaveFileNames::economyName, SaveFileNames::economyNameBackup},
    {"Workstations", Record::Workstations, SaveFileNames::workstationName,
     SaveFileNames::workstationNameBackup},
    {"GameSettings", Record::GameSettings, SaveFileNames::gameSettingsName,
     SaveFileNames::gameSettingsNameBackup},
};

using Json = nlohmann::json;

// A value of another JSON type than `value`.
Json WrongTypeFor(const Json& value) {
    // Numbers and null fall through to the last return: 4 becomes {}, "New York" becomes 7, and a
    // list becomes "x".
    if (value.is_string()) {
        return 7;
    }
    if (value.is_object() || value.is_array() || value.is_boolean()) {
        return "x";
    }
    return Json::object();
}

// Returns the good text with one member replaced, or an empty string if the member does not exist.
// The result is dumped afresh, compactly and with sorted keys, so its layout may differ from the
// good text beyond the edited value.
std::string With(const std::string& good, const Json::json_pointer& at, const Json& value) {
    Json document = Json::parse(good);
    // Indexing a non-const document with a pointer would create the missing member, and a misspelt
    // path would then go unnoticed as a harmless extra.
    if (!document.contains(at)) {
        return {};
    }
    document[at] = value;
    return document.dump();
}

// The seed fixes the bytes: the standard defines the sequence of mt19937, so a failure can be
// repeated. The cast keeps the low eight bits of each number.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

// Out-of-range values at members the record is known to have.
std::vector<std::pair<std::string, std::string>> OutOfRange(Record record,
                                                            const std::string& good) {
    using P = Json::json_pointer;
    std::vector<std::pair<Json::json_pointer, Json>> edits;
    switch (record) {
        case Record::Economy:
            // These go in as strings, the form in which amounts are saved; JSON has no number for
            // NaN or infinity. The exponents sit at the largest signed 64-bit value, beyond it,
            // and just below it with a mantissa close to ten, where rounding up would carry into
            // the exponent.
            for (const char* amount :
                 {"NaN", "Infinity", "-Infinity", "1E+9223372036854775807",
                  "1E+99999999999999999999", "9.999999999999999E9223372036854775806", "-5"}) {
                edits.emplace_back(P("/netWorth/value"), amount);
            }
            edits.emplace_back(P("/superCash/value"), "1e");
            // Too large for a 32-bit int, while the next edit is the lowest value such an int can
            // hold.
            edits.emplace_back(P("/AllWorlds/0/marketStatsData/level"), 99999999999LL);
            edits.emplace_back(P("/AllWorlds/0/marketStatsData/level"), -2147483648LL);
            // Fits a double but not a float, whose largest value is about 3.4e38.
            edits.emplace_back(P("/marketWorkerEfficiency/value"), 1e39);
            edits.emplace_back(P("/AllWorlds/0/boostData/Cash2xBoostEndDateTime/value"),
                               "not a time");
            // Digits only, yet too many for a 64-bit integer; the edit after it uses the lowest
            // value that still fits one.
            edits.emplace_back(P("/AllWorlds/0/boostData/Cash2xBoostEndDateTime/value"),
                               "99999999999999999999999");
            edits.emplace_back(P("/AllWorlds/0/idleManagerData/AllSpeedBoostEndDateTime/value"),
                               "-9223372036854775808");
            edits.emplace_back(P("/SelectedWorldName/value"), "Atlantis");
            edits.emplace_back(P("/AllWorlds/1/WorldName"), "Atlantis");
            edits.emplace_back(P("/AllWorlds"), Json::array());
            // The exponent is already at the 64-bit maximum, so adding anything to it would
            // overflow. The mantissa edit likewise lies close to the top of the double range.
            edits.emplace_back(P("/AllWorlds/0/hiringData/level/exponent"), 9223372036854775807LL);
            edits.emplace_back(P("/AllWorlds/0/hiringData/level/mantissa"), 1e308);
            break;
        case Record::Workstations:
            edits.emplace_back(P("/workstationList/0/level"), 99999999999LL);
            edits.emplace_back(P("/workstationList/0/level"), -1);
            edits.emplace_back(P("/workstationList/0/baseCost"), "NaN");
            edits.emplace_back(P("/workstationList"), Json::array());
            break;
        case Record::GameSettings:
            edits.emplace_back(P("/maxIdleMinutes"), 1e12);
            edits.emplace_back(P("/maxIdleMinutes"), -1);
            edits.emplace_back(P("/NextDayRewardState"), 99);
            break;
    }
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [at, value] : edits) {
        auto text = With(good, at, value);
        // Without this check a renamed member would turn its row into an empty file, which is
        // another family, and the value would silently go untested.
        EXPECT_FALSE(text.empty()) << "the good game has no member " << at.to_string();
        texts.emplace_back(at.to_string() + "=" + value.dump(), std::move(text));
    }
    return texts;
}

std::vector<Damage> DamagesOf(const RecordFiles& files, const std::map<Record, std::string>& good) {
    const std::string& text = good.at(files.record);
    // The deep nesting text is still valid JSON with the game in it: substr(1) drops the good
    // text's opening brace, and the junk member of 100,000 nested lists is put in front of the
    // remaining members. This relies on the good text starting with a brace and having at least
    // one member.
    std::vector<Damage> damages = {
        {"empty", Form::Text, ""},
        {"truncated", Form::Text, text.substr(0, text.size() / 2)},
        {"truncated by one byte", Form::Text, text.substr(0, text.size() - 1)},
        {"random bytes", Form::Text, RandomBytes(4096, 11)},
        {"wrong shape", Form::Text, "[1,2,3]"},
        {"wrong shape", Form::Text, "\"economy\""},
        {"wrong shape", Form::Text, "null"},
        {"{}", Form::Text, "{}"},
        {"deep nesting", Form::Text,
         "{\"junk\":" + std::string(100'000, '[') + std::string(100'000, ']') + "," +
             text.substr(1)},
        {"folder in the file's place", Form::Folder, {}},
        {"unreadable", Form::Unreadable, {}},
    };
    // These texts are valid JSON objects, so a parse alone does not reject them; what is wrong is
    // which record they hold. Each record gets two of them.
    for (const auto& [other, otherText] : good) {
        if (other != files.record) {
            damages.push_back({"another record's JSON", Form::Text, otherText});
        }
    }
    // Only top-level members are walked, and each gives two damages. The name is put into the
    // pointer unescaped, so it must not contain a slash or a tilde.
    const Json document = Json::parse(text);
    for (const auto& [member, value] : document.items()) {
        const auto at = Json::json_pointer("/" + member);
        damages.push_back(
            {"wrong type in a member", Form::Text, With(text, at, WrongTypeFor(value))});
        damages.push_back({"null in a member", Form::Text, With(text, at, nullptr)});
    }
    for (auto& [what, edited] : OutOfRange(files.record, text)) {
        damages.push_back({"out of range", Form::Text, std::move(edited)});
    }
    // 50 * 2^20 spaces go in right after the opening brace. JSON ignores white space there, so the
    // text still describes the same game and differs in size alone.
    if (files.record == Record::Economy) {
        std::string huge = text;
        huge.insert(1, std::string(50u << 20, ' '));
        damages.push_back({"50 MB file", Form::Text, std::move(huge)});
    }
    return damages;
}

class DamagedSaveFilesTest : public ::testing::TestWithParam<RecordFiles> {
  protected:
    struct Start {
        std::unique_ptr<testing::CoreHarness> h;
        std::map<Record, std::string> good;
    };

    // The texts of a good game, made once: main and backup alike.
    static const std::map<Record, std::string>& GoodTexts() {
        // A function-local static, so the templates are built and serialised once for all the
        // starts. Reading the templates' JSON into new records gives these their own objects, and
        // the edits below do not reach into the templates.
        static const std::map<Record, std::string> texts = [] {
            const auto templates = testing::MakeRecordTemplates();
            GameRecords records;
            ReadJsonInto(ToJson(templates->economy), records.economy);
            ReadJsonInto(ToJson(templates->workstations), records.workstations);
            ReadJsonInto(ToJson(templates->gameSettings), records.gameSettings);
            // The net worth, the user id and the level of 4 are the markers HasMarker looks for;
            // change them there as well.
            records.economy.netWorth.Set("123456");
            records.economy.SelectedWorldName.Set("New York");
            records.gameSettings.userId = "player-7";
            records.workstations.workstationList.front()->level = 4;
            return std::map<Record, std::string>{
                {Record::Economy, ToJson(records.economy)},
                {Record::Workstations, ToJson(records.workstations)},
                {Record::GameSettings, ToJson(records.gameSettings)}};
        }();
        return texts;
    }

    // A harness whose folder holds the good game. Written plainly, without
    // the atomic write's flushes: only the game's own saves need those.
    static Start GoodGame() {
        // Constructing the harness also resets the scene singletons, the player preferences and
        // the event logger, so nothing of the previous start carries over into this one.
        Start start;
        start.h = std::make_unique<testing::CoreHarness>();
        auto& h = *start.h;
        h.app.Scenes().Register("Main", [](engine::SceneBuilder& builder) {
            builder.Root().CreateChild("Game").AddComponent<Game>();
        });
        start.good = GoodTexts();
        for (const RecordFiles& files : kRecords) {
            for (const auto name : {files.main, files.backup}) {
                // The stream is a temporary and closes at the end of the statement, so the whole
                // text is in the file before the game opens it.
                std::ofstream(h.folder.Path() / name, std::ios::binary) << start.good[files.record];
            }
        }
        return start;
    }

    static void Apply(const Damage& damage, testing::CoreHarness& h, std::string_view name) {
        const auto path = h.folder.Path() / name;
        // The good file has to go first: neither a directory nor a link can be created under a
        // name that is taken.
        std::filesystem::remove(path);
        switch (damage.form) {
            case Form::Text:
                std::ofstream(path, std::ios::binary) << damage.text;
                break;
            case Form::Folder:
                std::filesystem::create_directory(path);
                break;
            // The link opens like a file, but address 0 of the process is not mapped, so the first
            // read fails. This depends on Linux's /proc.
            case Form::Unreadable:
                // Reading this file fails with an I/O error, like a bad sector.
                std::filesystem::create_symlink("/proc/self/mem", path);
                break;
        }
    }

    // Whether `text`, read on its own, carries the good game's marker.
    static bool CarriesMarker(Record record, const std::string& text) {
        // Reads into fresh records, apart from the game's, and without its validation. It answers
        // what the damaged text itself held, where HasMarker on the harness's records answers what
        // the start made of it.
        GameRecords records;
        try {
            switch (record) {
                case Record::Economy:
                    ReadJsonInto(text, records.economy);
                    break;
                case Record::Workstations:
                    ReadJsonInto(text, records.workstations);
                    break;
                case Record::GameSettings:
                    ReadJsonInto(text, records.gameSettings);
                    break;
            }
        } catch (const std::exception&) {
            // A text that cannot be read counts as carrying nothing, so the caller expects no
            // progress from it.
            return false;
        }
        return HasMarker(record, records);
    }

    // The marker the good game put into each record, or none.
    static bool HasMarker(Record record, const GameRecords& records) {
        switch (record) {
            case Record::Economy:
                return records.economy.netWorth.Value() == "123456";
            case Record::Workstations:
                // The list may have come back empty from a damaged save, and front() on an empty
                // list is undefined.
                return !records.workstations.workstationList.empty() &&
                       records.workstations.workstationList.front()->level == 4;
            case Record::GameSettings:
                return records.gameSettings.userId == "player-7";
        }
        return false;
    }
};

const char* SourceName(Source source) {
    switch (source) {
        case Source::File:
            return "FROM FILE";
        case Source::BackupFile:
            return "FROM BACKUP";
        case Source::New:
            break;
    }
    return "FROM NEW";
}

TEST_P(DamagedSaveFilesTest, NothingThrowsNothingIntactIsLostAndRejectedFilesAreKeptAside) {
    const RecordFiles& files = GetParam();
    // family -> scope -> source -> count
    std::map<std::string, std::map<std::string, std::map<std::string, int>>> outcomes;
    // The temporary harness dies at the end of this statement; the damages own copies of their
    // texts and outlive it.
    const auto damages = DamagesOf(files, GoodGame().good);
    for (const bool backupToo : {false, true}) {
        for (const Damage& damage : damages) {
            // The text is cut to 120 characters, or a failure in the huge file would print all of
            // its 50 MB.
            SCOPED_TRACE(damage.family + (backupToo ? " in both" : " in the main file") + ": " +
                         damage.text.substr(0, 120));
            Start start = GoodGame();
            auto& h = *start.h;
            Apply(damage, h, files.main);
            if (backupToo) {
                Apply(damage, h, files.backup);
            }

            // Loading the scene creates the controller and the frame runs its start, so an
            // exception from either step is caught here. After a failed assertion the whole test
            // ends, and the table is not printed.
            ASSERT_NO_THROW({
                ASSERT_TRUE(h.app.Scenes().LoadSceneNow("Main"));
                h.Frames(1);
            });
            ASSERT_NE(Game::Instance(), nullptr);
            const Source source = h.saves.LoadedFrom(files.record);
            ++outcomes[damage.family][backupToo ? "both" : "main"][SourceName(source)];

            // The intact copies: the other records always, this one's backup
            // when only the main file was damaged.
            for (const RecordFiles& other : kRecords) {
                // Compares the records in memory: damage to one record must not make the loader
                // give up the other two.
                if (other.record != files.record) {
                    EXPECT_TRUE(HasMarker(other.record, h.records)) << other.name;
                }
            }
            if (!backupToo) {
                EXPECT_NE(source, Source::New) << "the good backup was not used";
                // A text taken as the save must still hold what it held; one
                // given up for the backup leaves the backup's.
                if (source == Source::BackupFile || CarriesMarker(files.record, damage.text)) {
                    // With "{}" in the main file and the backup taken, the net worth must be
                    // 123456 again. With the huge file the text itself carries the marker, so the
                    // same is required even if the main file was used.
                    EXPECT_TRUE(HasMarker(files.record, h.records));
                }
                // Taking a text without the player's progress over the good
                // backup loses it; only a value mended in place may do that.
                if (source == Source::File && damage.family != "out of range") {
                    EXPECT_TRUE(CarriesMarker(files.record, damage.text))
                        << "a text without the game in it was taken over the backup";
                }
            }
            // Every rejected text is kept aside as it was; what the disk could
            // not read is left where it is.
            for (const auto name : {files.main, files.backup}) {
                const bool damaged = name == files.main || backupToo;
                if (!damaged) {
                    continue;
                }
                const auto path = h.folder.Path() / name;
                const auto aside = h.folder.Path() / engine::Storage::DamagedName(name);
                // A new record means both files were refused. When the backup was used, just the
                // main file was, even if the backup had the same damage; when the main file was
                // used, neither was.
                const bool rejected =
                    source == Source::New || (name == files.main && source != Source::File);
                if (damage.form == Form::Unreadable) {
                    EXPECT_TRUE(std::filesystem::is_symlink(path)) << name << " was moved";
                } else if (damage.form == Form::Folder) {
                    // The folder may stay where it is or be moved to the same name with .stale
                    // added; either way it must not be deleted.
                    EXPECT_TRUE(std::filesystem::is_directory(path) ||
                                std::filesystem::is_directory(std::string(path) + ".stale"))
                        << name;
                } else if (rejected) {
                    EXPECT_EQ(h.folder.Text(engine::Storage::DamagedName(name)), damage.text)
                        << name << " was not kept aside whole";
                } else {
                    // A text that was used must leave no copy aside, nor may a damaged backup that
                    // was not needed.
                    EXPECT_FALSE(std::filesystem::exists(aside)) << name;
                }
            }
            // What the start wrote loads whole on the next start.
            GameRecords next;
            // A second loader with records of its own reads the same folder, so the result depends
            // on the files and not on what the running game holds in memory.
            LocalSaves nextRun(h.folder.Storage(), next, *h.templates);
            // An unreadable link stays in place of the main file, so a load from the main file can
            // be asked for only after text damage.
            if (damage.form == Form::Text) {
                EXPECT_EQ(nextRun.LoadEconomyData(), Source::File);
                EXPECT_EQ(nextRun.LoadWorkstationData(), Source::File);
                EXPECT_EQ(nextRun.LoadGameSettingsData(), Source::File);
            }
            // The removal is complete after the next frame. It must happen before the next round,
            // because a controller that finds another one alive destroys itself.
            h.app.Scenes().Active().Root().Find("Game")->Destroy();
            h.Frames(1);
        }
    }
    // The maps sort the rows by name. The counts of one scope add up to the number of damages in
    // the family: another record's JSON gives 2 in each scope.
    std::cout << "Damaged " << files.name << " files: family, where the record came from\n";
    for (const auto& [family, scopes] : outcomes) {
        std::cout << "  " << family << ":";
        for (const auto& [scope, sources] : scopes) {
            std::cout << "  [" << scope << "]";
            for (const auto& [where, count] : sources) {
                std::cout << " " << where << " " << count;
            }
        }
        std::cout << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedSaveFilesTest, ::testing::ValuesIn(kRecords),
                         [](const ::testing::TestParamInfo<RecordFiles>& info) {
                             // Becomes the last part of the test's name, as in
                             // Records/DamagedSaveFilesTest.<test>/Economy, which lets a filter
                             // pick a single record.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mg
