// HudFixture: a live scene with a main canvas over a hand-made economy, run
// frame by frame at 60 frames per second, for the HUD's pieces.
#pragma once

#include "data/records/Economy.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace mg::testing {

class HudFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    HudFixture() {
        auto world = WorldData::CreateEmptyWorldData();
        world->WorldName = "New York";
        economy.AllWorlds = {world};
        economy.SelectedWorldName.Set("New York");
        economy.netWorth.Set("100");
        economy.superCash.Set("0");
    }

    // Builds a scene with a "MainCanvas" and whatever `build` adds to it, and
    // runs one frame so everything has started.
    void Build(const std::function<void(engine::Node& canvas)>& build) {
        app.Scenes().Register("Hud", [build](engine::SceneBuilder& builder) {
            engine::Node& canvas = builder.GetScene().CreateNode("MainCanvas");
            canvas.AddComponent<engine::Canvas>();
            build(canvas);
        });
        ASSERT_TRUE(app.Scenes().LoadSceneNow("Hud"));
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.Step(kFrame);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    engine::Node* Find(std::string_view path) { return app.ActiveScene().Find(path); }

    Economy economy;
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
};

}  // namespace mg::testing
