// AdsManager over the desktop exchange and the desktop ad network: when a
// rewarded ad pays, what every kind of end leaves behind (the guard, the
// close callback), the network's loads and the interstitial, and the
// impression purchase.
#include "engine/system/LogCapture.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "services/AdsHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace mg {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Event names repeat over a run, so a test that allows one report and no second needs the count;
// Contains alone would also pass on a duplicate.
int CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The settings give a 15-second video, and the steps are placed around its end. At 14 s nothing is
// paid; at 15.5 s the reward is in but the close callback is still waiting its quarter second; at
// 15.8 s it has run. Changing videoSeconds or the delay before the ad starts moves these windows,
// so the steps have to move with them.
TEST(AdsManagerTest, AVideoPaysAtCompletionAndClosesAQuarterSecondAfterItEnds) {
    testing::AdsHarness h;
    h.Watch("ReduceUnlockWorkstation:Hot Dog");
    // The guard drops inside the request itself, before any frame runs, which is what turns away a
    // second tap in the same frame.
    EXPECT_FALSE(h.Ads().CanShowNextAd);
    h.Seconds(1.0);
    EXPECT_EQ(h.screen.shown, std::vector<std::string>{"Video"});
    h.Seconds(13.0);
    EXPECT_EQ(h.rewards, 0) << "no reward before the video ends";
    h.Seconds(1.5);
    EXPECT_EQ(h.rewards, 1);
    EXPECT_FALSE(h.screen.showing) << "dismissed on complete";
    EXPECT_EQ(h.closes, 0) << "the close callback waits a quarter second";
    h.Seconds(0.3);
    EXPECT_EQ(h.closes, 1);
    EXPECT_TRUE(h.Ads().CanShowNextAd);
    // The placement is joined to the event name after a colon exactly as given, including its own
    // colon and the space.
    EXPECT_EQ(CountOf(h.http.EventNames(), "NimbusRewardCollected:ReduceUnlockWorkstation:Hot Dog"),
              1);
    EXPECT_THAT(h.http.EventNames(),
                Contains("RewardTapped-Nimbus:ReduceUnlockWorkstation:Hot Dog"));
}

TEST(AdsManagerTest, AStillPaysAtItsImpressionAndLeavesAfterThreeSeconds) {
    testing::AdsHarness h;
    // The outcome can be changed after the harness is built because the exchange reads it when it
    // comes to answer a request.
    h.settings.Set("ads.exchange.outcome", "still");
    h.Watch();
    h.Seconds(0.6);
    EXPECT_EQ(h.screen.shown, std::vector<std::string>{"Still"});
    // A still has no completion to wait for, so it pays while it is on screen, 0.6 s in. It is
    // gone by 3.6 s and the close callback has run by 3.9 s.
    EXPECT_EQ(h.rewards, 1);
    EXPECT_TRUE(h.screen.showing);
    h.Seconds(3.0);
    EXPECT_FALSE(h.screen.showing);
    h.Seconds(0.3);
    // Checked again after the close: leaving the screen must not pay a second time.
    EXPECT_EQ(h.rewards, 1);
    EXPECT_EQ(h.closes, 1);
}

TEST(AdsManagerTest, TwoTapsBeforeTheAdStartOneRequestAndKeepTheFirstCallbacks) {
    testing::AdsHarness h;
    h.Watch("idleCashBoost");
    // Both callbacks of the refused request add to one counter, so zero at the end proves that
    // neither replaced the first request's pair.
    int stolen = 0;
    h.Ads().UserChoseToWatchAd(
        "delivery2xBoost", [&] { ++stolen; }, [&] { ++stolen; });
    // Sixteen seconds cover the wait for the start, the 15-second video and the quarter second
    // before the close callback.
    h.Seconds(16.0);
    int blockingShows = 0;
    for (const auto& call : h.Exchange().Calls()) {
        blockingShows += call.method == "showBlockingAd" ? 1 : 0;
    }
    EXPECT_EQ(blockingShows, 1);
    EXPECT_EQ(h.rewards, 1);
    EXPECT_EQ(h.closes, 1);
    EXPECT_EQ(stolen, 0);
}

// Every end without a reward: nothing granted, the close callback once, and
// the next request admitted.
TEST(AdsManagerTest, AnAdEndingWithoutARewardClosesOnceAndAdmitsTheNext) {
    struct Case {
        const char* name;
        const char* outcome;
        bool closeEarly;
    };
    for (const Case& c : {Case{"no bid", "nobid", false}, Case{"error", "error", false},
                          Case{"closed early", "video", true}}) {
        SCOPED_TRACE(c.name);
        // A new harness for each case starts the counters at zero and the guard open, so no case
        // depends on the one before it.
        testing::AdsHarness h;
        h.settings.Set("ads.exchange.outcome", c.outcome);
        h.Watch();
        h.Seconds(1.0);
        if (c.closeEarly) {
            // Invoking an empty std::function throws, so the test stops here if the video never
            // reached the screen.
            ASSERT_TRUE(h.screen.close);
            h.screen.close();
        }
        h.Seconds(1.0);
        EXPECT_EQ(h.rewards, 0);
        EXPECT_EQ(h.closes, 1);
        EXPECT_FALSE(h.screen.showing);
        EXPECT_TRUE(h.Ads().CanShowNextAd);

        // The same harness goes on with a playable outcome. The counters are running totals:
        // closes reaches 2 with one from the failed request and one from this video, while the
        // single reward is this video's.
        h.settings.Set("ads.exchange.outcome", "video");
        h.Watch();
        h.Seconds(16.0);
        EXPECT_EQ(h.rewards, 1) << "the next request plays";
        EXPECT_EQ(h.closes, 2);
    }
}

TEST(AdsManagerTest, ARequestAdmittedWhileAPaidAdStaysUpKeepsEachCloseCallbackApart) {
    testing::AdsHarness h;
    // The order matters: initialising sets the renderer to dismiss on completion, so turning that
    // off any earlier would be undone by the start-up.
    h.Seconds(2.5);  // the start-up has initialised the exchange
    // A renderer that leaves a finished video up until it is closed.
    h.Exchange().CallStatic("com.adsbynimbus.render.BlockingAdRenderer", "setDismissOnComplete",
                            {false});
    // Separate counters for the two close callbacks show which request each close belongs to; the
    // harness's shared count could not tell them apart.
    int firstClosed = 0;
    int secondClosed = 0;
    h.Ads().UserChoseToWatchAd(
        "idleCashBoost", [&] { ++h.rewards; }, [&] { ++firstClosed; });
    h.Seconds(16.0);
    ASSERT_EQ(h.rewards, 1);
    ASSERT_TRUE(h.screen.showing);
    ASSERT_TRUE(h.Ads().CanShowNextAd) << "a paid request admits the next";
    // The screen holds one close function and Show replaces it, so the first ad's has to be copied
    // out before the second request reaches the screen.
    auto closeFirst = h.screen.close;
    h.Ads().UserChoseToWatchAd(
        "delivery2xBoost", [&] { ++h.rewards; }, [&] { ++secondClosed; });
    // By now the second request is the latest one, yet this close must run the callback given with
    // the first. Keeping just the newest callback would raise secondClosed here.
    closeFirst();
    h.Seconds(0.3);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 0);
    h.Seconds(16.0);
    // The screen's close function is now the second ad's. The renderer still leaves finished
    // videos up, so this ad too has to be closed by hand.
    h.screen.close();
    h.Seconds(0.3);
    EXPECT_EQ(h.rewards, 2);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 1);
}

TEST(AdsManagerTest, WithoutAJavaRuntimeARequestIsOverAtOnce) {
    auto settings = testing::AdsSettings();
    // The backend is chosen while the harness loads its scene, so it must be in the settings
    // passed to the constructor.
    settings["ads"]["exchange"]["backend"] = "none";
    testing::AdsHarness h(settings);
    h.Watch();
    // The guard is open again before a single frame has run, while the close callback still takes
    // its usual quarter second.
    EXPECT_TRUE(h.Ads().CanShowNextAd);
    h.Seconds(0.3);
    EXPECT_EQ(h.rewards, 0);
    EXPECT_EQ(h.closes, 1);
}

TEST(AdsManagerTest, ARewardWithoutACallbackIsLoggedAndStillReported) {
    testing::AdsHarness h;
    engine::LogCapture log;
    // With the field cleared and no callbacks passed, completion finds nothing to call. It must
    // log that and carry on to the reports checked below.
    h.Ads().CollectRewarded = nullptr;
    h.Ads().UserChoseToWatchAd("CollectCashGift");
    h.Seconds(16.0);
    EXPECT_TRUE(log.Contains("Rewarded Collected should not be null"));
    EXPECT_TRUE(log.Contains("$ZORVIK COMPLETED CALLED"));
    EXPECT_TRUE(log.Contains("OnAdEvent: Completed"));
    EXPECT_THAT(h.http.EventNames(), Contains("NimbusRewardCollected:CollectCashGift"));
    const auto events = h.AppEvents();
    // The file may hold other events, so one match is enough. The name is tested first, so
    // parameters is looked up only on an AdImpression line.
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const nlohmann::json& e) {
        return e.value("name", "") == "AdImpression" &&
               e["parameters"].value("ad_type", "") == "reward_video";
    }));
}

TEST(AdsManagerTest, CallbacksFromAnotherThreadWaitForTheMainLoop) {
    testing::AdsHarness h;
    h.settings.Set("ads.exchange.outcome", "still");
    // The exchange answers on a worker thread here, as a phone's SDK may.
    h.Watch();
    auto& exchange = h.Exchange();
    // One second is enough for a still, which pays within 0.6 s. The main loop stands still
    // meanwhile, so whatever the exchange calls back can only be queued.
    std::thread sdk([&] { exchange.Update(1.0); });
    // Joining before the counter is read rules out a race and makes sure the exchange has finished
    // its callbacks.
    sdk.join();
    EXPECT_EQ(h.rewards, 0) << "nothing of the game ran on the SDK's thread";
    h.Frames(1);
    EXPECT_EQ(h.rewards, 1);
}

TEST(AdsManagerTest, AFailedRewardedLoadReportsFalseAndIsNeverRetried) {
    auto settings = testing::AdsSettings();
    settings["ads"]["network"]["rewardedLoad"] = "failed";
    testing::AdsHarness h(settings);
    // The list keeps each notification, so a repeated false from a second attempt would show up as
    // well as a change to true.
    std::vector<bool> seen;
    auto watch = h.Ads().RewardedIsLoadedObservable().SubscribeToChanges(
        [&](const bool& loaded) { seen.push_back(loaded); });
    h.Seconds(1.0);
    EXPECT_EQ(seen, std::vector<bool>{false}) << "the failure notifies, with false";
    // Inventory would be there now, but nobody asks again.
    h.settings.Set("ads.network.rewardedLoad", "loaded");
    h.Seconds(5.0);
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_FALSE(h.Ads().RewardedIsLoaded());
    const auto& paths = h.Backends().Network()->AdUnitPaths();
    // Each load adds its path, built from the networkCode 1234 of the settings. One entry after
    // six seconds means one attempt.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/1234/app-rewarded"), 1);
    EXPECT_THAT(h.http.EventNames(), Contains("RewardFailedLoad"));
}

TEST(AdsManagerTest, ALoadedRewardedAdSaysSo) {
    testing::AdsHarness h;
    h.Seconds(1.0);
    EXPECT_TRUE(h.Ads().RewardedIsLoaded());
    EXPECT_THAT(h.http.EventNames(), Contains("RewardLoaded"));
}

TEST(AdsManagerTest, AnInterstitialWithNothingLoadedDoesNothingAndLogsNothing) {
    auto settings = testing::AdsSettings();
    settings["ads"]["network"]["interstitialLoad"] = "failed";
    testing::AdsHarness h(settings);
    h.Seconds(1.0);
    // Capture and request count start after the first second, so what the failed load itself
    // logged or sent is left out.
    engine::LogCapture log;
    const auto sentBefore = h.http.sent.size();
    h.Ads().ShowInterstitial("Worktation5Unlock");
    h.Frames(2);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(h.http.sent.size(), sentBefore);
    EXPECT_TRUE(h.screen.shown.empty());
}

TEST(AdsManagerTest, TheInterstitialShowsReportsAndReloadsAfterClosing) {
    testing::AdsHarness h;
    h.Seconds(1.0);
    h.Ads().ShowInterstitial("Worktation5Unlock");
    h.Frames(1);
    EXPECT_EQ(h.screen.shown, std::vector<std::string>{"Interstitial"});
    EXPECT_THAT(h.http.EventNames(), Contains("InterstitialView:Worktation5Unlock"));
    EXPECT_THAT(h.http.EventNames(), Contains("InterstitialShow:Worktation5Unlock"));
    h.Seconds(7.0);
    EXPECT_FALSE(h.screen.showing);
    const auto& paths = h.Backends().Network()->AdUnitPaths();
    // One load from the start-up and one made after the ad closed. The test never calls close, so
    // the ad has left by itself within the seven seconds.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/1234/app-interstitial"), 2);
    EXPECT_TRUE(h.Ads().InterstitialEntry.empty());
    h.Seconds(1.0);
    h.Ads().ShowInterstitial("Again");
    h.Frames(1);
    EXPECT_EQ(h.screen.shown.size(), 2u) << "the new one loaded and shows";
}

TEST(AdsManagerTest, ImpressionPurchasesFollowTheCountryThenTheCampaign) {
    struct Case {
        const char* country;
        const char* campaign;
        bool purchase;
    };
    // The first row matches by country and also has nordic in its campaign, yet gives one
    // purchase. EUROPE-autumn shows that case is ignored, and nordic_winter that the word may be
    // part of a longer name.
    for (const Case& c :
         {Case{"GerMANY", "spring nordic push", true}, Case{"Brazil", "EUROPE-autumn", true},
          Case{"Brazil", "nordic_winter", true}, Case{"Brazil", "spring", false},
          Case{"", "", false}}) {
        SCOPED_TRACE(std::string(c.country) + " / " + c.campaign);
        testing::AdsHarness h;
        // The preferences are one shared instance, so both fields are written for every case, even
        // the empty one, and nothing carries over from the row before.
        NotThreadSafePlayerPref::Instance().Country = c.country;
        NotThreadSafePlayerPref::Instance().AdvertisingCampaign = c.campaign;
        engine::LogCapture log;
        h.Ads().FBPurchaseEventForImpression("idleCashBoost");
        int purchases = 0;
        for (const auto& event : h.AppEvents()) {
            if (event.value("event", "") == "purchase") {
                ++purchases;
                EXPECT_DOUBLE_EQ(event.value("amount", 0.0), 0.01);
                EXPECT_EQ(event.value("currency", ""), "USD");
            }
        }
        // The app event, the log line and the reported event have to agree: all three for a match,
        // none otherwise.
        EXPECT_EQ(purchases, c.purchase ? 1 : 0);
        EXPECT_EQ(log.Contains("(ZORVIK Logger) FB Purchase Ad Event"), c.purchase);
        EXPECT_EQ(CountOf(h.http.EventNames(), "FBAdImpressionPurchase"), c.purchase ? 1 : 0);
    }
    // The name contains both groups; nordic wins over europe and comes back in lower case.
    EXPECT_EQ(AdsManager::GroupForCampaign("Big NORDIC europe"), "nordic");
    EXPECT_TRUE(AdsManager::ValidCampaign("west-Europe"));
    EXPECT_FALSE(AdsManager::ValidCountry("Germany")) << "the table holds lower case";
}

TEST(AdsManagerTest, TheBannerAsksForA320By50AtTheTopAndLogsWhatItHears) {
    testing::AdsHarness h;
    engine::LogCapture log;
    h.Ads().ShowNimbusBanner();
    // The call is copied out of the exchange's list, and the optional tells a request that was
    // never made from one with wrong arguments.
    std::optional<platform::java::JavaCall> request;
    for (const auto& call : h.Exchange().Calls()) {
        if (call.method == "forBannerAd") {
            request = call;
        }
    }
    ASSERT_TRUE(request);
    ASSERT_EQ(request->args.size(), 3u);
    EXPECT_EQ(request->args[0], platform::java::JavaValue("banner_placement_id"));
    EXPECT_EQ(request->args[1].AsObject(),
              h.Exchange()
                  .GetStaticField("com.adsbynimbus.openrtb.request.Format", "BANNER_320_50")
                  .AsObject());
    EXPECT_EQ(request->args[2], platform::java::JavaValue(4)) << "the exchange's Header code";
    // No frame runs after ShowNimbusBanner, so the response, the rendering and the impression are
    // all heard before it returns.
    EXPECT_TRUE(log.Contains("OnAdResponse: static /  / desktop"));
    EXPECT_TRUE(log.Contains("OnAdRendered"));
    EXPECT_TRUE(log.Contains("OnAdEvent: Impression"));
    EXPECT_TRUE(h.screen.shown.empty()) << "a banner is not a full-screen ad";
}

TEST(AdsManagerTest, NoKeyReachesTheLog) {
    // The capture opens before the harness and outlives it, so lines from start-up and shutdown
    // are searched as well.
    engine::LogCapture log;
    {
        testing::AdsHarness h;
        h.Watch();
        // This runs past the start-up, where the keys are handed to the exchange, and through a
        // whole video.
        h.Seconds(16.0);
    }
    for (const auto& line : log.Messages()) {
        EXPECT_EQ(line.find("pub-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("api-secret"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace mg
