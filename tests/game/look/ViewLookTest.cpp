// The engine draws its own parts of the picture black; the game's view shows
// its letterbox and the canvas behind a camera-less scene in the palette's
// colours.
#include "engine/app/App.h"
#include "engine/render/GameView.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/look/Palette.h"
#include "game/look/ViewLook.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace mg {
namespace {

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    engine::SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0));
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

bool Near(SDL_Color pixel, Color colour) {
    const auto close = [](Uint8 v, float f) { return std::abs(v - f * 255.0f) < 3.0f; };
    return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

TEST(ViewLookTest, TheGamesViewShowsItsLetterboxAndFloorColours) {
    engine::App app;
    engine::GameViewOptions options;
    options.offscreen = true;
    // Wider than the canvas: bars left and right of it.
    options.offscreenWidth = 1000;
    options.offscreenHeight = 800;
    options.assets = engine::AssetFolder(MARLOWGATE_ASSET_DIR);
    options.audio.openDevice = false;
    engine::GameView view(app, options);
    DressGameView(view);
    app.Scenes().Register("Empty", [](engine::SceneBuilder&) {});
    ASSERT_TRUE(app.Scenes().LoadSceneNow("Empty"));

    const auto path = std::filesystem::temp_directory_path() / "mg-view-look.png";
    bool saved = false;
    view.GetSceneRenderer().RequestScreenshot(
        path.string(), [&saved](bool ok, const std::string&) { saved = ok; });
    app.Step(0.02);
    ASSERT_TRUE(saved);
    engine::SurfacePtr frame(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(PixelAt(frame.get(), 100, 400), palette::kLetterbox));
    EXPECT_TRUE(Near(PixelAt(frame.get(), 500, 400), palette::kFloorWarm));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace mg
