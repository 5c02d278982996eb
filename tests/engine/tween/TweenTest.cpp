// Tweens: easing and timing, sequences and endless loops that carry leftover
// time across boundaries, kills, and tweens of nodes outside the live tree.
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace mg::engine {
namespace {

using ::testing::ElementsAre;

TEST(TweenTest, EasedValuesOverTime) {
    struct Case {
        Ease ease;
        double elapsed;  // of a 2 s tween from 10 to 20
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5, 12.5f},
        {Ease::Linear, 2.0, 20.0f},
        {Ease::InQuad, 1.0, 12.5f},
        {Ease::OutQuad, 1.0, 17.5f},
        {Ease::InOutQuad, 0.5, 11.25f},
        {Ease::InOutQuad, 1.5, 18.75f},
        {Ease::InCubic, 1.0, 11.25f},
        {Ease::OutCubic, 1.0, 18.75f},
        {Ease::InOutCubic, 0.5, 10.625f},
        {Ease::InSine, 1.0, 10.0f + 10.0f * (1.0f - std::cos(0.25f * 3.14159265f))},
        {Ease::OutSine, 1.0, 10.0f + 10.0f * std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 1.0, 15.0f},
        {Ease::OutQuad, 5.0, 20.0f},  // past the end it holds the end
    };
    for (const Case& c : cases) {
        TweenManager tweens;
        float value = -1.0f;
        tweens.Value(10.0f, 20.0f, 2.0, [&](float v) { value = v; }).SetEase(c.ease);
        // In uneven steps: the value depends on elapsed time only.
        tweens.Advance(c.elapsed * 0.3);
        tweens.Advance(c.elapsed * 0.7);
        EXPECT_NEAR(value, c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.elapsed;
    }
}

TEST(TweenTest, CompletesOnceAfterItsDelayAndDuration) {
    App app;
    Node& node = app.ActiveScene().CreateNode("Box");
    node.SetLocalPosition(1.0f, 2.0f);
    int completed = 0;
    app.Tweens()
        .LocalMove(node, {3.0f, 0.0f}, 1.0)
        .SetEase(Ease::Linear)
        .SetDelay(0.5)
        .SetRelative()
        .OnComplete([&] { ++completed; });
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        app.Tweens().Advance(0.3);
        xs.push_back(node.LocalPosition().x);
    }
    // Start read when the delay ends; relative: ends at 1 + 3.
    EXPECT_THAT(
        xs, ElementsAre(1.0f, ::testing::FloatNear(1.3f, 1e-5f), ::testing::FloatNear(2.2f, 1e-5f),
                        ::testing::FloatNear(3.1f, 1e-5f), 4.0f, 4.0f));
    EXPECT_EQ(node.LocalPosition().y, 2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(app.Tweens().Count(), 0u);
}

TEST(TweenTest, SequenceCarriesLeftoverTimeIntoTheNextItem) {
    TweenManager tweens;
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> events;
    TweenHandle sequence = tweens.Sequence();
    sequence.Append(tweens.Value(0.0f, 1.0f, 0.5, [&](float v) { a = v; }).SetEase(Ease::Linear))
        .AppendInterval(0.25)
        .AppendCallback([&] { events.push_back("callback"); })
        .Append(tweens.Value(0.0f, 10.0f, 1.0, [&](float v) { b = v; }).SetEase(Ease::Linear))
        .Join(tweens.Value(5.0f, 6.0f, 0.5, [](float) {}).OnComplete([&] {
            events.push_back("joined done");
        }))
        .OnComplete([&] { events.push_back("sequence done"); });
    EXPECT_EQ(tweens.Count(), 1u);  // the items belong to the sequence

    tweens.Advance(0.4);
    EXPECT_FLOAT_EQ(a, 0.8f);
    tweens.Advance(0.4);  // 0.8: first done, 0.05 into the second
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    EXPECT_THAT(events, ElementsAre("callback"));
    tweens.Advance(0.6);  // 1.4: joined one ended at 1.25
    EXPECT_NEAR(b, 6.5f, 1e-5f);
    EXPECT_THAT(events, ElementsAre("callback", "joined done"));
    tweens.Advance(1.0);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_THAT(events, ElementsAre("callback", "joined done", "sequence done"));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST(TweenTest, EndlessYoyoFollowsTimeExactlyAcrossBoundaries) {
    TweenManager tweens;
    float value = 0.0f;
    tweens.Value(0.0f, 1.0f, 1.0, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    double time = 0.0;
    for (int frame = 0; frame < 40; ++frame) {
        tweens.Advance(0.3);
        time += 0.3;
        // A triangle wave of period 2: no drift, no stall at the turns.
        const double phase = std::fmod(time, 2.0);
        const double expected = phase <= 1.0 ? phase : 2.0 - phase;
        ASSERT_NEAR(value, expected, 1e-4) << "at " << time;
    }
    EXPECT_EQ(tweens.Count(), 1u);
}

TEST(TweenTest, RestartLoopsOfASequenceReplayCallbacksEachLoop) {
    TweenManager tweens;
    int calls = 0;
    float value = 0.0f;
    tweens.Sequence()
        .AppendCallback([&] { ++calls; })
        .Append(tweens.Value(0.0f, 1.0f, 0.5, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .SetLoops(3);
    tweens.Advance(0.6);  // into the second loop by 0.1
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    tweens.Advance(5.0);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    App app;
    Node& a = app.ActiveScene().CreateNode("A");
    Node& b = app.ActiveScene().CreateNode("B");
    int completed = 0;
    app.Tweens().LocalMove(a, {10.0f, 0.0f}, 1.0).OnComplete([&] { ++completed; });
    app.Tweens().Rotate(a, 90.0f, 1.0);
    app.Tweens().Sequence().Append(app.Tweens().Scale(a, 2.0f, 1.0));
    TweenHandle onB = app.Tweens().LocalMove(b, {10.0f, 0.0f}, 1.0).SetEase(Ease::Linear);
    app.Tweens().Advance(0.5);

    EXPECT_EQ(app.Tweens().Kill(&a), 3);
    EXPECT_FALSE(app.Tweens().IsTweening(&a));
    EXPECT_TRUE(onB.IsAlive());
    const float stoppedAt = a.LocalPosition().x;
    app.Tweens().Advance(1.0);
    EXPECT_EQ(a.LocalPosition().x, stoppedAt);
    EXPECT_EQ(b.LocalPosition().x, 10.0f);
    EXPECT_EQ(completed, 0);

    // Killing with completion jumps to the end and reports it.
    app.Tweens().LocalMove(a, {-5.0f, 0.0f}, 1.0).SetName("slide").OnComplete([&] { ++completed; });
    EXPECT_EQ(app.Tweens().KillNamed("slide", true), 1);
    EXPECT_EQ(a.LocalPosition().x, -5.0f);
    EXPECT_EQ(completed, 1);
    onB.Kill();  // already finished: harmless
}

TEST(TweenTest, TweensWaitOutsideTheLiveTreeAndDieWithTheirNode) {
    App app;
    Scene elsewhere("Elsewhere", &app);  // not the live scene
    Node& node = elsewhere.CreateNode("Card");
    app.Tweens().LocalMove(node, {4.0f, 0.0f}, 1.0);
    app.Tweens().Advance(0.5);
    EXPECT_EQ(node.LocalPosition().x, 0.0f);
    EXPECT_EQ(app.Tweens().Count(), 1u);

    Node& live = app.ActiveScene().CreateNode("Live");
    bool killed = false;
    app.Tweens().Sequence().Append(app.Tweens().Scale(live, 3.0f, 1.0)).OnKill([&] {
        killed = true;
    });
    live.Destroy();
    app.Step(0.1);  // torn down at the end of the frame
    EXPECT_TRUE(killed);
    app.Tweens().Advance(1.0);
    EXPECT_EQ(app.Tweens().Count(), 1u);

    // A component removed on its own takes its fade along; the node stays.
    Node& badge = app.ActiveScene().CreateNode("Badge");
    Image& glow = badge.AddComponent<Image>(Color{1, 1, 1, 1});
    app.Tweens().Fade(glow, 0.0f, 1.0);
    glow.Destroy();
    app.Step(0.1);
    EXPECT_FALSE(app.Tweens().IsTweening(static_cast<const Fadable*>(&glow)));
    app.Step(1.0);  // nothing left to write to the freed component
}

TEST(TweenTest, TweensCreatedOrKilledInCallbacksTakeEffectSafely) {
    TweenManager tweens;
    float chained = 0.0f;
    TweenHandle other = tweens.Value(0.0f, 1.0f, 10.0, [](float) {});
    tweens.Value(0.0f, 1.0f, 0.1, [](float) {}).OnComplete([&] {
        other.Kill();
        tweens.Value(0.0f, 2.0f, 0.1, [&](float v) { chained = v; }).SetEase(Ease::Linear);
    });
    tweens.Advance(0.2);
    EXPECT_FALSE(other.IsAlive());
    EXPECT_EQ(chained, 0.0f);  // starts with the next advance
    tweens.Advance(0.2);
    EXPECT_EQ(chained, 2.0f);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST(TweenTest, MovingAnEarlierTweenIntoASequenceMidUpdateSkipsNoOther) {
    TweenManager tweens;
    // Listed before the callback's tween, so taking it out of the list shifts
    // every tween after it.
    TweenHandle waiting = tweens.Value(0.0f, 1.0f, 1.0, [](float) {}).SetDelay(10.0);
    tweens.Value(0.0f, 1.0f, 0.1, [](float) {}).OnComplete([&] {
        tweens.Sequence().Append(waiting);
    });
    float after = -1.0f;
    tweens.Value(0.0f, 1.0f, 1.0, [&](float v) { after = v; }).SetEase(Ease::Linear);

    tweens.Advance(0.5);
    EXPECT_FLOAT_EQ(after, 0.5f);
    EXPECT_TRUE(waiting.IsAlive()) << "it lives on inside the sequence";
    EXPECT_EQ(tweens.Count(), 2u) << "the sequence and the last tween";
    tweens.Advance(0.5);
    EXPECT_FLOAT_EQ(after, 1.0f);
}

}  // namespace
}  // namespace mg::engine
