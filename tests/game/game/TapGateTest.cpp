// The tap gate: the one writer of canTapInGame, driven by covers.
#include "game/game/CoreHarness.h"
#include "game/game/TapGate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mg {
namespace {

TEST(TapGateTest, TapsComeBackOnlyWhenTheLastCoverGoesWhicheverWayItGoes) {
    Observable<bool> canTap(false);
    std::vector<bool> heard;
    TapGate gate(canTap);
    auto watch = canTap.SubscribeToChanges([&heard](bool value) { heard.push_back(value); });
    EXPECT_TRUE(canTap.Value());

    auto loading = gate.Hold("loading");
    std::optional<TapGate::Cover> dialog = gate.Hold("dialog");
    EXPECT_FALSE(canTap.Value());
    EXPECT_EQ(gate.Reasons(), (std::vector<std::string>{"loading", "dialog"}));

    TapGate::Cover moved = std::move(loading);
    EXPECT_FALSE(loading.IsHeld());
    loading.Release();  // the moved-from handle gives nothing back
    EXPECT_FALSE(canTap.Value());
    moved.Release();
    EXPECT_FALSE(canTap.Value());
    dialog.reset();  // destroyed, not released: the same
    EXPECT_TRUE(canTap.Value());
    EXPECT_TRUE(gate.Reasons().empty());
    // One false when covered, one true when uncovered: no churn in between.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(TapGateTest, ACoverThatOutlivesItsGateLetsGoQuietly) {
    TapGate::Cover cover;
    {
        Observable<bool> canTap;
        TapGate gate(canTap);
        cover = gate.Hold("dialog");
        EXPECT_TRUE(cover.IsHeld());
    }
    EXPECT_FALSE(cover.IsHeld());
    cover.Release();
}

// A settings file saved while a dialog was up holds canTapInGame false; what
// covers the game after loading it is the gate's to say.
TEST(TapGateTest, LoadingTheSettingsFilePutsTheGatesAnswerBack) {
    testing::CoreHarness h;
    h.records.gameSettings.canTapInGame.Set(false);
    ASSERT_TRUE(h.saves.SaveGameSettings());
    h.records.tapGate.Reassert();
    ASSERT_TRUE(h.records.gameSettings.canTapInGame.Value());

    h.saves.LoadGameSettingsData();
    EXPECT_TRUE(h.records.gameSettings.canTapInGame.Value());

    auto cover = h.records.tapGate.Hold("loading");
    h.saves.LoadData();
    EXPECT_FALSE(h.records.gameSettings.canTapInGame.Value());
}

}  // namespace
}  // namespace mg
