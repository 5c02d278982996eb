// Trigger contacts between moving bodies and trigger boxes, and the damped
// body behind the camera's fling.
#include "engine/app/App.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/LifecycleRecorder.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mg::engine {
namespace {

using test::CallLog;
using test::LifecycleRecorder;
using ::testing::ElementsAre;

class TriggerTest : public ::testing::Test {
  protected:
    TriggerTest() {
        station.SetLocalPosition(0.0f, -2.0f);
        station.AddComponent<BoxCollider>(Vec2{2.0f, 1.0f}, Vec2{}, true);
        worker.AddComponent<BoxCollider>(Vec2{0.5f, 0.5f});
        worker.AddComponent<Body>().SetKinematic(true);
        worker.AddComponent<LifecycleRecorder>(log, "worker");
        station.AddComponent<LifecycleRecorder>(log, "station");
    }

    // Contacts only, in fixed steps of 0.02 s; the worker at height y.
    std::vector<std::string> StepAt(float y) {
        worker.SetLocalPosition(0.0f, y);
        log.clear();
        app.Step(0.02);
        std::vector<std::string> contacts;
        for (const auto& entry : log) {
            if (entry.find("Enter") != std::string::npos ||
                entry.find("Stay") != std::string::npos) {
                contacts.push_back(entry);
            }
        }
        return contacts;
    }

    CallLog log;  // outlives the app, whose teardown still logs
    App app{test::kInjectedEventsOnly};
    Node& station = app.ActiveScene().CreateNode("Station");
    Node& worker = app.ActiveScene().CreateNode("Worker");
};

// Both sides hear of a contact, in the order their colliders were enabled.
TEST_F(TriggerTest, EnterOnceStayEveryStepNothingAfterLeaving) {
    EXPECT_TRUE(StepAt(0.0f).empty());
    EXPECT_THAT(StepAt(-1.4f), ElementsAre("station.Enter:Worker", "worker.Enter:Station",
                                           "station.Stay:Worker", "worker.Stay:Station"));
    EXPECT_THAT(StepAt(-2.0f), ElementsAre("station.Stay:Worker", "worker.Stay:Station"));
    EXPECT_THAT(StepAt(-2.6f), ElementsAre("station.Stay:Worker", "worker.Stay:Station"));
    EXPECT_TRUE(StepAt(-3.0f).empty());
    EXPECT_TRUE(StepAt(-5.0f).empty());
    // Coming back is a new contact.
    EXPECT_THAT(StepAt(-2.0f), ElementsAre("station.Enter:Worker", "worker.Enter:Station",
                                           "station.Stay:Worker", "worker.Stay:Station"));
}

TEST_F(TriggerTest, StepsWithinOneFrameEachReportAStay) {
    worker.SetLocalPosition(0.0f, -2.0f);
    app.Step(0.06);  // three fixed steps
    EXPECT_EQ(std::count(log.begin(), log.end(), "worker.Stay:Station"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "worker.Enter:Station"), 1);
}

TEST_F(TriggerTest, ACallbackMayDestroyTheOtherSide) {
    // The station hears first and removes the worker: the worker hears
    // nothing more, not even the enter of the same step.
    station.GetComponent<LifecycleRecorder>()->onTriggerEnter = [](BoxCollider& other) {
        other.GetNode().Destroy();
    };
    EXPECT_THAT(StepAt(-2.0f), ElementsAre("station.Enter:Worker"));
    EXPECT_EQ(app.ActiveScene().Find("Worker"), nullptr);
    EXPECT_EQ(app.Physics().ColliderCount(), 1u);
    log.clear();
    app.Step(0.02);
    EXPECT_THAT(log, ElementsAre("station.Update", "station.FixedUpdate"));
}

TEST_F(TriggerTest, NoContactWithoutAMovingBodyOrWhenDisabled) {
    worker.GetComponent<Body>()->SetEnabled(false);
    EXPECT_TRUE(StepAt(-2.0f).empty());
    worker.GetComponent<Body>()->SetEnabled(true);
    station.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(StepAt(-2.0f).empty());
    station.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(StepAt(-2.0f).size(), 4u);
    EXPECT_EQ(app.Physics().OverlapPoint({0.9f, -2.4f}).size(), 1u);
}

TEST_F(TriggerTest, ATriggerUnderItsOwnBodyIsNoContact) {
    // A worker's tap box on a child of the worker: the worker does not touch
    // itself, and still meets the station.
    Node& tapBox = worker.CreateChild("Tap");
    tapBox.AddComponent<BoxCollider>(Vec2{1.0f, 1.0f}, Vec2{}, true);
    EXPECT_TRUE(StepAt(0.0f).empty());
    EXPECT_THAT(StepAt(-2.0f),
                ::testing::IsSupersetOf({"worker.Enter:Station", "station.Enter:Tap"}));
    EXPECT_THAT(StepAt(-2.0f), ::testing::Not(::testing::Contains("worker.Stay:Tap")));
}

TEST(BodyTest, APushGlidesAndSlowsToRest) {
    App app{test::kInjectedEventsOnly};
    Node& camera = app.ActiveScene().CreateNode("Camera");
    auto& body = camera.AddComponent<Body>();
    body.SetLinearDamping(3.0f);
    body.AddAcceleration({0.0f, 1000.0f});  // for one step only
    app.Step(0.02);
    // v = a dt / (1 + dt c) after the first step.
    EXPECT_NEAR(body.Velocity().y, 20.0f / 1.06f, 1e-3f);
    float lastY = camera.LocalPosition().y;
    float lastSpeed = body.Velocity().y;
    for (int i = 0; i < 150; ++i) {
        app.Step(0.02);
        ASSERT_GT(camera.LocalPosition().y, lastY);
        ASSERT_LT(body.Velocity().y, lastSpeed);
        lastY = camera.LocalPosition().y;
        lastSpeed = body.Velocity().y;
    }
    EXPECT_LT(body.Velocity().y, 0.01f);
    // The glide's length: the sum of v dt, a geometric series.
    EXPECT_NEAR(camera.LocalPosition().y, 20.0f / 1.06f * 0.02f / (1.0f - 1.0f / 1.06f), 0.05f);
}

}  // namespace
}  // namespace mg::engine
