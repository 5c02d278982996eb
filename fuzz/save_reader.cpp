// save_reader: bytes into the load's reader for each of the three records.
//
// The first byte picks the record (economy, workstations, settings); the
// rest is the file's text. The live record starts as a populated one, so a
// change is visible. Properties:
//  - a rejected text (JsonReadError) leaves the live record untouched;
//  - nothing else escapes the reader;
//  - what loads writes, reads into a fresh record and writes again to the
//    identical text.
#include "FuzzCheck.h"
#include "data/json/RecordJson.h"
#include "data/json/RequiredSaveMembers.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/WorkstationData.h"
#include "data/records/Workstations.h"
#include "data/records/WorldData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace mg;

template <class R>
void Populate(R&) {}

void Populate(Economy& economy) {
    economy.netWorth.Set("1.5E+25");
    economy.superCash.Set("250");
    economy.SelectedWorldName.Set("Tokyo");
    auto world = std::make_shared<WorldData>();
    world->WorldName = "Tokyo";
    economy.AllWorlds.push_back(world);
}

void Populate(Workstations& workstations) {
    auto station = std::make_shared<WorkstationData>();
    station->level = 12;
    station->stationName = "Pizza";
    workstations.workstationList.push_back(station);
}

void Populate(GameSettings& settings) {
    settings.userId = "player-1";
    settings.maxIdleMinutes = 120;
}

template <class R>
void ReadOne(std::string_view text) {
    R live;
    Populate(live);
    const std::string before = ToJson(live);
    try {
        ReadSaveInto(text, live, RequiredSaveMembers<R>());
    } catch (const JsonReadError&) {
        MG_FUZZ_CHECK(ToJson(live) == before, "a refused text changed the live record");
        return;
    }
    const std::string written = ToJson(live);
    R fresh;
    try {
        ReadSaveInto(written, fresh, RequiredSaveMembers<R>());
    } catch (const JsonReadError&) {
        MG_FUZZ_CHECK(false, "the text written from a loaded record does not read back");
    }
    MG_FUZZ_CHECK(ToJson(fresh) == written, "write, read, write gave another text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            ReadOne<Economy>(text);
            break;
        case 1:
            ReadOne<Workstations>(text);
            break;
        default:
            ReadOne<GameSettings>(text);
            break;
    }
    return 0;
}
