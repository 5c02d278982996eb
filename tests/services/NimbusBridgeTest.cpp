// The exchange bridge over its two in-process backends: with no Java runtime
// every operation answers nothing and raises nothing; over the desktop
// exchange, the Java names, argument order and values the game relies on.
#include "platform/java/DesktopExchange.h"
#include "platform/java/NoJavaBridge.h"
#include "services/ads/AdsListeners.h"
#include "services/nimbus/Nimbus.h"
#include "services/nimbus/NimbusAdManager.h"
#include "services/nimbus/NimbusRequest.h"
#include "services/nimbus/NimbusRuntime.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

using platform::java::JavaCall;
using platform::java::JavaValue;

// Counts responses and keeps the type of each error, so a test can tell silence from a failure.
class RecordingListener final : public nimbus::NimbusAdManager::Listener {
  public:
    void OnAdResponse(nimbus::NimbusResponse) override { ++responses; }
    void OnError(nimbus::NimbusError error) override { errors.push_back(error.ErrorType()); }
    int responses = 0;
    std::vector<nimbus::ErrorType> errors;
};

// Keeps the events in order of arrival, after their translation from Java constants to the enum.
class EventListener final : public nimbus::AdController::Listener {
  public:
    void OnAdEvent(nimbus::AdEvent event) override { events.push_back(event); }
    std::vector<nimbus::AdEvent> events;
};

// NimbusRuntime is shared by the whole process while the exchange belongs to one test. TearDown
// runs before the members are destroyed, so the runtime lets go of the exchange while it still
// exists.
class NimbusBridgeTest : public ::testing::Test {
  protected:
    // Only connects the runtime to the exchange; nothing is initialised. The call list therefore
    // starts with the test's own first call, and an ad asked for in this state ends in
    // NotInitialized.
    void UseDesktop() {
        nimbus::NimbusRuntime::Configure({&exchange_,
                                          [] { return std::optional(nimbus::NimbusSettings{}); },
                                          "com.zorvik.marlow"});
    }
    void TearDown() override { nimbus::NimbusRuntime::Reset(); }

    // The calls of one class and method, in order.
    std::vector<JavaCall> CallsTo(std::string_view method) const {
        std::vector<JavaCall> found;
        // The method name alone is compared, so calls of that name on different classes come back
        // together. They are copies, which stay valid after ClearCalls.
        for (const auto& call : exchange_.Calls()) {
            if (call.method == method) {
                found.push_back(call);
            }
        }
        return found;
    }

    // Declared before the exchange, which keeps a pointer to it: members are built in this order
    // and destroyed in reverse.
    engine::Settings settings_;
    platform::java::DesktopExchange exchange_{{&settings_, nullptr}};
};

TEST_F(NimbusBridgeTest, WithoutJavaEverythingAnswersNothingAndNothingRaises) {
    platform::java::NoJavaBridge none;
    // The settings provider is an empty function here, and InitializeFromResourceSettings has to
    // answer false with it.
    nimbus::NimbusRuntime::Configure({&none, {}, ""});
    EXPECT_FALSE(nimbus::NimbusRequest::ForInterstitialAd("interstitial_id"));
    EXPECT_FALSE(nimbus::Format::Banner320x50());
    EXPECT_FALSE(nimbus::Nimbus::IsTestMode());
    EXPECT_EQ(nimbus::Nimbus::GetApiKey(), "");
    EXPECT_EQ(nimbus::NimbusAdManager::CloseButtonDrawable(), nullptr);
    EXPECT_EQ(nimbus::AdController::DpToPx(2.0f, 10), 0);
    EXPECT_FALSE(nimbus::Nimbus::InitializeFromResourceSettings()) << "no NimbusSettings";
    // The fixed codes, in their order.
    EXPECT_EQ((std::vector<int>{nimbus::Position::AboveTheFold(), nimbus::Position::BelowTheFold(),
                                nimbus::Position::Footer(), nimbus::Position::FullScreen(),
                                nimbus::Position::Header(), nimbus::Position::PositionUnknown(),
                                nimbus::Position::Sidebar()}),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    auto listener = std::make_shared<RecordingListener>();
    // A request around a null Java object is what a caller could be left with when no runtime
    // exists. Both show calls must drop it without telling the listener, as the zero responses and
    // empty errors below confirm.
    nimbus::NimbusRequest orphan(nullptr);
    nimbus::NimbusAdManager::ShowBlockingAdForCurrentActivity(orphan, listener);
    nimbus::NimbusAdManager::ShowAd(orphan, listener);
    nimbus::AdController(nullptr).Destroy();
    EXPECT_EQ(listener->responses, 0);
    EXPECT_TRUE(listener->errors.empty());
}

TEST_F(NimbusBridgeTest, AnUnknownEventIsUnsupported) {
    UseDesktop();
    auto listener = std::make_shared<EventListener>();
    const platform::java::JavaRef held = listener->Proxy();  // as the SDK holds it
    // The raw pointer is good only as long as held keeps the proxy alive. The cast gives null for
    // a proxy of another backend, which the next line stops on.
    auto* proxy = dynamic_cast<platform::java::DesktopProxy*>(held.get());
    ASSERT_NE(proxy, nullptr);
    // An object that is none of the event constants must still reach the listener, as Unsupported.
    // The real constant sent after it shows that the listener goes on hearing events.
    proxy->Invoke("onAdEvent", {platform::java::JavaRef(platform::java::MakeObject("x.Unknown"))});
    proxy->Invoke("onAdEvent", {exchange_.GetStaticField(nimbus::kAdEventClass, "THIRD_QUARTILE")});
    EXPECT_EQ(listener->events,
              (std::vector{nimbus::AdEvent::Unsupported, nimbus::AdEvent::ThirdQuartile}));
}

TEST_F(NimbusBridgeTest, ABannerContainerTakesGravityOnlyAboveOrBelowTheFold) {
    UseDesktop();
    struct Case {
        int position;
        std::optional<int> gravity;
    };
    // Gravity is optional so that a row can ask for no setGravity call at all. Header takes that
    // path; below the fold expects 80 and above the fold 48.
    for (const Case& c :
         {Case{nimbus::Position::Header(), std::nullopt},
          Case{nimbus::Position::BelowTheFold(), 80}, Case{nimbus::Position::AboveTheFold(), 48}}) {
        SCOPED_TRACE(c.position);
        // The three cases share one exchange. Without clearing, the second case would find two
        // findViewById calls where one is expected.
        exchange_.ClearCalls();
        // The format may be dereferenced because the desktop exchange supplies it; with no Java
        // runtime the same call gives an empty optional.
        auto request = nimbus::NimbusRequest::ForBannerAd(
            "banner_placement_id", *nimbus::Format::Banner320x50(), c.position);
        ASSERT_TRUE(request);
        // A null listener is allowed: the banner still goes through to showAd, as the last check
        // of the loop shows.
        nimbus::NimbusAdManager::ShowAd(*request, nullptr);
        const auto gravity = CallsTo("setGravity");
        // The size has to be settled first, since the next check reads element 0.
        ASSERT_EQ(gravity.size(), c.gravity ? 1u : 0u);
        if (c.gravity) {
            EXPECT_EQ(gravity[0].args, (platform::java::JavaArgs{*c.gravity}));
        }
        // The container is a vertical layout added to the activity's content.
        ASSERT_EQ(CallsTo("findViewById").size(), 1u);
        EXPECT_EQ(CallsTo("findViewById")[0].args, (platform::java::JavaArgs{16908290}));
        EXPECT_EQ(CallsTo("addView").size(), 1u);
        EXPECT_EQ(CallsTo("showAd").size(), 1u);
    }
}

TEST_F(NimbusBridgeTest, InitialisingSetsTheAppAndTheBlockingRenderer) {
    nimbus::NimbusRuntime::Configure({&exchange_,
                                      [] {
                                          nimbus::NimbusSettings s;
                                          s.publisherKey = "pub";
                                          s.apiKey = "api";
                                          s.fbAppId = "fb";
                                          s.appName = "Marlowgate";
                                          s.domain = "zorvik.games";
                                          s.storeUrl = "";
                                          s.testMode = true;
                                          return std::optional(s);
                                      },
                                      "com.zorvik.marlow"});
    ASSERT_TRUE(nimbus::Nimbus::InitializeFromResourceSettings());
    // Class and method are joined so that one comparison covers the whole sequence. A missing,
    // added or moved call fails it, including an app handed to setApp before its fields are
    // filled.
    std::vector<std::string> steps;
    for (const auto& call : exchange_.Calls()) {
        steps.push_back(call.className + "." + call.method);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "com.adsbynimbus.Nimbus.initialize",
                         "com.adsbynimbus.request.FANDemandProvider.initialize",
                         "com.adsbynimbus.openrtb.request.App.<init>",
                         "com.adsbynimbus.openrtb.request.App.name",
                         "com.adsbynimbus.openrtb.request.App.domain",
                         "com.adsbynimbus.openrtb.request.App.bundle",
                         "com.adsbynimbus.openrtb.request.App.storeurl",
                         "com.adsbynimbus.NimbusAdManager.setApp",
                         "com.adsbynimbus.render.BlockingAdRenderer.setDismissOnComplete",
                         "com.adsbynimbus.render.BlockingAdRenderer.setStaticDismissTimeout",
                         "com.adsbynimbus.Nimbus.setTestMode"}));
    const auto& calls = exchange_.Calls();
    // The indices follow the list above: 0 is Nimbus.initialize, 1 the FANDemandProvider, 5 the
    // app's bundle, 8 and 9 the renderer. A step added to that list shifts the ones after it.
    EXPECT_EQ(calls[0].args[1], JavaValue("pub"));
    EXPECT_EQ(calls[0].args[2], JavaValue("api"));
    EXPECT_EQ(calls[1].args[1], JavaValue("fb"));
    // The bundle is the package name given to Configure; the other app fields come from the
    // settings.
    EXPECT_EQ(calls[5].args, (platform::java::JavaArgs{"com.zorvik.marlow"}));
    // This flag makes a rewarded video leave the screen when it completes, and the 3000
    // milliseconds on the next line are the three seconds a still stays up.
    EXPECT_EQ(calls[8].args, (platform::java::JavaArgs{true}));
    EXPECT_EQ(calls[9].args, (platform::java::JavaArgs{3000}));
    EXPECT_TRUE(nimbus::Nimbus::IsTestMode());
}

TEST_F(NimbusBridgeTest, TheCloseButtonIsAGreenOvalAtTenToFiveHundredTen) {
    UseDesktop();
    // Asking for the drawable is what builds it, so this check has to come before the call list is
    // read.
    ASSERT_NE(nimbus::NimbusAdManager::CloseButtonDrawable(), nullptr);
    std::vector<std::string> steps;
    for (const auto& call : exchange_.Calls()) {
        steps.push_back(call.className + "." + call.method);
    }
    EXPECT_EQ(steps,
              (std::vector<std::string>{"android.graphics.drawable.shapes.OvalShape.<init>",
                                        "android.graphics.drawable.ShapeDrawable.<init>",
                                        "android.graphics.drawable.ShapeDrawable.getPaint",
                                        "android.graphics.Paint.setColor",
                                        "android.graphics.drawable.ShapeDrawable.setBounds"}));
    // A Java int is signed, so a colour with its top bit set arrives negative, here as -9130973.
    // The cast gives back the unsigned form for the comparison.
    EXPECT_EQ(static_cast<std::uint32_t>(exchange_.Calls()[3].args[0].AsInt()), 0xFF74AC23u);
    // The bounds are left, top, right and bottom, which makes the oval 500 by 500.
    EXPECT_EQ(exchange_.Calls()[4].args, (platform::java::JavaArgs{10, 10, 510, 510}));
}

TEST_F(NimbusBridgeTest, ARewardedRequestAsksForVideoOnlyOverTheCurrentActivity) {
    UseDesktop();
    auto request = nimbus::NimbusRequest::ForInterstitialAd("interstitial_id");
    ASSERT_TRUE(request);
    auto impressions = request->Request()->Imp();
    ASSERT_EQ(impressions.size(), 1u);
    ASSERT_TRUE(impressions[0].Banner());
    // An interstitial request starts with both a banner and a video. Clearing the banner writes
    // null to the Java field and leaves the video as the only thing to bid on.
    impressions[0].SetBanner(std::nullopt);
    EXPECT_FALSE(impressions[0].Banner());
    EXPECT_TRUE(impressions[0].Video());
    auto listener = std::make_shared<RecordingListener>();
    nimbus::NimbusAdManager::ShowBlockingAdForCurrentActivity(*request, listener);

    const auto& calls = exchange_.Calls();
    // At least four, since the checks below need just the first four entries. Reading the
    // impressions, banner and video adds no entry, so the field write comes directly after the
    // request's creation.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0].className, "com.adsbynimbus.request.NimbusRequest");
    EXPECT_EQ(calls[0].method, "forInterstitialAd");
    EXPECT_EQ(calls[0].args, (platform::java::JavaArgs{"interstitial_id"}));
    EXPECT_EQ(calls[1].kind, JavaCall::Kind::SetField);
    EXPECT_EQ(calls[1].method, "banner");
    EXPECT_TRUE(calls[1].args[0].IsNull());
    EXPECT_EQ(calls[2].method, "<init>") << "the manager instance, made on first use";
    EXPECT_EQ(calls[3].method, "showBlockingAd");
    ASSERT_EQ(calls[3].args.size(), 3u);
    EXPECT_EQ(calls[3].args[0].AsObject(), request->JavaObject);
    // The caller passed no activity; the manager fetched the current one itself.
    EXPECT_EQ(calls[3].args[1].AsObject()->ClassName(), "android.app.Activity");
    EXPECT_EQ(calls[3].args[2].AsObject()->ClassName(), "com.adsbynimbus.NimbusAdManager$Listener");

    // The exchange answers when its time moves on, so no error can be expected before this step.
    exchange_.Update(1.0);
    EXPECT_EQ(listener->errors, std::vector{nimbus::ErrorType::NotInitialized})
        << "nothing plays before Nimbus.initialize";
}

}  // namespace
}  // namespace mg
