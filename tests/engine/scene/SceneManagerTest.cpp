// Scene loads: queued until the frame ends, replacing the tree but keeping
// survivors, built over frames with a progress value, refusing bad requests.
#include "engine/app/App.h"
#include "engine/scene/LifecycleRecorder.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace mg::engine {
namespace {

using test::CallLog;
using test::LifecycleRecorder;
using ::testing::ElementsAre;

class SceneManagerTest : public ::testing::Test {
  protected:
    SceneManagerTest() {
        app.Scenes().Register("Loading", [this](SceneBuilder& b) {
            Node& game = b.Root().CreateChild("Game");
            game.SetSurvivesSceneChanges(true);
            game.AddComponent<LifecycleRecorder>(log, "game");
            b.Root().CreateChild("Bar").AddComponent<LifecycleRecorder>(log, "bar");
        });
        app.Scenes().Register("Main", [this](SceneBuilder& b) {
            b.Root().CreateChild("Station").AddComponent<LifecycleRecorder>(log, "station");
            for (int i = 0; i < 3; ++i) {
                b.Then([i](Scene& s) { s.CreateNode("Step" + std::to_string(i)); });
            }
        });
        app.Scenes().Register("Broken", [](SceneBuilder&) { throw std::runtime_error("no art"); });
    }

    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
};

TEST_F(SceneManagerTest, LoadIsAppliedAfterTheFrameAndKeepsSurvivors) {
    ASSERT_TRUE(app.Scenes().LoadSceneNow("Loading"));
    EXPECT_THAT(log, ElementsAre("game.Awake", "game.OnEnable", "bar.Awake", "bar.OnEnable"));
    Node* game = app.ActiveScene().Find("Game");
    app.Step(0.005);
    log.clear();

    ASSERT_TRUE(app.Scenes().LoadScene("Main"));
    EXPECT_EQ(app.ActiveScene().Name(), "Loading");  // only queued
    app.Step(0.005);

    Scene& main = app.ActiveScene();
    EXPECT_EQ(main.Name(), "Main");
    EXPECT_EQ(main.Find("Bar"), nullptr);
    EXPECT_EQ(main.Find("Game"), game);  // the same node, moved over
    EXPECT_NE(main.Find("Step2"), nullptr);
    // The frame ran in the old scene; then its tree went, the survivor stayed
    // awake, and the new scene's components woke.
    EXPECT_THAT(log, ElementsAre("game.Update", "bar.Update", "bar.OnDisable", "bar.OnDestroy",
                                 "station.Awake", "station.OnEnable"));
    log.clear();
    app.Step(0.005);
    // Every pending Start comes before the frame's first Update.
    EXPECT_THAT(log, ElementsAre("station.Start", "game.Update", "station.Update"));
}

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressAndSwapsWhenDone) {
    app.Scenes().LoadSceneNow("Loading");
    auto load = app.Scenes().LoadSceneAsync("Main");
    ASSERT_NE(load, nullptr);
    std::vector<float> progress{load->Progress()};
    while (!load->IsDone()) {
        EXPECT_EQ(app.ActiveScene().Name(), "Loading");
        app.Step(0.005);
        progress.push_back(load->Progress());
        ASSERT_LT(progress.size(), 10u);
    }
    // The factory and three steps, one per frame.
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(app.ActiveScene().Name(), "Main");
    // Components of a scene being built sleep until it goes live.
    EXPECT_EQ(std::count(log.begin(), log.end(), "station.Awake"), 1);
}

TEST_F(SceneManagerTest, UnknownOrFailingScenesLeaveTheCurrentOne) {
    app.Scenes().LoadSceneNow("Loading");
    EXPECT_FALSE(app.Scenes().LoadScene("Nowhere"));
    EXPECT_EQ(app.Scenes().LoadSceneAsync("Nowhere"), nullptr);

    auto load = app.Scenes().LoadSceneAsync("Broken");
    app.Step(0.005);
    EXPECT_TRUE(load->IsCancelled());
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(app.ActiveScene().Name(), "Loading");
    EXPECT_NE(app.ActiveScene().Find("Bar"), nullptr);
}

TEST_F(SceneManagerTest, AnImmediateLoadAskedForInsideAFrameWaitsForItsEnd) {
    app.Scenes().LoadSceneNow("Loading");
    bool loadedAtOnce = true;
    auto* bar = app.ActiveScene().Find("Bar")->GetComponent<LifecycleRecorder>();
    bar->onUpdate = [&] {
        loadedAtOnce = app.Scenes().LoadSceneNow("Main");
        EXPECT_EQ(app.ActiveScene().Name(), "Loading");
    };
    app.Step(0.005);
    EXPECT_FALSE(loadedAtOnce);
    EXPECT_EQ(app.ActiveScene().Name(), "Main");
}

TEST_F(SceneManagerTest, ASecondCopyOfASurvivorCanRemoveItselfOnArrival) {
    // The pattern of the game's singletons: a later scene brings its own copy,
    // which sees the survivor and destroys itself in Awake.
    class Single : public Component {
      protected:
        void Awake() override {
            for (const auto& node : GetScene().Root().Children()) {
                if (node.get() != &GetNode() && node->GetComponent<Single>() != nullptr) {
                    GetNode().Destroy();
                    return;
                }
            }
            GetNode().SetSurvivesSceneChanges(true);
        }
    };
    app.Scenes().Register("WithSingle", [](SceneBuilder& b) {
        b.Root().CreateChild("Single").AddComponent<Single>();
    });
    app.Scenes().LoadSceneNow("WithSingle");
    Node* first = app.ActiveScene().Find("Single");
    app.Scenes().LoadScene("WithSingle");
    app.Step(0.005);
    EXPECT_EQ(app.ActiveScene().Root().ChildCount(), 1u);
    EXPECT_EQ(app.ActiveScene().Find("Single"), first);
}

}  // namespace
}  // namespace mg::engine
