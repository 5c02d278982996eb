// The idle manager in a live scene over a small hand-made world: offline
// earnings at start and after time away, the one-grant-per-stay rule, the
// saved time and the daily-gift reminder, the all-speed boost's states and
// toasts.
#include "TestClock.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/time/TimeStamp.h"
#include "economy/IdleCashRate.h"
#include "economy/StationFixtures.h"
#include "engine/app/App.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/LogCapture.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Storage.h"
#include "game/ports/ToastPort.h"
#include "idle/IdleManager.h"
#include "idle/NotificationManager.h"
#include "platform/notifications/RecordingLocalNotifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <vector>

namespace mg {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Converts to the clock's own unit. Minutes can be passed too, since they convert to seconds
// without loss.
Ticks T(std::chrono::seconds s) {
    return std::chrono::duration_cast<Ticks>(s);
}

// Puts all three kinds of toast in one list, so a test can check both their wording and their
// order.
class RecordingToasts final : public ToastPort {
  public:
    void CustomText(std::string_view text) override { texts.emplace_back(text); }
    void PresentNeedMoreCash() override { texts.emplace_back("need more cash"); }
    void PresentNeedMoreSuperCash() override { texts.emplace_back("need more super cash"); }
    std::vector<std::string> texts;
};

// Gives both crews workers and the one station a chef, so that the idle rate is above zero. The
// hired flag goes to market and delivery alike; with false, the same staffed world stands for a
// player without a manager.
std::shared_ptr<WorldData> StaffedWorld(bool hired) {
    auto world = WorldData::CreateEmptyWorldData();
    world->WorldName = "New York";
    world->marketStatsData->baseProductionValue = "10";
    world->marketStatsData->productionMultiplier = "2";
    world->marketStatsData->level = 1;
    world->marketStatsData->workerCount = 3;
    world->deliveryStatsData->baseProductionValue = "100";
    world->deliveryStatsData->productionMultiplier = "1.5";
    world->deliveryStatsData->level = 2;
    world->deliveryStatsData->workerCount = 2;
    auto station = test::MakeStation("pizza", 1);
    test::Staff(*station, "Gina");
    world->workstationList.push_back(station);
    world->marketStatsData->idleEnabled.Set(hired);
    world->deliveryStatsData->idleEnabled.Set(hired);
    world->idleManagerData->ManagerCost = BigDouble(600);
    return world;
}

// Each test gets a folder named after itself, so tests do not read each other's saved times. The
// app is declared last and is destroyed first, while the clock, economy, preferences and ports its
// components refer to still exist.
class IdleManagerTest : public ::testing::Test {
  protected:
    IdleManagerTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("mg-idle-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears what an interrupted earlier run may have left, as an old saved time would be
        // taken for the player's last session.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The store is an optional because it can only be opened once the folder exists, which is
        // after the members have been initialised.
        preferences_.emplace(engine::Storage::Open(folder_).Value());
        settings.maxIdleMinutes = 480;
        app.Services().Provide<ToastPort>(toasts);
        app.Scenes().Register("Idle", [](engine::SceneBuilder&) {});
        app.Scenes().LoadSceneNow("Idle");
    }
    ~IdleManagerTest() override { std::filesystem::remove_all(folder_); }

    // Builds the scene's manager and the notification manager, with the
    // player's last save `away` ago.
    IdleManager& Start(bool hired, std::optional<seconds> away) {
        economy.AllWorlds = {StaffedWorld(hired)};
        economy.SelectedWorldName.Set("New York");
        // Set before the manager exists, so this change cannot stamp the time and overwrite the
        // saved time that the test asks for.
        economy.netWorth.Set("100");
        // Without a value no saved time is written, which stands for a first start with nothing to
        // be paid for.
        if (away) {
            preferences_->SetString(IdleManager::kSavedTimeKey,
                                    TimeStamp::Write(clock.Now() - T(*away)));
        }
        engine::Node& node = app.ActiveScene().CreateNode("IdleManager");
        node.AddComponent<NotificationManager>(notifications, clock);
        auto& manager = node.AddComponent<IdleManager>(economy, settings, *preferences_, clock);
        // The view goes in before the first frame, so that a grant made at start-up is recorded
        // too.
        manager.SetView(IdleManager::View{.showOfflineDialog = [this](const BigDouble& cash) {
            grants.push_back(cash.ToDouble());
        }});
        app.Step(1.0 / 60.0);
        return manager;
    }
    // Worked out from the world instead of written as a constant, so the tests check the time
    // factor and not the rate formula. It is cash per minute: an hour away is expected to pay
    // Rate() * 60.
    double Rate() const {
        return ComputeIdleCashRate(*economy.AllWorlds[0]).idleCashRate.ToDouble();
    }
    // The clock moves only between the two calls, so the span is exactly the time spent in the
    // background. A negative span plays a clock that was set back. The frame at the end lets the
    // return take effect before the test looks.
    void Away(seconds span) {
        app.EnterBackground();
        clock.Advance(T(span));
        app.EnterForeground();
        app.Step(1.0 / 60.0);
    }

    std::filesystem::path folder_;
    std::optional<engine::PreferenceStore> preferences_;
    // A fixed start well after the earliest time, which leaves room to subtract a time away or to
    // set the clock back.
    test::TestClock clock{TimeStamp::kEarliest + T(seconds(63'900'000'000))};
    Economy economy;
    GameSettings settings;
    platform::RecordingLocalNotifications notifications;
    RecordingToasts toasts;
    std::vector<double> grants;
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
};

TEST_F(IdleManagerTest, AColdStartPaysTheTimeSinceTheLastSessionOnce) {
    // Has to exist before Start, since the message it looks for is logged in there.
    engine::LogCapture log;
    Start(true, minutes(60));
    // With a rate of zero the comparison below would hold for any span, so the test stops here in
    // that case.
    ASSERT_GT(Rate(), 0.0);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_DOUBLE_EQ(grants[0], Rate() * 60.0);
    EXPECT_TRUE(log.Contains("Idle Cash Earned"));
    // The start-up cash handler has stamped the present time.
    EXPECT_EQ(preferences_->GetString(IdleManager::kSavedTimeKey), TimeStamp::Now(clock));
}

TEST_F(IdleManagerTest, TimeAwayPaysFromAMinuteUpToTheCapAndAtMostOncePerStay) {
    Start(true, std::nullopt);
    EXPECT_TRUE(grants.empty());

    engine::LogCapture log;
    // One second under the minute, so nothing is paid and the refusal is logged.
    Away(seconds(59));
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(log.Contains("Idle Cash Not Earned"));

    Away(minutes(1));
    ASSERT_EQ(grants.size(), 1u);
    // Exactly one minute, so the limit itself pays. It also shows that leaving stamps the time
    // anew: counted from the earlier departure it would be 59 + 60 = 119 seconds, nearly two
    // minutes' pay.
    EXPECT_DOUBLE_EQ(grants[0], Rate() * 1.0);

    // A second focus gain in the same stay pays nothing more.
    app.SetFocused(true);
    app.Step(1.0 / 60.0);
    EXPECT_EQ(grants.size(), 1u);

    Away(minutes(60 * 24));
    ASSERT_EQ(grants.size(), 2u);
    // A day is 1440 minutes, but the fixture's cap of 480 limits the pay. This is a new stay, so
    // it may pay again.
    EXPECT_DOUBLE_EQ(grants[1], Rate() * 480.0);
}

// Start(false, ...) turns both idle flags off, so an hour away pays nothing at start-up. The clock
// then goes back two hours with the flags still off, and the list stays empty.
TEST_F(IdleManagerTest, NoManagerNoStaffOrAClockSetBackPayNothing) {
    Start(false, minutes(60));
    EXPECT_TRUE(grants.empty());
    Away(-minutes(120));
    EXPECT_TRUE(grants.empty());
}

TEST_F(IdleManagerTest, SavingTheTimeKeepsOneReminderUntilTheGiftIsReceived) {
    Start(true, std::nullopt);
    EXPECT_EQ(settings.NextDayRewardState, NotificationState::Shown);
    // Each cash change saves the time and renews the reminder. After two of them one is still
    // pending, so the old reminder is replaced and not added to.
    economy.netWorth.Set("200");
    economy.netWorth.Set("300");
    EXPECT_EQ(notifications.Pending().size(), 1u);

    settings.NextDayRewardState = NotificationState::Received;
    // Empties the list first, so a reminder scheduled by the next cash change could not go
    // unnoticed. Once the gift is received, saving the time must neither reset the state nor
    // schedule again.
    notifications.CancelAll();
    economy.netWorth.Set("400");
    EXPECT_EQ(settings.NextDayRewardState, NotificationState::Received);
    EXPECT_TRUE(notifications.Pending().empty());
}

TEST_F(IdleManagerTest, ABusyKitchenWritesTheStampAtMostOnceASecondAndAPauseAtOnce) {
    Start(true, std::nullopt);
    // Opens a second store on the same folder for each call, so it reads what has reached the
    // file. Asking preferences_ would return the stamp in memory, which is newer while a write is
    // held back.
    const auto onDisk = [this] {
        return engine::PreferenceStore(engine::Storage::Open(folder_).Value())
            .GetString(IdleManager::kSavedTimeKey);
    };
    const std::string started = onDisk();
    ASSERT_EQ(started, TimeStamp::Now(clock));

    // Thirty deliveries in half a second: each stamps, none writes the file.
    for (int i = 0; i < 30; ++i) {
        // Thirty steps of 16 ms are 480 ms, still inside the second that began with the write at
        // start-up. The amounts 200 to 229 all differ, so each Set is a real change and moves the
        // stamp in memory.
        clock.Advance(std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(16)));
        economy.netWorth.Set(std::to_string(200 + i));
        EXPECT_EQ(preferences_->GetString(IdleManager::kSavedTimeKey), TimeStamp::Now(clock));
    }
    EXPECT_EQ(onDisk(), started);
    // Taken before the clock moves on, because the file must receive the time of the last change
    // and not the time of the write.
    const std::string lastChange = TimeStamp::Now(clock);

    // The next frame past the second writes the last change's stamp.
    clock.Advance(std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(600)));
    // 480 + 600 = 1080 ms have passed since the last write, so this frame may write without
    // another cash change.
    app.Step(1.0 / 60.0);
    EXPECT_EQ(onDisk(), lastChange);

    // Follows directly on a write, so by the one-second rule this stamp would wait. Going to the
    // background must not wait, as the app may not run again.
    economy.netWorth.Set("900");
    app.EnterBackground();
    EXPECT_EQ(onDisk(), TimeStamp::Now(clock)) << "a pause writes at once";
}

// Times below count from the first activation: active until 30 s, cooling down until 150 s, then
// ready.
TEST_F(IdleManagerTest, TheAllSpeedBoostRunsThirtySecondsThenCoolsDownTwoMinutes) {
    IdleManager& manager = Start(true, std::nullopt);
    IdleManagerData& data = *economy.AllWorlds[0]->idleManagerData;
    EXPECT_EQ(data.AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::READY);

    manager.ActivateAllSpeedBoost();
    EXPECT_EQ(data.AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::ACTIVE);
    // Refused while active. It leaves only a toast, the first of the two checked at the end.
    manager.ActivateAllSpeedBoost();
    clock.Advance(T(seconds(1)));
    EXPECT_EQ(data.ActiveSpeedBoostTimeRemaining(clock), "29s");
    clock.Advance(T(seconds(29)));
    EXPECT_EQ(data.AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::COOLDOWN);
    clock.Advance(T(seconds(1)));
    // At 31 s there are 150 - 31 = 119 s left, shown as "1m 59s".
    EXPECT_EQ(data.CooldownSpeedBoostTimeRemaining(clock), "1m 59s");
    manager.ActivateAllSpeedBoost();
    clock.Advance(T(seconds(118)));  // 149 s after the start: still cooling down
    EXPECT_EQ(data.AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::COOLDOWN);
    clock.Advance(T(seconds(2)));
    // Now at 151 s. Had the refused tap at 31 s restarted the boost, only 120 s would have passed
    // since then and it would still be cooling down.
    EXPECT_EQ(data.AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::READY);
    EXPECT_EQ(toasts.texts, (std::vector<std::string>{"Already Active!", "Wait for cooldown"}));
}

TEST_F(IdleManagerTest, TappingTheManagerBeforeTheFirstStationOpensOnlyToasts) {
    IdleManager& manager = Start(false, std::nullopt);
    economy.AllWorlds[0]->workstationList[0]->isActive.Set(false);
    bool opened = false;
    // Replaces the view from Start with one that has only the hire callback, so the other
    // callbacks are empty from here on.
    manager.SetView(IdleManager::View{.openHireDialog = [&] { opened = true; }});
    manager.TappedManager();
    EXPECT_FALSE(opened);
    EXPECT_EQ(toasts.texts, (std::vector<std::string>{"Unlock first workstation"}));
    // The same tap now opens the dialog, so the station's active flag is what decides, and it is
    // read at each tap.
    economy.AllWorlds[0]->workstationList[0]->isActive.Set(true);
    manager.TappedManager();
    EXPECT_TRUE(opened);
}

// Random play: cash changes, play time, trips to the background and focus
// losses with the clock jumping either way. Every grant must be the rate
// times the clock time since the last save (capped, none under a minute),
// and no foreground stay may pay twice.
TEST_F(IdleManagerTest, RandomPlayPaysExactlyTheTimeSinceTheLastSaveAtMostOncePerStay) {
    IdleManager& manager = Start(true, std::nullopt);
    // The fixed seed lets a failure be repeated. The distributions may draw other numbers with
    // another standard library, so no check below relies on a certain sequence.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> action(0, 3);
    // Reaches below zero for a clock set back and above 480 for the cap.
    std::uniform_int_distribution<int> jumpMinutes(-180, 720);
    std::uniform_int_distribution<int> playSeconds(1, 90);
    // The test's own model of the saved time. It moves with each cash change and each departure,
    // the same moments at which the manager is expected to stamp.
    TimePoint lastSave = clock.Now();
    std::vector<double> expected;
    int cash = 100;
    for (int step = 0; step < 250; ++step) {
        switch (action(random)) {
            case 0:  // the kitchen earns: every cash change stamps the time
                // Counts up, so the value always differs from the last one and the change is sure
                // to be announced.
                economy.netWorth.Set(std::to_string(++cash));
                lastSave = clock.Now();
                break;
            case 1:  // play on without a cash change
                // Time played without a cash change must never be paid. The next departure stamps
                // again, so this span drops out of the sum.
                clock.Advance(T(seconds(playSeconds(random))));
                app.Step(1.0 / 60.0);
                break;
            case 2:
            case 3: {  // away: in the background, or only the focus lost
                // A second draw, even or odd, picks between a real trip to the background and a
                // mere loss of focus. Both have to save on leaving and pay on return.
                const bool background = action(random) % 2 == 0;
                if (background) {
                    app.EnterBackground();
                } else {
                    app.SetFocused(false);
                }
                lastSave = clock.Now();
                clock.Advance(T(std::chrono::minutes(jumpMinutes(random))));
                if (background) {
                    app.EnterForeground();
                } else {
                    app.SetFocused(true);
                }
                app.Step(1.0 / 60.0);
                const double minutes =
                    std::chrono::duration<double, std::ratio<60>>(clock.Now() - lastSave).count();
                // A jump back gives a negative span and a jump of 0 gives none, so neither is
                // expected to pay. A jump of 720 minutes is expected to pay for 480.
                if (minutes >= 1.0) {
                    expected.push_back(Rate() * std::min(minutes, 480.0));
                }
                // Another return in the same stay (no focus loss between) pays nothing.
                manager.OnResume();
                break;
            }
        }
        // Compared after every step, so a missing or surplus grant is reported where it happens.
        // It also keeps the indexes of the final loop within both lists.
        ASSERT_EQ(grants.size(), expected.size()) << "after step " << step;
    }
    // Guards against a run that passes because hardly any trip earned something.
    ASSERT_GT(expected.size(), 15u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The tolerance is relative to the sum, as the grant passes through BigDouble while the
        // expected value is computed in double.
        EXPECT_NEAR(grants[i], expected[i], expected[i] * 1e-12) << "grant " << i;
    }
}

}  // namespace
}  // namespace mg
