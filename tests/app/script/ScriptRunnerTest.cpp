// The script driver against a tiny scene: taps arrive through the app's event
// path at the node's place, waits run frames and move the wall clock, pause
// stops frames while time still passes, and every failed expectation says
// what was expected and what was found.
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <map>

namespace mg {
namespace {

using namespace std::chrono;

// A node's text, as the probe below reads it.
class Label : public engine::Component {
  public:
    explicit Label(std::string value) : text(std::move(value)) {}
    std::string text;
};

// Counts frames and lifecycle calls, so a test sees what ran.
class Recorder : public engine::Component {
  public:
    // Goes up once per `Update` call. A frame that is skipped while the app is paused therefore
    // leaves it unchanged, which is what the pause test relies on.
    int updates = 0;
    // Pause, focus and quit calls share one list, so a test can check their order relative to each
    // other and not just their number.
    std::vector<std::string> calls;

  protected:
    void Update(double) override { ++updates; }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "unpause"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

// One mouse event as the probe saw it, with the frame it was delivered to.
struct SeenEvent {
    engine::EventType type;
    engine::Vec2 at;
    bool held;
    std::uint64_t frame;
    // Lets a test compare whole event lists at once. Positions are floats compared exactly, so an
    // expected point has to be computed the same way as the real one.
    bool operator==(const SeenEvent&) const = default;
};

// Places nodes at fixed points (window and canvas points are the same here)
// and reads Label texts; a press and release at a node's point counts as a
// tap of that node and bumps its label. Every mouse event is kept.
class TinyProbe final : public ScriptProbe, public engine::EventSink {
  public:
    // Keeps a reference, so the app must outlive the probe. The fixture ensures this by declaring
    // `app_` before `probe_`.
    explicit TinyProbe(const engine::App& app) : app_(app) {}

    // Tap points by node address. A node without an entry cannot be tapped, and `OnEvent` expects
    // each node listed here to carry a `Label`.
    std::map<const engine::Node*, engine::Vec2> places;
    std::vector<std::string> screenshots;
    std::vector<SeenEvent> events;
    // The node under the last press, or null if that press hit nothing. A release counts as a tap
    // when it lands on this same node.
    engine::Node* pressed = nullptr;

    Result<engine::Vec2> TapPoint(const engine::Node& node) override {
        const auto it = places.find(&node);
        if (it == places.end()) {
            return Status::Failure("the node has no place on screen to tap");
        }
        return it->second;
    }
    bool OnScreen(engine::Vec2 canvas) override {
        // The edges belong to the screen: (720, 1280) is still on it, while (120, 1340) is not.
        return canvas.x >= 0 && canvas.x <= 720 && canvas.y >= 0 && canvas.y <= 1280;
    }
    engine::Vec2 ToWindow(engine::Vec2 canvas) override { return canvas; }
    std::optional<std::string> TextOf(const engine::Node& node) override {
        const auto* label = node.GetComponent<Label>();
        // No `Label` gives an empty optional rather than an empty string, so a node without text
        // can be told from one whose text is empty.
        return label ? std::optional(label->text) : std::nullopt;
    }
    bool IsVisible(engine::Node& node) override {
        const auto* label = node.GetComponent<Label>();
        // The text "faded" stands for a node that is active but cannot be seen. The active flag is
        // not looked at here: `Panel/Hidden` has no `Label` and would count as visible, so the
        // script runner has to find out by itself that it is inactive.
        return label == nullptr || label->text != "faded";
    }
    Status Screenshot(const std::filesystem::path& file) override {
        screenshots.push_back(file.string());
        return Status::Ok();
    }
    bool OnEvent(const engine::Event& event) override {
        using engine::EventType;
        // Recorded before the filter below, so mouse motions are kept too, each with the input
        // frame that was current when it arrived.
        events.push_back({event.type, event.position, event.leftHeld, app_.InputFrame()});
        if (event.type != EventType::MouseDown && event.type != EventType::MouseUp) {
            return false;
        }
        engine::Node* hit = nullptr;
        for (const auto& [node, point] : places) {
            // Exact comparison is enough because `ToWindow` returns its argument unchanged, so a
            // tap arrives at the very point stored in `places`.
            if (point.x == event.position.x && point.y == event.position.y) {
                // The map's keys are pointers to const nodes, but a tap has to change the node's
                // label.
                hit = const_cast<engine::Node*>(node);
            }
        }
        if (event.type == EventType::MouseDown) {
            // Also stores null for a press on empty space, so an earlier press cannot pair up with
            // a later release.
            pressed = hit;
        } else if (hit != nullptr && hit == pressed) {
            auto* label = hit->GetComponent<Label>();
            label->text = "Taps: " + std::to_string(++taps);
        }
        return hit != nullptr;
    }

  private:
    const engine::App& app_;
    int taps = 0;
};

class ScriptRunnerTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared below, not in the order listed here. The
    // driver and the probe take references to `app_` and `clock_`, so those two must stay declared
    // first.
    ScriptRunnerTest() : clock_(kStart, hours{0}), driver_(app_, clock_), probe_(app_) {
        // The scene has one node for each state the expectations tell apart: a visible button with
        // text, an inactive node, and an active one that the probe reports as not shown. The order
        // of the children matters, since failure messages list them.
        app_.Scenes().Register("Tiny", [](engine::SceneBuilder& builder) {
            auto& panel = builder.GetScene().CreateNode("Panel");
            panel.AddComponent<Recorder>();
            panel.CreateChild("Button").AddComponent<Label>("Taps: 0");
            panel.CreateChild("Hidden").SetActive(false);
            panel.CreateChild("Faded").AddComponent<Label>("faded");
        });
        // The scene must be loaded before the button is looked up below, because `Find` searches
        // the active scene.
        app_.Scenes().LoadSceneNow("Tiny");
        sinkConnection_ = app_.AddEventSink(probe_);
        probe_.places[Find("Panel/Button")] = {120.0f, 340.0f};
    }

    engine::Node* Find(std::string_view path) { return app_.Scenes().Active().Find(path); }
    // Dereferences without a check, so it may be called only while the Tiny scene with its `Panel`
    // is active.
    Recorder& Recorded() { return *Find("Panel")->GetComponent<Recorder>(); }

    // Each call parses the script and builds a fresh runner, but the app, clock, settings and
    // probe live on in the fixture. A test that calls this more than once sees the effects of its
    // earlier scripts.
    ScriptOutcome Run(std::string_view script) {
        auto commands = ParseScript(script, "tiny.mgs");
        // `EXPECT_TRUE` rather than `ASSERT_TRUE`, since the assert form returns without a value
        // and cannot be used in a function that returns an outcome.
        EXPECT_TRUE(commands) << commands.Message();
        ScriptRunner runner(driver_, settings_, probe_, "tiny.mgs",
                            [this](std::string_view key) { changed_.emplace_back(key); });
        return runner.Run(commands.Value());
    }

    static constexpr TimePoint kStart{duration_cast<Ticks>(hours{490'000})};
    engine::App app_;
    engine::VirtualClock clock_;
    FrameDriver driver_;
    engine::Settings settings_;
    TinyProbe probe_;
    // Declared after `probe_` and so destroyed before it: the connection goes away while the sink
    // it refers to still exists.
    Subscription sinkConnection_;
    std::vector<std::string> changed_;
};

TEST_F(ScriptRunnerTest, TapsWaitsAndExpectationsPass) {
    const auto outcome = Run(R"(
expect-text Panel/Button "Taps: 0"
tap Panel/Button
tap Panel/Button
expect-text Panel/Button "Taps: 2"
expect-visible Panel/Button
expect-hidden Panel/Hidden
expect-hidden Panel/Faded
expect-gone Panel/NeverThere
expect-gone Stray
wait 1
screenshot after.png
)");
    EXPECT_EQ(outcome.end, ScriptOutcome::End::Finished) << outcome.message;
    // Two taps of two frames each, then sixty frames of waiting.
    EXPECT_EQ(Recorded().updates, 64);
    // The clock moved with those 64 frames of 1/60 s, to the nearest tick.
    EXPECT_EQ(clock_.Now(), kStart + Ticks{10'666'667});
    EXPECT_EQ(probe_.screenshots, std::vector<std::string>{"after.png"});
}

TEST_F(ScriptRunnerTest, PauseStopsFramesWhileTheClockMoves) {
    const auto outcome = Run(R"(
wait 0.5
pause
wait 3600
advance-clock 60
advance-clock -30
resume
focus-lost
focus-gained
)");
    ASSERT_EQ(outcome.end, ScriptOutcome::End::Finished) << outcome.message;
    // The 30 frames all come from `wait 0.5` before the pause. The hour of waiting while paused
    // must add none.
    EXPECT_EQ(Recorded().updates, 30) << "no frame runs while paused";
    // Half a second of frames, 3600 s waited while paused, then 60 s forward and 30 s back, a net
    // 3630.5 s.
    EXPECT_EQ(clock_.Now(), kStart + milliseconds{500} + seconds{3600 + 30});
    // A pause takes the focus away first and then pauses; a resume undoes this in reverse order.
    // The last two entries come from `focus-lost` and `focus-gained`, which change the focus
    // without pausing.
    const std::vector<std::string> expected = {"blur",  "pause", "unpause",
                                               "focus", "blur",  "focus"};
    EXPECT_EQ(Recorded().calls, expected);
}

TEST_F(ScriptRunnerTest, QuitEndsTheScriptAfterTheQuitCallback) {
    // The second line would fail if it ran, since the button's text is "Taps: 0". An end of `Quit`
    // instead of `Failed` shows that it was skipped.
    const auto outcome = Run("quit\nexpect-text Panel/Button \"never checked\"\n");
    EXPECT_EQ(outcome.end, ScriptOutcome::End::Quit);
    // One more frame runs before the check, and the list must still hold exactly one quit call.
    driver_.RunFrames(1);
    EXPECT_EQ(Recorded().calls, std::vector<std::string>{"quit"});
}

TEST_F(ScriptRunnerTest, SetChangesTheSettingAndTellsTheApp) {
    const auto outcome = Run("set ads.fill noBid\nset safeArea.top 44\nset label \"44\"\n");
    ASSERT_EQ(outcome.end, ScriptOutcome::End::Finished);
    EXPECT_EQ(settings_.GetString("ads.fill"), "noBid");
    // The unquoted 44 can be read as an integer, while the quoted "44" below is read back as a
    // string.
    EXPECT_EQ(settings_.GetInt("safeArea.top"), 44);
    EXPECT_EQ(settings_.GetString("label"), "44");
    // One call per `set`, in script order, with the key but not the value. The app has to read the
    // new value from the settings.
    EXPECT_EQ(changed_, (std::vector<std::string>{"ads.fill", "safeArea.top", "label"}));
}

TEST_F(ScriptRunnerTest, FailuresSayWhatWasExpectedAndFound) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The cases share one scene, which works because a refused line changes nothing the next case
    // depends on. For a missing node, the message names the first path part that was not found and
    // lists what its parent has. `expect-gone` accepts a missing last name but not a missing
    // parent, so a typo higher up cannot pass as success. The drag case ends at 340 + 1000 = 1340,
    // below the 1280 edge.
    const Case cases[] = {
        {"expect-text Panel/Button \"Taps: 9\"", "expected text \"Taps: 9\", found \"Taps: 0\""},
        {"expect-text Panel \"x\"", "expected text \"x\", found a node without text"},
        {"expect-text Panel/Buton \"x\"",
         "expected text \"x\", found no node 'Buton' under 'Panel' (it has: Button, Hidden, "
         "Faded)"},
        {"expect-visible Panel/Hidden", "expected visible, found it inactive"},
        {"expect-visible Panel/Faded",
         "expected visible, found it active but not shown (faded out or off screen)"},
        {"expect-visible Nowhere/Deep",
         "expected visible, found no node 'Nowhere' under 'the scene root' (it has: Panel)"},
        {"expect-hidden Panel/Button", "expected hidden, found it visible"},
        {"expect-hidden Panle/Dialog",
         "expected hidden, found no node 'Panle' under 'the scene root' (it has: Panel)"},
        // A mistyped last name is not a hidden node.
        {"expect-hidden Panel/Hiden",
         "expected hidden, found no node 'Hiden' under 'Panel' (it has: Button, Hidden, Faded)"},
        {"expect-gone Panel/Hidden", "expected gone, found it there"},
        {"expect-gone Panle/Dialog",
         "expected gone, found no node 'Panle' under 'the scene root' (it has: Panel)"},
        {"drag Panel/Hidden 0 10", "expected a visible node to drag, found it hidden"},
        {"drag Panel/Button 0 1000",
         "expected a drag that ends on screen, found it ending at "
         "(120, 1340)"},
        {"tap Panel/Hidden", "expected a visible node to tap, found it hidden"},
        {"tap Panel", "the node has no place on screen to tap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // `wait 0` runs no risk of failing and puts the tested line at 2. The `quit` after it
        // serves the check below the loop: had any case gone on past its failure, a quit would
        // have been requested.
        const auto outcome = Run(std::string("wait 0\n") + c.line + "\nquit\n");
        EXPECT_EQ(outcome.end, ScriptOutcome::End::Failed);
        EXPECT_EQ(outcome.message, std::string("tiny.mgs:2: ") + c.line + ": " + c.message);
    }
    EXPECT_FALSE(app_.QuitRequested()) << "a failure stops the script before later lines";
}

TEST_F(ScriptRunnerTest, TapWhilePausedIsRefused) {
    // A tap needs frames to deliver its press and release, and none run while paused, so it is
    // refused with a hint instead of being left pending.
    const auto outcome = Run("pause\ntap Panel/Button\n");
    EXPECT_EQ(outcome.message,
              "tiny.mgs:2: tap Panel/Button: cannot tap while the game is paused (resume first)");
}

TEST_F(ScriptRunnerTest, DragPressesMovesAFrameApartAndReleasesAtTheEnd) {
    // The drag moves 40 right and 80 up from the button's point (120, 340), so it ends at (160,
    // 260). That point is on screen, which the runner requires before it starts.
    const auto outcome = Run("drag Panel/Button 40 -80\n");
    ASSERT_EQ(outcome.end, ScriptOutcome::End::Finished) << outcome.message;
    using engine::EventType;
    // One frame each: the press in the first, the moves in the next ones.
    std::vector<SeenEvent> expected = {{EventType::MouseMotion, {120, 340}, false, 1},
                                       {EventType::MouseDown, {120, 340}, false, 1}};
    for (int step = 1; step <= ScriptRunner::kDragFrames; ++step) {
        // The cast keeps this from being an integer division, which would give 0 for each step but
        // the last.
        const float share = static_cast<float>(step) / ScriptRunner::kDragFrames;
        // Step 1 belongs to frame 2, since frame 1 held the press. Points are measured from the
        // start and not from the previous step, so rounding does not build up and the last step
        // lands on the end point.
        expected.push_back({EventType::MouseMotion,
                            {120 + 40 * share, 340 - 80 * share},
                            true,
                            static_cast<std::uint64_t>(step) + 1});
    }
    // The release gets a frame of its own after the last move: 1 for the press, `kDragFrames` for
    // the moves and 1 for the release, the same sum as the update count below.
    expected.push_back({EventType::MouseUp, {160, 260}, false, ScriptRunner::kDragFrames + 2u});
    EXPECT_EQ(probe_.events, expected);
    EXPECT_EQ(Recorded().updates, ScriptRunner::kDragFrames + 2);
}

}  // namespace
}  // namespace mg
