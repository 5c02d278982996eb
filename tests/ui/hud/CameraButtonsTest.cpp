// The camera's up and down buttons over a ten-station column: each hides
// exactly at its bound, and a real tap glides the camera away from it.
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/ViewFixture.h"
#include "simulation/camera/MainCamera.h"
#include "ui/hud/CameraButtons.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Builds a live scene with a camera over ten empty stations, then works it through taps on its
// buttons or by moving its node. The economy and settings are filled before the scene is built,
// because MainCamera is constructed over them. The test runs frames after each tap or move, then
// reads which buttons are active and where the camera stands.
class CameraButtonsTest : public engine::testing::ViewFixture {
  protected:
    CameraButtonsTest() {
        auto world = WorldData::CreateEmptyWorldData();
        world->WorldName = "Ten";
        for (int i = 0; i < 10; ++i) {
            world->workstationList.push_back(std::make_shared<WorkstationData>());
        }
        economy.AllWorlds = {world};
        economy.SelectedWorldName.Set("Ten");
        settings.canTapInGame.Set(true);
        Build([this](engine::Scene& scene) {
            cameraNode = &scene.CreateNode("MainCamera");
            auto& camera = cameraNode->AddComponent<engine::Camera>(8.0f);
            auto& body = cameraNode->AddComponent<engine::Body>();
            mainCamera = &cameraNode->AddComponent<MainCamera>(economy, settings, camera, body);
            engine::Node& canvas = AddCanvas(scene);
            canvas.SetName("MainCanvas");
            BuildCameraButtons(canvas, *mainCamera);
        });
        Frames(1);
    }
    // Each frame is 0.02 s, so the 30 frames after a tap give the glide 0.6 s to move the camera.
    void Frames(int count) { app_.Step(0.02, count); }
    bool Shown(const char* button) {
        return GetScene().Find(std::string("MainCanvas/") + button)->IsActiveInHierarchy();
    }
    // Taps the centre of the button's laid-out rectangle, so the press goes through input and not
    // a direct call. The button has to exist and be laid out by then.
    void Tap(const char* button) {
        const auto placement =
            engine::UiLayout::Locate(*GetScene().Find(std::string("MainCanvas/") + button));
        const engine::RectF bounds = placement->Bounds();
        TapAt({bounds.CentreX(), bounds.CentreY()});
    }

    Economy economy;
    GameSettings settings;
    engine::Node* cameraNode = nullptr;
    MainCamera* mainCamera = nullptr;
};

TEST_F(CameraButtonsTest, EachButtonHidesAtItsBoundAndATapGlidesAwayFromIt) {
    // At the top of the column.
    EXPECT_FALSE(Shown("UpButton"));
    EXPECT_TRUE(Shown("DownButton"));

    Tap("DownButton");
    Frames(30);
    EXPECT_LT(mainCamera->Height(), -1.0f);
    EXPECT_TRUE(Shown("UpButton"));
    EXPECT_TRUE(Shown("DownButton"));

    // Puts the camera exactly on its lower bound without waiting for a glide; the next frame lets
    // the buttons take up the new height.
    cameraNode->SetLocalPosition(0.0f, mainCamera->BoundsY().lowest);
    Frames(1);
    EXPECT_TRUE(Shown("UpButton"));
    EXPECT_FALSE(Shown("DownButton"));

    Tap("UpButton");
    Frames(30);
    EXPECT_GT(mainCamera->Height(), mainCamera->BoundsY().lowest + 1.0f);
    EXPECT_TRUE(Shown("DownButton"));
}

}  // namespace
}  // namespace mg
