// The kitchen camera driven the way a player drives it: mouse, finger and
// wheel events into a running app with an off-screen view, one 0.02 s frame
// (one physics step) at a time.
//
// Canvas positions here are multiples of 8, whole pixels of the 450×800 view,
// so no rounding blurs the distances. The camera shows 80 canvas units per
// world unit.
#include "CaseName.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "economy/KitchenLayout.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticEvents.h"
#include "engine/input/TapArea.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewFixture.h"
#include "simulation/camera/MainCamera.h"
#include "simulation/visuals/WorkstationColumn.h"
#include "support/RecordBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace mg {
namespace {

using engine::Vec2;

constexpr float kUnitsToCanvas = 80.0f;
constexpr float kX = 360.0f;

std::shared_ptr<WorldData> MakeWorld(const std::string& name, std::size_t stations) {
    return test::BuildWorld(name, test::BlankStations(stations));
}

class MainCameraTest : public engine::testing::ViewFixture {
  protected:
    MainCameraTest() {
        economy.AllWorlds = {MakeWorld("Long", 20), MakeWorld("Three", 3), MakeWorld("Ten", 10),
                             MakeWorld("One", 1)};
        economy.SelectedWorldName.Set("Long");
        settings.canTapInGame.Set(true);
    }

    void BuildCamera(const std::function<void(engine::Scene&)>& extra = {}) {
        Build([&](engine::Scene& scene) {
            cameraNode = &scene.CreateNode("MainCamera");
            camera = &cameraNode->AddComponent<engine::Camera>(8.0f);
            body = &cameraNode->AddComponent<engine::Body>();
            mainCamera = &cameraNode->AddComponent<MainCamera>(economy, settings, *camera, *body);
            if (extra) {
                extra(scene);
            }
        });
    }

    void Frame(int frames = 1) { app_.Step(0.02, frames); }
    float Height() const { return mainCamera->Height(); }
    void PlaceCamera(float height) {
        cameraNode->SetLocalPosition(0.0f, height);
        Frame();
    }

    void Press(float y) {
        Inject(engine::EventType::MouseDown, {kX, y});
        Frame();
    }
    void MoveTo(float y) {
        Inject(engine::EventType::MouseMotion, {kX, y});
        Frame();
    }
    void Release(float y) {
        Inject(engine::EventType::MouseUp, {kX, y});
        Frame();
    }
    // Moves by `step` a frame, `steps` times, and lets go with the finger
    // still moving.
    void Flick(float from, float step, int steps) {
        Press(from);
        for (int i = 1; i < steps; ++i) {
            MoveTo(from + step * static_cast<float>(i));
        }
        Inject(engine::EventType::MouseMotion, {kX, from + step * static_cast<float>(steps)});
        Release(from + step * static_cast<float>(steps));
    }
    // Frames until the glide has stopped; fails if it never does.
    int FramesToRest() {
        for (int frame = 1; frame <= 500; ++frame) {
            Frame();
            if (body->Velocity().y == 0.0f) {
                return frame;
            }
        }
        ADD_FAILURE() << "the camera never came to rest";
        return -1;
    }

    void InjectFinger(engine::EventType type, std::int64_t finger, float y) {
        app_.InjectEvent(
            engine::FingerEvent(type, finger, Vec2{kX / 720.0f, (1280.0f - y) / 1280.0f}));
    }
    void Wheel(float notches) { app_.InjectEvent(engine::WheelEvent(notches, Vec2{225, 400})); }

    Economy economy;
    GameSettings settings;
    engine::Node* cameraNode = nullptr;
    engine::Camera* camera = nullptr;
    engine::Body* body = nullptr;
    MainCamera* mainCamera = nullptr;
};

TEST_F(MainCameraTest, TheWorldUnderTheFingerFollowsItAndStaysWhereTheDragLeftIt) {
    BuildCamera();
    Press(240.0f);
    const Vec2 grabbed = camera->ToWorld({kX, 240.0f});
    for (float y = 280.0f; y <= 640.0f; y += 40.0f) {
        MoveTo(y);
        EXPECT_NEAR(camera->ToWorld({kX, y}).y, grabbed.y, 1e-4f) << "finger at " << y;
    }
    // Dragging the finger up 400 canvas units took the camera 5 units down.
    EXPECT_NEAR(Height(), -5.0f, 1e-4f);
    // Back down a little, then a rest before lifting: no glide.
    MoveTo(560.0f);
    Frame(10);
    Release(560.0f);
    Frame(60);
    EXPECT_NEAR(Height(), -4.0f, 1e-4f);
    EXPECT_EQ(body->Velocity().y, 0.0f);
}

TEST_F(MainCameraTest, ATapIsLeftToTheTapAreaAndOnlyADragMovesTheCamera) {
    int taps = 0;
    BuildCamera([&taps](engine::Scene& scene) {
        engine::Node& station = scene.CreateNode("Station");
        station.SetLocalPosition(0.0f, -10.0f);
        station.AddComponent<engine::BoxCollider>(Vec2{6.0f, 4.0f});
        station.AddComponent<engine::TapArea>().OnTap = [&taps] { ++taps; };
    });
    PlaceCamera(-10.0f);

    // A wobble inside the drag threshold is a tap and leaves the camera be.
    Press(640.0f);
    MoveTo(648.0f);
    Release(648.0f);
    EXPECT_EQ(taps, 1);
    EXPECT_FLOAT_EQ(Height(), -10.0f);

    Press(640.0f);
    MoveTo(640.0f + engine::Input::kDragThreshold + 2.0f);
    Frame(10);
    Release(640.0f + engine::Input::kDragThreshold + 2.0f);
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(Height(), -10.0f - (engine::Input::kDragThreshold + 2.0f) / kUnitsToCanvas, 1e-4f);
}

TEST_F(MainCameraTest, AFlickGlidesOnWithTheFingersSpeedSlowsAndStops) {
    BuildCamera();
    // 48 canvas units a frame: 2400 per second, 30 world units per second.
    Flick(240.0f, 48.0f, 8);
    const float released = Height();
    // The release set 30 units/s; the release frame's physics step damped it.
    const float speedAtRelease = std::abs(body->Velocity().y);
    EXPECT_NEAR(speedAtRelease, 30.0f / (1.0f + 0.02f * MainCamera::kLinearDrag), 0.5f);

    float lastHeight = Height();
    float lastSpeed = std::abs(body->Velocity().y);
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_LT(Height(), lastHeight) << "frame " << i;
        EXPECT_LT(std::abs(body->Velocity().y), lastSpeed) << "frame " << i;
        lastHeight = Height();
        lastSpeed = std::abs(body->Velocity().y);
    }
    const int rest = FramesToRest();
    EXPECT_LT(rest, 250);  // within five seconds
    const float stopped = Height();
    Frame(30);
    EXPECT_EQ(Height(), stopped);
    // A glide with linear drag k travels its speed / k.
    EXPECT_NEAR(released - stopped, speedAtRelease / MainCamera::kLinearDrag, 0.05f);

    // Lifting at 80 canvas units per second, under the fling speed, stops dead.
    PlaceCamera(-20.0f);
    Press(240.0f);
    MoveTo(272.0f);
    for (float y = 280.0f; y <= 312.0f; y += 8.0f) {
        MoveTo(y);
        Frame(4);
    }
    Release(312.0f);
    EXPECT_EQ(body->Velocity().y, 0.0f);
}

TEST_F(MainCameraTest, AFingerOnAGlidingCameraStopsIt) {
    BuildCamera();
    Flick(240.0f, 48.0f, 8);
    Frame(5);
    ASSERT_NE(body->Velocity().y, 0.0f);
    Press(640.0f);
    const float caught = Height();
    Frame(20);
    EXPECT_EQ(Height(), caught);
    Release(640.0f);
}

struct BoundsCase {
    const char* world;
    float lowest;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.world << " stations, lowest height " << c.lowest;
}

class MainCameraBoundsTest : public MainCameraTest,
                             public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(MainCameraBoundsTest, FlingsAndDragsStopExactlyAtBothEnds) {
    const BoundsCase& bounds = GetParam();
    economy.SelectedWorldName.Set(bounds.world);
    BuildCamera();
    EXPECT_FLOAT_EQ(mainCamera->BoundsY().highest, 0.0f);
    EXPECT_FLOAT_EQ(mainCamera->BoundsY().lowest, bounds.lowest);
    EXPECT_TRUE(mainCamera->AtTopBound());

    // Pulling down at the top goes nowhere.
    Press(640.0f);
    MoveTo(400.0f);
    Release(400.0f);
    EXPECT_EQ(Height(), 0.0f);

    // Hard flicks down: no frame shows the camera past the bottom.
    for (int flick = 0; flick < 3; ++flick) {
        Flick(160.0f, 120.0f, 8);
        for (int i = 0; i < 60; ++i) {
            Frame();
            ASSERT_GE(Height(), bounds.lowest) << "flick " << flick;
        }
    }
    EXPECT_EQ(Height(), bounds.lowest);
    EXPECT_EQ(body->Velocity().y, 0.0f);
    EXPECT_TRUE(mainCamera->AtBottomBound());
    // The view's lower edge is the column's: the last station shows whole.
    const std::size_t count = economy.SelectedWorld()->workstationList.size();
    if (bounds.lowest < 0.0f) {
        EXPECT_FLOAT_EQ(Height() - camera->HalfHeight(), kitchen::ColumnBottom(count));
    }

    mainCamera->MoveDown();
    Frame(60);
    EXPECT_EQ(Height(), bounds.lowest);
    // And up again past the top.
    for (int push = 0; push < 3; ++push) {
        for (int presses = 0; presses < 4; ++presses) {
            mainCamera->MoveUp();
        }
        for (int i = 0; i < 40; ++i) {
            Frame();
            ASSERT_LE(Height(), 0.0f) << "push " << push;
        }
    }
    EXPECT_EQ(Height(), 0.0f);
    EXPECT_TRUE(mainCamera->AtTopBound());
}

INSTANTIATE_TEST_SUITE_P(Worlds, MainCameraBoundsTest,
                         ::testing::Values(BoundsCase{"Three", -8.5f}, BoundsCase{"Ten", -43.5f},
                                           BoundsCase{"One", 0.0f}),
                         mg::test::NameByField<&BoundsCase::world>{});

TEST_F(MainCameraTest, BoundsFollowTheSelectedWorld) {
    BuildCamera();
    EXPECT_FLOAT_EQ(mainCamera->BoundsY().lowest, -93.5f);
    PlaceCamera(-60.0f);
    economy.SelectedWorldName.Set("Three");
    EXPECT_FLOAT_EQ(mainCamera->BoundsY().lowest, -8.5f);
    EXPECT_EQ(Height(), -8.5f);
    // A name that names no world keeps the column, and so the bounds.
    economy.SelectedWorldName.Set("Atlantis");
    EXPECT_FLOAT_EQ(mainCamera->BoundsY().lowest, -8.5f);
}

TEST_F(MainCameraTest, NothingMovesTheCameraWhileTapsInTheGameAreOff) {
    BuildCamera();
    PlaceCamera(-20.0f);
    settings.canTapInGame.Set(false);
    Flick(240.0f, 48.0f, 8);
    Wheel(-3.0f);
    mainCamera->MoveDown();
    Frame(60);
    EXPECT_EQ(Height(), -20.0f);

    // A dialog opening mid-glide stops the glide where it is.
    settings.canTapInGame.Set(true);
    Flick(240.0f, 48.0f, 8);
    Frame(3);
    settings.canTapInGame.Set(false);
    const float frozen = Height();
    Frame(60);
    EXPECT_EQ(Height(), frozen);

    // A press held through the dialog's closing is not the camera's.
    Press(240.0f);
    settings.canTapInGame.Set(true);
    MoveTo(400.0f);
    MoveTo(560.0f);
    Release(560.0f);
    Frame(60);
    EXPECT_EQ(Height(), frozen);

    // Nor is a drag the dialog interrupts, nor its release.
    Press(240.0f);
    MoveTo(400.0f);
    const float interrupted = Height();
    EXPECT_LT(interrupted, frozen);
    settings.canTapInGame.Set(false);
    MoveTo(560.0f);
    settings.canTapInGame.Set(true);
    MoveTo(720.0f);
    Release(760.0f);
    Frame(60);
    EXPECT_EQ(Height(), interrupted);
}

TEST_F(MainCameraTest, APressThatStartsOverUiIsNotTheCameras) {
    BuildCamera([this](engine::Scene& scene) {
        engine::Node& bar = AddRect(AddCanvas(scene), "BottomBar", {360, 80}, {720, 160});
        bar.AddComponent<engine::Image>(Color{}).SetBlocksTaps(true);
    });
    PlaceCamera(-20.0f);
    Flick(80.0f, 48.0f, 8);
    Frame(60);
    EXPECT_EQ(Height(), -20.0f);
    // The same flick from the kitchen moves it.
    Flick(240.0f, 48.0f, 8);
    EXPECT_LT(Height(), -20.0f);
}

TEST_F(MainCameraTest, OneFingerDragsAndASecondOneStopsTheCamera) {
    BuildCamera();
    PlaceCamera(-20.0f);
    InjectFinger(engine::EventType::FingerDown, 1, 240.0f);
    Frame();
    InjectFinger(engine::EventType::FingerMotion, 1, 400.0f);
    Frame();
    EXPECT_NEAR(Height(), -22.0f, 0.01f);

    InjectFinger(engine::EventType::FingerDown, 2, 800.0f);
    Frame();
    for (float y = 440.0f; y <= 800.0f; y += 40.0f) {
        InjectFinger(engine::EventType::FingerMotion, 1, y);
        InjectFinger(engine::EventType::FingerMotion, 2, y + 400.0f);
        Frame();
    }
    InjectFinger(engine::EventType::FingerUp, 2, 1200.0f);
    InjectFinger(engine::EventType::FingerUp, 1, 800.0f);
    Frame(60);
    EXPECT_NEAR(Height(), -22.0f, 0.01f);
}

TEST_F(MainCameraTest, TheWheelOverAPanelThatTakesTapsIsNotTheCameras) {
    // The loading screen over a new kitchen, say.
    BuildCamera([this](engine::Scene& scene) {
        engine::Node& cover = AddRect(AddCanvas(scene), "Cover", {360, 640}, {720, 1280});
        cover.AddComponent<engine::Image>(Color{}).SetBlocksTaps(true);
    });
    PlaceCamera(-20.0f);
    Wheel(-2.0f);
    Frame(60);
    EXPECT_EQ(Height(), -20.0f);
}

TEST_F(MainCameraTest, TheWheelGlidesHalfAStationANotch) {
    BuildCamera();
    Wheel(1.0f);  // away from the player: up, but this is the top
    Frame(60);
    EXPECT_EQ(Height(), 0.0f);

    Wheel(-1.0f);
    FramesToRest();
    EXPECT_NEAR(Height(), -MainCamera::kWheelStep, 0.05f);
    Wheel(-2.0f);
    FramesToRest();
    EXPECT_NEAR(Height(), -3.0f * MainCamera::kWheelStep, 0.05f);
}

}  // namespace
}  // namespace mg
