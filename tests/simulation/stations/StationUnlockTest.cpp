// Buying and opening a locked workstation on a recording view, with recording
// ports for dialogs, ads and toasts and a clock the test moves: the purchase,
// the timer and its video and skip, the fifth station's review and
// interstitial, the feature keys, a restart during the timer, and the answers
// that arrive late.
#include "TestClock.h"
#include "economy/StationFixtures.h"
#include "engine/app/ServiceRegistry.h"
#include "engine/system/LogCapture.h"
#include "game/analytics/EventLogger.h"
#include "game/ports/AdPort.h"
#include "game/ports/DialogPort.h"
#include "game/ports/ToastPort.h"
#include "platform/analytics/AppEventsService.h"
#include "platform/analytics/GameAnalyticsService.h"
#include "simulation/stations/StationUnlock.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace mg {
namespace {

using namespace std::chrono_literals;

// Drives StationUnlock objects through taps, frames and late callbacks, and checks what reaches
// the view, the ports and the economy. The recorders store the calls they get, and no dialog or ad
// answers by itself: a test plays the player by running a stored onConfirm, onNo or reward
// callback. The fixture's world has one open station and five locked ones at 960 each against 1000
// cash, enough for a single purchase. Time stands still until a test advances the clock, and a
// timer that has run out opens its station when UpdateUnlockTimer is called.
struct RecordingView final : StationUnlockView {
    std::string offer;  // the price on show, "" when hidden
    bool affordable = false;
    std::optional<UnlockTimerView> timer;
    std::string feature;
    int animations = 0;
    int reviews = 0;
    int firstTutorial = 0;
    void ShowPurchaseOffer(const std::string& price, bool canBuy) override {
        offer = price;
        affordable = canBuy;
    }
    void HidePurchaseOffer() override { offer.clear(); }
    void ShowTimer(const UnlockTimerView& view) override { timer = view; }
    void HideTimer() override { timer.reset(); }
    void ShowFeaturePicture(std::string_view picture) override { feature = picture; }
    void HideOpeningHints() override {}
    void PlayUnlockAnimation() override { ++animations; }
    void StartReview() override { ++reviews; }
    void FirstTutorialFinished() override { ++firstTutorial; }
};

// One object stands behind three ports. Dialogs, placements and toasts are kept in call order and
// only grow, so the counts a test reads are totals since the fixture was built.
struct RecordingPorts final : DialogPort, AdPort, ToastPort {
    std::vector<std::pair<std::string, DialogContext>> dialogs;
    std::vector<std::string> rewarded;
    std::function<void()> pendingReward;
    std::vector<std::string> interstitials;
    std::vector<std::string> toasts;

    engine::Node* OpenDialog(std::string_view name, DialogContext context) override {
        dialogs.emplace_back(std::string(name), std::move(context));
        return nullptr;
    }
    void CloseDialog(std::string_view) override {}
    bool IsOpen(std::string_view) const override { return false; }
    void UserChoseToWatchAd(const std::string& placement, std::function<void()> onReward,
                            std::function<void()>) override {
        rewarded.push_back(placement);
        // The reward is held back instead of run, so a test decides when the video ends. Running
        // it does not clear it, and a later request overwrites it.
        pendingReward = std::move(onReward);
    }
    void ShowInterstitial(const std::string& entry) override { interstitials.push_back(entry); }
    bool RewardedIsLoaded() const override { return true; }
    void CustomText(std::string_view text) override { toasts.emplace_back(text); }
    void PresentNeedMoreCash() override { toasts.emplace_back("Need More Cash"); }
    void PresentNeedMoreSuperCash() override { toasts.emplace_back("Need More Super Cash"); }
    int Opened(std::string_view name) const {
        int count = 0;
        for (const auto& dialog : dialogs) {
            count += dialog.first == name ? 1 : 0;
        }
        return count;
    }
};

// The analytics and app events a purchase and a skip send, in order.
struct RecordingAnalytics final : platform::GameAnalyticsService, platform::AppEventsService {
    std::vector<std::string> progressions;  // "status:first:second"
    std::vector<std::string> designs;
    std::vector<std::pair<std::string, Parameters>> appEvents;

    void Initialize() override {}
    void NewProgressionEvent(platform::ProgressionStatus status, const std::string& first,
                             const std::string& second) override {
        // Any status other than Start is recorded as Complete.
        const char* kind = status == platform::ProgressionStatus::Start ? "Start" : "Complete";
        progressions.push_back(std::string(kind) + ":" + first + ":" + second);
    }
    void NewDesignEvent(const std::string& name) override { designs.push_back(name); }
    void NewResourceEvent(platform::ResourceFlowType, const std::string&, float, const std::string&,
                          const std::string&) override {}
    void NewAdEvent(platform::AdAction, platform::AdType, const std::string&, const std::string&,
                    std::int64_t) override {}
    void NewBusinessEventGooglePlay(const std::string&, int, const std::string&, const std::string&,
                                    const std::string&, const std::string&,
                                    const std::string&) override {}
    bool IsInitialized() const override { return true; }
    void Init(std::function<void()> done) override { done(); }
    void ActivateApp() override {}
    void LogPurchase(double, const std::string&, const Parameters&) override {}
    void LogAppEvent(const std::string& name, double, const Parameters& parameters) override {
        appEvents.emplace_back(name, parameters);
    }
};

// Station 0 is open from the start, so station 1 is the first on offer; tests address stations by
// their zero-based place in workstationList.
class StationUnlockTest : public ::testing::Test {
  protected:
    StationUnlockTest() {
        world = WorldData::CreateEmptyWorldData();
        world->WorldName = "New York";
        for (const char* dish : {"pizza", "hamburger", "taco", "steak", "hot dog", "ramen"}) {
            auto station = test::MakeStation(dish, 1, false);
            station->baseCost = "960";
            world->workstationList.push_back(station);
        }
        world->workstationList[0]->isActive.Set(true);
        economy.AllWorlds = {world};
        economy.SelectedWorldName.Set("New York");
        economy.netWorth.Set("1000");
        economy.superCash.Set("0");
        services.Provide<DialogPort>(ports);
        services.Provide<AdPort>(ports);
        services.Provide<ToastPort>(ports);
    }

    // Builds the unlock for one station and keeps it in unlocks. The returned reference survives
    // later calls, because a growing vector moves the unique_ptr and not the object it owns;
    // clearing unlocks ends it. The unlocks share one view, so the view shows whatever the latest
    // call left there. Without appEvents the wiring carries a null service.
    StationUnlock& Unlock(std::size_t index, platform::AppEventsService* appEvents = nullptr) {
        unlocks.push_back(std::make_unique<StationUnlock>(
            StationUnlock::Wiring{economy, settings, clock, &services, appEvents}, world,
            world->workstationList[index], static_cast<std::int32_t>(index), view));
        return *unlocks.back();
    }
    std::shared_ptr<WorkstationData> Station(std::size_t index) {
        return world->workstationList[index];
    }
    // Stations 1 .. index-1 already bought, so `index` is the one on offer.
    void BuyUpTo(std::size_t index) {
        // Sets the flag directly, so no purchase runs and no cash is spent. Station 0 is skipped
        // because the constructor has opened it.
        for (std::size_t i = 1; i < index; ++i) {
            Station(i)->isActive.Set(true);
        }
    }

    Economy economy;
    GameSettings settings;
    test::TestClock clock{TimePoint{std::chrono::seconds(1'800'000'000)}};
    engine::ServiceRegistry services;
    RecordingPorts ports;
    RecordingView view;
    std::shared_ptr<WorldData> world;
    // Declared last and therefore destroyed first, while the economy, clock, services and view the
    // unlocks were given still exist.
    std::vector<std::unique_ptr<StationUnlock>> unlocks;
};

TEST_F(StationUnlockTest, OnlyTheFirstLockedStationIsOfferedAndItsLookFollowsTheCash) {
    Station(1)->Unlockable = "chefs";
    Unlock(1).RefreshLockedLook();
    EXPECT_EQ(view.offer, "960");
    EXPECT_TRUE(view.affordable);
    EXPECT_EQ(view.feature, "ChefUnlockable");
    // One below the price of 960, the closest whole amount that must still refuse.
    economy.netWorth.Set("959");
    unlocks[0]->RefreshLockedLook();
    EXPECT_FALSE(view.affordable);

    economy.netWorth.Set("5000");
    // Cash is ample here, 5000 against 960, so the refusal comes from station 1 still being
    // locked.
    Unlock(2).UnlockWorkstation();  // not on offer yet
    EXPECT_FALSE(Station(2)->isActive.Value());
    EXPECT_EQ(economy.netWorth.Value(), "5000");
}

TEST_F(StationUnlockTest, AStationWithoutATimerOpensAtPurchaseWithItsAnnouncement) {
    Station(1)->unlockWorkstationMinutes = 0.0f;
    int redraws = 0;
    // Station 3 is neither the one bought nor the next on offer, so its single redraw shows that
    // an opening is announced to other stations in the list as well.
    auto watch = Station(3)->workstationUpdated.SubscribeToChanges([&](bool) { ++redraws; });
    Unlock(1).UnlockWorkstation();
    EXPECT_TRUE(Station(1)->isActive.Value());
    EXPECT_EQ(Station(1)->unlockEndTime.Value(), "");
    EXPECT_EQ(economy.netWorth.Value(), "40");
    ASSERT_EQ(ports.Opened("WorkstationUnlockedDialog"), 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(settings.firstTutorialFinished);
    EXPECT_EQ(view.firstTutorial, 1);
    EXPECT_EQ(view.reviews, 0);

    ports.dialogs[0].second.onConfirm();  // the player continues
    EXPECT_EQ(view.animations, 1);
    unlocks[0]->UnlockWorkstation();  // a second tap buys nothing
    EXPECT_EQ(economy.netWorth.Value(), "40");
}

TEST_F(StationUnlockTest, TheFifthStationAsksForAReviewAndOpensWithTheInterstitial) {
    // Opens indices 1 to 3, which with station 0 makes four open, so index 4 is the fifth station
    // and the one on offer.
    BuyUpTo(4);
    Station(4)->unlockWorkstationMinutes = 0.0f;
    Unlock(4).UnlockWorkstation();
    EXPECT_EQ(view.reviews, 1);
    EXPECT_EQ(ports.interstitials, std::vector<std::string>{"Worktation5Unlock"});

    // The sixth asks again; only the fifth shows the interstitial.
    economy.netWorth.Set("1000");
    Station(5)->unlockWorkstationMinutes = 0.0f;
    Unlock(5).UnlockWorkstation();
    EXPECT_EQ(view.reviews, 2);
    EXPECT_EQ(ports.interstitials.size(), 1u);
}

TEST_F(StationUnlockTest, TheVideoTakesThirtyMinutesOffAndAnEndedTimerOpensOnTheNextFrame) {
    // The clock does not move in this test, so only the videos shorten the timer: 55 minutes, then
    // 25, then 5 past the end.
    Station(1)->unlockWorkstationMinutes = 55.0f;
    auto& unlock = Unlock(1);
    unlock.UnlockWorkstation();
    ASSERT_TRUE(view.timer.has_value());
    EXPECT_EQ(view.timer->rewardButtonText, "-30m");
    EXPECT_FALSE(Station(1)->isActive.Value());

    unlock.RewardedVideoUnlockTimerTapped();
    // Fatal, since calling an empty pendingReward would throw std::bad_function_call.
    ASSERT_EQ(ports.rewarded, std::vector<std::string>{"ReduceUnlockWorkstation:hamburger"});
    ports.pendingReward();
    unlock.UpdateUnlockTimer();
    // With 25 minutes left one more 30 minute video would finish the timer, so the button changes
    // from the time it takes off to Unlock.
    EXPECT_EQ(view.timer->rewardButtonText, "Unlock");  // 25 minutes left
    EXPECT_EQ(view.timer->timeText, "25m 0s");

    unlock.RewardedVideoUnlockTimerTapped();
    ports.pendingReward();
    EXPECT_FALSE(Station(1)->isActive.Value());  // not before the next frame
    unlock.UpdateUnlockTimer();
    EXPECT_TRUE(Station(1)->isActive.Value());

    // This is the second video's callback run again. The timer is over and its end cleared, so the
    // grant must not write a new end time for an open station.
    ports.pendingReward();  // a grant arriving after the opening
    EXPECT_EQ(Station(1)->unlockEndTime.Value(), "");
}

TEST_F(StationUnlockTest, ARestartDuringTheTimerKeepsItsEnd) {
    Station(1)->unlockWorkstationMinutes = 240.0f;
    Unlock(1).UnlockWorkstation();
    const std::string end = Station(1)->unlockEndTime.Value();
    // Destroys the unlock but not the world, so the timer lives on through unlockEndTime in the
    // station's record.
    unlocks.clear();  // the game closes

    clock.Advance(std::chrono::duration_cast<Ticks>(1h));
    auto& again = Unlock(1);
    again.RefreshLockedLook();
    ASSERT_TRUE(view.timer.has_value());
    // 240 minutes less the hour that passed leaves 180. The skip price follows the time left, at
    // 110 an hour in these tests, so three hours cost 330.
    EXPECT_EQ(view.timer->skipCostText, "330");
    EXPECT_EQ(Station(1)->unlockEndTime.Value(), end);
    clock.Advance(std::chrono::duration_cast<Ticks>(3h));
    // One hour plus three reaches the 240 minutes exactly, so a timer with nothing left counts as
    // ended.
    again.UpdateUnlockTimer();
    EXPECT_TRUE(Station(1)->isActive.Value());
}

TEST_F(StationUnlockTest, SkippingAsksToConfirmAndChargesWhatIsLeftAtThatMoment) {
    Station(1)->unlockWorkstationMinutes = 60.0f;
    economy.superCash.Set("500");
    auto& unlock = Unlock(1);
    unlock.UnlockWorkstation();
    unlock.SkipUnlockTimerWithSuperCash();
    ASSERT_EQ(ports.Opened("SuperCashConfirmPurchaseDialog"), 1);
    const DialogContext& question = ports.dialogs.back().second;
    EXPECT_EQ(question.amount, "110");
    EXPECT_EQ(question.text, "Confirm purchase?");

    // The price is worked out again on confirming: 30 of the 60 minutes are left by then, so 55 is
    // charged instead of the 110 shown, and 500 becomes 445.
    clock.Advance(std::chrono::duration_cast<Ticks>(30min));
    question.onConfirm();
    EXPECT_EQ(economy.superCash.Value(), "445");
    EXPECT_TRUE(Station(1)->isActive.Value());
    EXPECT_EQ(ports.Opened("WorkstationUnlockedDialog"), 1);
}

TEST_F(StationUnlockTest, ASkipConfirmedAfterTheTimerRanOutChargesNothingAndOpensOnce) {
    Station(1)->unlockWorkstationMinutes = 10.0f;
    economy.superCash.Set("100");
    auto& unlock = Unlock(1);
    unlock.UnlockWorkstation();
    unlock.SkipUnlockTimerWithSuperCash();
    // A copy, because opening the station appends another dialog, and a growing vector may move
    // its entries.
    const DialogContext question = ports.dialogs.back().second;

    clock.Advance(std::chrono::duration_cast<Ticks>(11min));
    unlock.UpdateUnlockTimer();  // the timer opens it while the question is up
    // The question outlives the timer it was about, so confirming must neither take super cash nor
    // announce the open station again.
    question.onConfirm();
    EXPECT_EQ(economy.superCash.Value(), "100");
    EXPECT_EQ(ports.Opened("WorkstationUnlockedDialog"), 1);

    // Ran out with the question up and no frame between: free, and once.
    economy.netWorth.Set("1000");
    Station(2)->unlockWorkstationMinutes = 10.0f;
    auto& next = Unlock(2);
    next.UnlockWorkstation();
    next.SkipUnlockTimerWithSuperCash();
    const DialogContext late = ports.dialogs.back().second;
    clock.Advance(std::chrono::duration_cast<Ticks>(11min));
    late.onConfirm();
    // Whichever of the confirm and this frame opens the station, the other must not announce it
    // again, so the total grows only from 1 to 2.
    next.UpdateUnlockTimer();
    EXPECT_EQ(economy.superCash.Value(), "100");
    EXPECT_EQ(ports.Opened("WorkstationUnlockedDialog"), 2);
}

TEST_F(StationUnlockTest, ThePurchaseAndTheSkipReportTheirEventsByName) {
    RecordingAnalytics analytics;
    EventLogger::Reset();
    EventLogger::Configure({.analytics = &analytics});
    engine::LogCapture log;
    Station(1)->unlockWorkstationMinutes = 60.0f;
    economy.superCash.Set("500");
    auto& unlock = Unlock(1, &analytics);
    unlock.UnlockWorkstation();  // with 1000 cash: the "K" of before paying
    unlock.SkipUnlockTimerWithSuperCash();
    ports.dialogs.back().second.onNo();
    unlock.SkipUnlockTimerWithSuperCash();
    ports.dialogs.back().second.onConfirm();
    // Runs before the first ASSERT, whose failure would return early and leave the logger
    // configured with analytics, a local of this test.
    EventLogger::Reset();

    ASSERT_EQ(analytics.appEvents.size(), 1u);
    EXPECT_EQ(analytics.appEvents[0].first, "fb_mobile_level_achieved");
    EXPECT_EQ(analytics.appEvents[0].second,
              (platform::AppEventsService::Parameters{{"fb_level", "hamburger"}}));
    EXPECT_EQ(analytics.designs, std::vector<std::string>{"New York:hamburger:K"});
    const std::vector<std::string> steps{
        "Start:SkipWorkstationSuperCash:Start",
        "Complete:SkipWorkstationSuperCash:Cancel",
        "Start:SkipWorkstationSuperCash:Start",
        "Complete:SkipWorkstationSuperCash:Finish",
        "Complete:tutorial:Step01",
    };
    EXPECT_EQ(analytics.progressions, steps);
    std::vector<std::string> logged;
    for (const std::string& line : log.Messages()) {
        const auto at = line.find("\"eventName\":\"");
        if (at != std::string::npos) {
            // 13 is the length of the searched text, quotes and colon included, so from points at
            // the first letter of the event name, which runs up to the next quote.
            const auto from = at + 13;
            logged.push_back(line.substr(from, line.find('"', from) - from));
        }
    }
    std::vector<std::string> expected{"New York:hamburger:K"};
    // The log keeps the order across both kinds of event, the design event first. The last step is
    // left out here because the log names it Tutorial:Step01, while the progression is recorded as
    // Complete:tutorial:Step01.
    expected.insert(expected.end(), steps.begin(), steps.end() - 1);
    expected.push_back("Tutorial:Step01");
    EXPECT_EQ(logged, expected);
}

TEST_F(StationUnlockTest, SkippingWithoutEnoughSuperCashSaysSo) {
    Station(1)->unlockWorkstationMinutes = 240.0f;
    // 240 minutes cost 440 at 110 an hour, so 439 is one short.
    economy.superCash.Set("439");
    auto& unlock = Unlock(1);
    unlock.UnlockWorkstation();
    unlock.SkipUnlockTimerWithSuperCash();
    EXPECT_EQ(ports.Opened("SuperCashConfirmPurchaseDialog"), 0);
    EXPECT_EQ(ports.toasts, std::vector<std::string>{"Need More Super Cash"});
    EXPECT_FALSE(Station(1)->isActive.Value());
}

TEST_F(StationUnlockTest, OpeningAStationWithAFeatureSwitchesItOn) {
    const struct {
        const char* key;
        std::function<bool(const GameSettings&, const WorldData&)> on;
    } cases[] = {
        {"map", [](const GameSettings& s, const WorldData&) { return s.MapUnlocked.Value(); }},
        {"chefs",
         [](const GameSettings& s, const WorldData&) {
             return s.ChefBookUnlocked.Value() && s.ShopUnlocked.Value();
         }},
        {"adboosts", [](const GameSettings&,
                        const WorldData& w) { return w.boostData->BoostButtonEnabled.Value(); }},
    };
    // Stations are bought in list order, so each case takes the next index and finds the ones
    // before it already open.
    std::size_t index = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        economy.netWorth.Set("1000");
        Station(index)->unlockWorkstationMinutes = 0.0f;
        Station(index)->Unlockable = c.key;
        // Settings and world are shared by the cases, so this checks that an earlier opening has
        // not already switched this feature on.
        EXPECT_FALSE(c.on(settings, *world));
        Unlock(index).UnlockWorkstation();
        EXPECT_TRUE(c.on(settings, *world));
        ++index;
    }
}

}  // namespace
}  // namespace mg
