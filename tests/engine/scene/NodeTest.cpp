// The node tree: look-ups by path and tag, the lifecycle order of components,
// activation, deferred destruction and the world transform.
#include "engine/app/App.h"
#include "engine/scene/LifecycleRecorder.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mg::engine {
namespace {

using test::CallLog;
using test::LifecycleRecorder;
using ::testing::ElementsAre;

TEST(NodeTest, FindsByPathIncludingInactiveAndByTagOnlyWhenActive) {
    Scene scene("Test");
    Node& bar = scene.CreateNode("TopBar");
    Node& worth = bar.CreateChild("NetWorth");
    Node& hidden = bar.CreateChild("Hidden");
    hidden.SetActive(false);
    hidden.SetTag("Toast");
    Node& toast = scene.CreateNode("Toast");
    toast.SetTag("Toast");

    EXPECT_EQ(scene.Find("TopBar/NetWorth"), &worth);
    EXPECT_EQ(scene.Find("/TopBar//NetWorth"), &worth);
    EXPECT_EQ(scene.Find("TopBar/Hidden"), &hidden);
    EXPECT_EQ(bar.Find("NetWorth"), &worth);
    EXPECT_EQ(scene.Find("TopBar/Missing"), nullptr);
    EXPECT_EQ(scene.Find(""), nullptr);
    EXPECT_EQ(worth.Path(), "TopBar/NetWorth");

    // The inactive one comes first in the tree but tags only see active nodes.
    EXPECT_EQ(scene.FindWithTag("Toast"), &toast);
    EXPECT_EQ(scene.FindAllWithTag("Toast").size(), 1u);
    EXPECT_EQ(scene.FindWithTag("None"), nullptr);

    struct Marker : Component {};
    auto& hiddenMarker = hidden.AddComponent<Marker>();
    EXPECT_EQ(scene.FindComponent<Marker>(), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(scene.FindComponent<Marker>(), &hiddenMarker);
}

TEST(NodeTest, ALayoutOnlyNodeIsSeeThroughInPathsButKeepsItsOwnName) {
    Scene scene("Test");
    Node& dialog = scene.CreateNode("Dialog");
    Node& close = dialog.CreateChild("CloseButton");
    Node& window = dialog.CreateChild("Entries");
    Node& content = window.CreateChild("Content");
    Node& entry = content.CreateChild("Entry0");
    Node& text = entry.CreateChild("StationText");
    Node& shadow = content.CreateChild("CloseButton");

    EXPECT_EQ(scene.Find("Dialog/Entry0"), nullptr) << "nothing is see-through by default";
    window.SetSeeThroughInPaths(true);
    content.SetSeeThroughInPaths(true);
    EXPECT_EQ(scene.Find("Dialog/Entry0/StationText"), &text);
    EXPECT_EQ(scene.Find("Dialog/Entries/Content/Entry0"), &entry);
    EXPECT_EQ(scene.Find("Dialog/Entries/Entry0"), &entry);
    // A name of the node's own children comes before one seen through.
    EXPECT_EQ(scene.Find("Dialog/CloseButton"), &close);
    EXPECT_EQ(scene.Find("Dialog/Entries/Content/CloseButton"), &shadow);
    EXPECT_EQ(text.Path(), "Dialog/Entries/Content/Entry0/StationText");

    content.SetSeeThroughInPaths(false);
    EXPECT_EQ(scene.Find("Dialog/Entry0"), nullptr) << "every node between must be see-through";
}

TEST(NodeTest, LifecycleRunsAwakeEnableStartBeforeTheFirstUpdate) {
    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    Node& node = app.ActiveScene().CreateNode("A");
    node.AddComponent<LifecycleRecorder>(log, "a");
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable"));

    app.Step(0.005);
    app.Step(0.005);
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"));

    log.clear();
    node.SetActive(false);
    app.Step(0.005);
    node.SetActive(true);
    EXPECT_THAT(log, ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST(NodeTest, ComponentsOfAHiddenNodeWakeWhenItIsFirstShown) {
    CallLog log;
    App app{test::kInjectedEventsOnly};
    Node& dialog = app.ActiveScene().CreateNode("Dialog");
    dialog.SetActive(false);
    dialog.CreateChild("Body").AddComponent<LifecycleRecorder>(log, "body");
    app.Step(0.005);
    EXPECT_TRUE(log.empty());
    dialog.SetActive(true);
    app.Step(0.005);
    EXPECT_THAT(log, ElementsAre("body.Awake", "body.OnEnable", "body.Start", "body.Update"));
}

TEST(NodeTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    auto& recorder = app.ActiveScene().CreateNode("A").AddComponent<LifecycleRecorder>(log, "a");
    recorder.SetEnabled(false);
    app.Step(0.005);
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    log.clear();
    recorder.SetEnabled(true);
    app.Step(0.005);
    EXPECT_THAT(log, ElementsAre("a.OnEnable", "a.Start", "a.Update"));
}

TEST(NodeTest, DestroyIsDeferredToTheEndOfTheFrame) {
    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    Scene& scene = app.ActiveScene();
    Node& victim = scene.CreateNode("Victim");
    victim.CreateChild("Child").AddComponent<LifecycleRecorder>(log, "child");
    victim.AddComponent<LifecycleRecorder>(log, "victim");
    auto& killer = scene.CreateNode("Killer").AddComponent<LifecycleRecorder>(log, "killer");
    Ref<Node> ref = victim.GetRef();
    app.Step(0.005);

    killer.onUpdate = [&] {
        victim.Destroy();
        victim.Destroy();
        // Still there for the rest of the frame.
        EXPECT_EQ(scene.Find("Victim/Child"), &*victim.Find("Child"));
        EXPECT_TRUE(victim.IsDestroyed());
    };
    log.clear();
    app.Step(0.005);

    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(scene.Find("Victim"), nullptr);
    // Order of the frame: the victims updated before the killer; the
    // teardown is every OnDisable, then every OnDestroy, parents first.
    EXPECT_THAT(log,
                ElementsAre("victim.Update", "child.Update", "killer.Update", "victim.OnDisable",
                            "child.OnDisable", "victim.OnDestroy", "child.OnDestroy"));
}

TEST(NodeTest, ADestroyedNodeGetsNoMoreCallsInTheFrameItDies) {
    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    Scene& scene = app.ActiveScene();
    auto& killer = scene.CreateNode("Killer").AddComponent<LifecycleRecorder>(log, "killer");
    Node& victim = scene.CreateNode("Victim");
    victim.AddComponent<LifecycleRecorder>(log, "victim");
    app.Step(0.01);
    killer.onUpdate = [&] { victim.Destroy(); };
    log.clear();
    app.Step(0.02);
    EXPECT_THAT(log, ElementsAre("killer.Update", "killer.FixedUpdate", "victim.OnDisable",
                                 "victim.OnDestroy"));
}

// Makes a child while its node is torn down, as a careless effect might.
class SpawnsWhenDestroyed : public Component {
  public:
    explicit SpawnsWhenDestroyed(CallLog& log) : log_(log) {}

  protected:
    void OnDestroy() override {
        GetNode().CreateChild("Late").AddComponent<LifecycleRecorder>(log_, "late");
    }

  private:
    CallLog& log_;
};

TEST(NodeTest, AChildMadeUnderADyingNodeNeverWakes) {
    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    Node& dying = app.ActiveScene().CreateNode("Dying");
    dying.AddComponent<SpawnsWhenDestroyed>(log);
    app.Step(0.01);
    dying.Destroy();
    app.Step(0.01, 2);
    // Woken, it would start routines and tweens that outlive the node freed
    // with it, and never hear OnDestroy.
    EXPECT_THAT(log, ::testing::IsEmpty());
}

TEST(NodeTest, DestroyingOneComponentKeepsTheNode) {
    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    Node& node = app.ActiveScene().CreateNode("A");
    auto& first = node.AddComponent<LifecycleRecorder>(log, "first");
    node.AddComponent<LifecycleRecorder>(log, "second");
    first.Destroy();
    EXPECT_EQ(node.GetComponent<LifecycleRecorder>()->IsDestroyed(), false);
    app.Step(0.01);
    EXPECT_EQ(node.Components().size(), 1u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first.OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first.Update"), 0);
}

TEST(NodeTest, WorldTransformComposesParentsAndRoundTrips) {
    Scene scene("Test");
    Node& parent = scene.CreateNode("Parent");
    parent.SetLocalPosition(10.0f, 0.0f);
    parent.SetLocalRotation(90.0f);
    parent.SetLocalScale(2.0f);
    Node& child = parent.CreateChild("Child");
    child.SetLocalPosition(1.0f, 0.0f);

    // Scaled by 2, then turned a quarter anticlockwise, then moved.
    EXPECT_NEAR(child.WorldPosition().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child.WorldPosition().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(child.WorldRotation(), 90.0f);
    EXPECT_EQ(child.WorldScale(), (Vec2{2.0f, 2.0f}));

    child.SetWorldPosition({4.0f, -6.0f});
    EXPECT_NEAR(child.WorldPosition().x, 4.0f, 1e-5f);
    EXPECT_NEAR(child.WorldPosition().y, -6.0f, 1e-5f);

    Node& other = scene.CreateNode("Other");
    ASSERT_TRUE(child.SetParent(other, true));
    EXPECT_NEAR(child.LocalPosition().x, 4.0f, 1e-5f);
    EXPECT_FALSE(other.SetParent(child));  // under its own descendant
}

}  // namespace
}  // namespace mg::engine
