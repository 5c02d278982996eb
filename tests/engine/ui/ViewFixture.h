// A running app with an off-screen game view and one scene built by the test:
// taps are mouse events injected into the app, so they take the same path as
// a player's clicks and a script's taps.
#pragma once

#include "engine/app/App.h"
#include "engine/input/SyntheticEvents.h"
#include "engine/render/GameView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

#include <functional>

namespace mg::engine::testing {

class ViewFixture : public ::testing::Test {
  protected:
    ViewFixture() {
        GameViewOptions options;
        options.offscreen = true;
        options.offscreenWidth = 450;
        options.offscreenHeight = 800;
        options.assets = AssetFolder(MARLOWGATE_ASSET_DIR);
        options.audio.openDevice = false;
        view_ = std::make_unique<GameView>(app_, options);
    }
    ~ViewFixture() override { view_.reset(); }

    // Builds the scene, makes it live and runs one frame so every component
    // has started.
    void Build(std::function<void(Scene&)> build) {
        app_.Scenes().Register("Test",
                               [build](SceneBuilder& builder) { build(builder.GetScene()); });
        ASSERT_TRUE(app_.Scenes().LoadSceneNow("Test"));
        app_.Step(0.02);
    }
    Scene& GetScene() { return app_.ActiveScene(); }

    // A canvas node filling the screen.
    static Node& AddCanvas(Scene& scene, int sortOrder = 0) {
        Node& node = scene.CreateNode("Canvas");
        node.AddComponent<Canvas>(sortOrder);
        return node;
    }
    // A UI node of the given size centred at a canvas point (y up).
    static Node& AddRect(Node& parent, const char* name, Vec2 centre, Vec2 size) {
        Node& node = parent.CreateChild(name);
        node.AddComponent<UiRect>(size, Vec2{0.0f, 0.0f});
        node.SetLocalPosition(centre);
        return node;
    }

    // The window point (pixels, y down) of a canvas point (y up).
    Vec2 WindowPoint(Vec2 canvas) const {
        const SDL_FPoint window = view_->GetRenderer().CanvasToWindow(
            SDL_FPoint{canvas.x, Renderer::kCanvasHeight - canvas.y});
        return Vec2{window.x, window.y};
    }
    // `atMs` stamps the event as SDL would; without it the event happens
    // now, by the real clock.
    void Inject(EventType type, Vec2 canvas, std::uint64_t atMs = 0) {
        const Vec2 window = WindowPoint(canvas);
        Event event = type == EventType::MouseMotion ? MouseMotionEvent(window, true)
                                                     : MouseButtonEvent(type, window);
        event.timestampMs = atMs;
        app_.InjectEvent(event);
    }
    void TapAt(Vec2 canvas) {
        Inject(EventType::MouseDown, canvas);
        Inject(EventType::MouseUp, canvas);
        app_.Step(0.02);
    }

    App app_;
    std::unique_ptr<GameView> view_;
};

}  // namespace mg::engine::testing
