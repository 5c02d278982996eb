/*
 * Renders whole scenes through the app and checks the result by reading pixels of a saved
 * screenshot, by counting cached texts and by the queries GameView offers on nodes. The tests make
 * their scene in Build and keep pointers to the parts they change or query afterwards. Where
 * drawing matters, a step of the app renders the change. Canvas points have y up, window and image
 * points y down.
 */
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ViewFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace mg::engine {
namespace {

constexpr Color kCream = Color::FromHex(0xFFF4E0);
constexpr Color kCocoa = Color::FromHex(0x4A2C1D);
constexpr Color kFloor = Color::FromHex(0xF6D9B0);
constexpr Color kMint = Color::FromHex(0x6BD49A);

class SceneRendererTest : public testing::ViewFixture {
  protected:
    // The colour of the saved frame at a canvas point (y up).
    SDL_Color PixelAt(SDL_Surface* frame, Vec2 canvas) {
        // The renderer counts y down from the top, so y is flipped first: (360, 960) becomes (360,
        // 320), then pixel (225, 200) at 0.625 pixels a unit.
        const SDL_FPoint px = view_->GetRenderer().CanvasToPixels(
            SDL_FPoint{canvas.x, Renderer::kCanvasHeight - canvas.y});
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_ABGR8888, 0));
        const auto* row =
            static_cast<const Uint8*>(rgba->pixels) + static_cast<int>(px.y) * rgba->pitch;
        const Uint8* p = row + static_cast<int>(px.x) * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
    // Allows a difference of less than 6 out of 255 on each colour channel and ignores alpha.
    static bool Near(SDL_Color a, Color b) {
        auto close = [](Uint8 v, float f) { return std::abs(v - f * 255.0f) < 6.0f; };
        return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
    }
};

TEST_F(SceneRendererTest, FrameShowsWorldUnderUiAndIsSavedBeforePresenting) {
    Slider* slider = nullptr;
    Build([&](Scene& scene) {
        scene.CreateNode("Camera").AddComponent<Camera>(8.0f).SetBackground(kFloor);
        Node& burger = scene.CreateNode("Burger");
        burger.AddComponent<Sprite>("twemoji/1f354", Vec2{4.0f, 4.0f});
        burger.SetLocalPosition(0.0f, 4.0f);

        Node& canvas = AddCanvas(scene);
        Node& panel = AddRect(canvas, "Panel", {360, 400}, {500, 300});
        panel.AddComponent<Image>(kCream, 34.0f);
        Node& label = AddRect(panel, "Label", {250, 220}, {460, 60});
        label.AddComponent<Text>("Need More Cash", 40.0f).SetColor(kCocoa);
        Node& bar = AddRect(panel, "Bar", {250, 80}, {400, 40});
        slider = &bar.AddComponent<Slider>();
        slider->SetColor(kMint);
    });
    slider->SetValue(0.5f);

    const auto path = std::filesystem::temp_directory_path() /
                      ("mg-scene-renderer-" + std::to_string(::getpid()) + ".png");
    // Stays at this text if the callback never runs, so the assert below also catches a request
    // that was dropped.
    std::string error = "not called";
    // The request is only noted here; the frame drawn by the next step is saved and reported,
    // while the captured locals still exist.
    view_->GetSceneRenderer().RequestScreenshot(
        path.string(), [&](bool saved, const std::string& why) { error = saved ? "" : why; });
    app_.Step(0.02);
    ASSERT_EQ(error, "");

    SurfacePtr frame(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->w, 450);
    // The burger sits 4 units above the camera: canvas (360, 960).
    EXPECT_FALSE(Near(PixelAt(frame.get(), {360, 960}), kFloor));
    // Panel body, then the slider's filled left half and empty right half.
    EXPECT_TRUE(Near(PixelAt(frame.get(), {160, 320}), kCream));
    // The bar covers canvas x 160 to 560, so a value of 0.5 fills it up to 360, between the two
    // sampled points.
    const SDL_Color filled = PixelAt(frame.get(), {250, 330});
    const SDL_Color empty = PixelAt(frame.get(), {470, 330});
    EXPECT_GT(filled.g, empty.g + 40);
    std::filesystem::remove(path);
}

TEST_F(SceneRendererTest, ALabelInAGrowingPanelIsRenderedOnce) {
    // A dialog popping in scales its panel; the label's text is stretched,
    // not rendered again at every size on the way.
    Node* panel = nullptr;
    Build([&](Scene& scene) {
        Node& canvas = AddCanvas(scene);
        panel = &AddRect(canvas, "Panel", {360, 640}, {500, 300});
        AddRect(*panel, "Label", {250, 150}, {460, 60}).AddComponent<Text>("Need More Cash");
    });
    for (int frame = 0; frame <= 10; ++frame) {
        const float scale = 0.5f + 0.05f * static_cast<float>(frame);
        panel->SetLocalScale(scale);
        app_.Step(0.02);
    }
    // Eleven frames ran at scales from 0.5 to 1; a cache that keyed on the scaled size would hold
    // several entries.
    EXPECT_EQ(view_->GetTexts().Size(), 1u);
}

TEST_F(SceneRendererTest, ScriptQueriesFindTextVisibilityAndScreenPoints) {
    Node* label = nullptr;
    Node* offCanvas = nullptr;
    Build([&](Scene& scene) {
        Node& canvas = AddCanvas(scene);
        label = &AddRect(canvas, "NetWorth", {360, 1200}, {300, 60});
        label->AddComponent<Text>("150");
        // Covers x -450 to -350, wholly left of the canvas.
        offCanvas = &AddRect(canvas, "Away", {-400, 600}, {100, 100});
        offCanvas->AddComponent<Text>("hidden");
    });
    EXPECT_EQ(GameView::TextOf(*label), "150");
    // A node without a Text gives nullopt, which is distinct from a text that is empty.
    EXPECT_EQ(GameView::TextOf(GetScene().Root()), std::nullopt);
    EXPECT_TRUE(GameView::IsVisible(*label));
    EXPECT_FALSE(GameView::IsVisible(*offCanvas));
    label->GetComponent<Text>()->SetAlpha(0.0f);
    EXPECT_FALSE(GameView::IsVisible(*label));

    // 450×800 window: the canvas is scaled by 0.625.
    const SDL_FPoint at = *view_->WindowPointOf(*label);
    // Canvas y 1200 is 80 units below the top: 360 × 0.625 = 225 and 80 × 0.625 = 50.
    EXPECT_FLOAT_EQ(at.x, 225.0f);
    EXPECT_FLOAT_EQ(at.y, 50.0f);
}

}  // namespace
}  // namespace mg::engine
