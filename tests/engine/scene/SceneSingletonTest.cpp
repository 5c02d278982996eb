// The one-instance rule through its registry: the first copy of a type wins
// and survives scene loads, a later scene's copy removes itself, each type
// has its own slot, and one call forgets every claim.
#include "engine/app/App.h"
#include "engine/scene/LifecycleRecorder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSingleton.h"

#include <gtest/gtest.h>

namespace mg::engine {
namespace {

template <int Kind>
class Keeper final : public Component {
  protected:
    void Awake() override { SceneSingletons::Claim(*this); }
    void OnDestroy() override { SceneSingletons::Release(*this); }
};
using Controller = Keeper<0>;
using Listener = Keeper<1>;

class SceneSingletonTest : public ::testing::Test {
  protected:
    SceneSingletonTest() {
        SceneSingletons::ResetAll();
        app.Scenes().Register("Main", [](SceneBuilder& b) {
            b.Root().CreateChild("Controller").AddComponent<Controller>();
            b.Root().CreateChild("Listener").AddComponent<Listener>();
        });
    }
    App app{test::kInjectedEventsOnly};
};

TEST_F(SceneSingletonTest, TheFirstCopyKeepsItsSlotAcrossLoadsAndLaterCopiesGo) {
    ASSERT_TRUE(app.Scenes().LoadSceneNow("Main"));
    Controller* first = SceneSingletons::Find<Controller>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(SceneSingletons::Find<Listener>(), nullptr);  // a slot of its own
    EXPECT_TRUE(first->GetNode().SurvivesSceneChanges());

    ASSERT_TRUE(app.Scenes().LoadScene("Main"));
    app.Step(0.02);
    app.Step(0.02);
    EXPECT_EQ(SceneSingletons::Find<Controller>(), first);
    int controllers = 0;
    for (const auto& node : app.ActiveScene().Root().Children()) {
        controllers += node->Name() == "Controller" ? 1 : 0;
    }
    EXPECT_EQ(controllers, 1);

    first->GetNode().Destroy();
    app.Step(0.02);
    EXPECT_EQ(SceneSingletons::Find<Controller>(), nullptr);
    EXPECT_NE(SceneSingletons::Find<Listener>(), nullptr);
}

TEST_F(SceneSingletonTest, ResetAllForgetsEveryClaimAtOnce) {
    ASSERT_TRUE(app.Scenes().LoadSceneNow("Main"));
    Controller* forgotten = SceneSingletons::Find<Controller>();
    SceneSingletons::ResetAll();
    EXPECT_EQ(SceneSingletons::Find<Controller>(), nullptr);
    EXPECT_EQ(SceneSingletons::Find<Listener>(), nullptr);

    ASSERT_TRUE(app.Scenes().LoadSceneNow("Main"));
    Controller* next = SceneSingletons::Find<Controller>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, forgotten);
    // The forgotten holder's release touches nobody else's claim.
    forgotten->GetNode().Destroy();
    app.Step(0.02);
    EXPECT_EQ(SceneSingletons::Find<Controller>(), next);
}

}  // namespace
}  // namespace mg::engine
