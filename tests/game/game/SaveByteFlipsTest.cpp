// Single-byte flips of real saves (the authored templates written as a
// player's files) through the load's reader: saves carry no checksum, so a
// flip that still reads as the record is accepted. What is accepted must be
// a record that writes and reads back to the same text; what is refused is
// refused with a JsonReadError and nothing else. The share accepted is
// printed for each record.
#include "data/json/RecordJson.h"
#include "engine/resources/DataResources.h"
#include "game/game/LocalSaves.h"
#include "game/game/RecordTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace mg {
namespace {

// About three hundred flips a record, spread over the whole text: every byte
// of a large save would take the suite's time. MARLOWGATE_FLIP_STRIDE=1
// counts every byte.
std::size_t Stride(std::size_t size) {
    if (const char* set = std::getenv("MARLOWGATE_FLIP_STRIDE"); set != nullptr) {
        return std::max(1, std::atoi(set));
    }
    return std::max<std::size_t>(1, size / 300);
}

template <class R>
void FlipEveryByte(const char* name, LocalSaves::Record record, const R& real) {
    const std::string good = ToJson(real);
    const auto required = LocalSaves::RequiredMembers(record);
    const std::size_t stride = Stride(good.size());
    std::size_t tried = 0;
    std::size_t accepted = 0;
    for (std::size_t at = 0; at < good.size(); at += stride) {
        std::string flipped = good;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
        R live;
        ++tried;
        try {
            ReadSaveInto(flipped, live, required);
        } catch (const JsonReadError&) {
            continue;
        }
        ++accepted;
        const std::string written = ToJson(live);
        R again;
        ReadSaveInto(written, again, required);
        ASSERT_EQ(ToJson(again), written) << "flip at " << at;
    }
    std::cout << name << ": " << accepted << " of " << tried
              << " single-byte flips (low bit) accepted, every " << stride << " byte(s) of "
              << good.size() << "\n";
    EXPECT_LT(accepted, tried);
}

TEST(SaveByteFlipsTest, AFlipIsEitherRefusedOrARecordThatReadsBackTheSame) {
    const auto templates =
        RecordTemplates::Load(engine::DataResources(engine::AssetFolder(MARLOWGATE_ASSET_DIR)));
    Economy economy;
    ReadJsonInto(ToJson(templates->economy), economy);
    economy.netWorth.Set("1.23456789012345E+42");
    economy.SelectedWorldName.Set("Tokyo");
    GameSettings settings;
    ReadJsonInto(ToJson(templates->gameSettings), settings);
    settings.userId = "0f9c2a7e-player";
    FlipEveryByte("economy", LocalSaves::Record::Economy, economy);
    FlipEveryByte("workstation", LocalSaves::Record::Workstations, templates->workstations);
    FlipEveryByte("gamesettings", LocalSaves::Record::GameSettings, settings);
}

}  // namespace
}  // namespace mg
