// Every shipped template goes through the save JSON reader and writer without
// loss: a new game copies a template by writing it and reading it back, so a
// member the reader does not know (a misspelling) or a field the file lacks
// would silently fall back to a type default in every new save.
#include "data/json/RecordJson.h"
#include "data/records/ChefDataTruthList.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/Workstations.h"
#include "data/templates/TemplateFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace mg {
namespace {

template <class R>
void ExpectLosslessRoundTrip(const std::string& fileName) {
    SCOPED_TRACE(fileName);
    const std::string authored = test::ReadTemplateText(fileName);

    R first;
    ASSERT_NO_THROW(ReadJsonInto(authored, first));
    const std::string written = ToJson(first);

    R second;
    ASSERT_NO_THROW(ReadJsonInto(written, second));
    EXPECT_EQ(ToJson(second), written);

    // Same members, same order, same values: nothing in the file was ignored
    // and nothing the game writes is missing from it.
    EXPECT_EQ(nlohmann::ordered_json::parse(written), nlohmann::ordered_json::parse(authored));
}

TEST(TemplateRoundTripTest, EveryTemplateReadsAndWritesWithoutLoss) {
    ExpectLosslessRoundTrip<Economy>("New Economy Data.json");
    ExpectLosslessRoundTrip<Workstations>("New Workstations Data.json");
    ExpectLosslessRoundTrip<GameSettings>("New Game Settings.json");
    ExpectLosslessRoundTrip<ChefDataTruthList>("ChefDataTruth.json");
}

}  // namespace
}  // namespace mg
