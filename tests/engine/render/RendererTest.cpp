/*
 * Draws frames into an offscreen renderer, saves them as PNG and checks single pixels of the
 * loaded file, and also checks the mapping between the 720×1280 canvas and the output pixels. Each
 * picture is saved between BeginFrame and EndFrame, while the frame is still open. The file name
 * holds the process id, so that parallel test processes do not overwrite each other's picture.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace mg::engine {
namespace {

constexpr Color kCream = Color::FromHex(0xFFF4E0);

// ABGR8888 lies in memory as R, G, B, A on a little-endian machine, so the bytes are read in
// order. Rows are stepped by the pitch, which may exceed 4 bytes times the width; x and y must lie
// inside the surface.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0));
    const auto* pixels = static_cast<const Uint8*>(converted->pixels);
    const Uint8* p = pixels + y * converted->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

TEST(RendererTest, OffscreenFrameIsSavedAsPngOfTheOutputSize) {
    auto renderer = Renderer::CreateOffscreen(450, 800);
    renderer->BeginFrame(kCream);
    // A rounded panel in the canvas centre: its middle is filled, the canvas
    // corner keeps the background.
    renderer->FillRoundedRect(RectF{160, 440, 400, 400}, 60.0f, Color::FromHex(0xFF0000));
    const auto path = std::filesystem::temp_directory_path() /
                      ("mg-renderer-test-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(renderer->SavePng(path.string(), &error)) << error;
    renderer->EndFrame();

    SurfacePtr png(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 450);
    EXPECT_EQ(png->h, 800);
    const SDL_Color centre = PixelAt(png.get(), 225, 400);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    // At 0.625 pixels a unit the box starts at (100, 275) with a radius of 37.5, so this pixel is
    // outside the arc and shows cream.
    const SDL_Color roundedCorner = PixelAt(png.get(), 101, 276);  // just inside the box corner
    EXPECT_GT(roundedCorner.g, 200);
    std::filesystem::remove(path);
}

TEST(RendererTest, CanvasIsLetterboxedIntoAWideOutput) {
    auto renderer = Renderer::CreateOffscreen(1000, 800);
    // Height is the tighter side: 800 / 1280 = 0.625, the canvas is 720 × 0.625 = 450 wide, and
    // the 550 left over make two bars of 275.
    EXPECT_FLOAT_EQ(renderer->PixelsPerUnit(), 800.0f / 1280.0f);
    const RectF box = renderer->CanvasInPixels();
    EXPECT_FLOAT_EQ(box.x, 275.0f);
    EXPECT_FLOAT_EQ(box.w, 450.0f);
    const SDL_FPoint centre = renderer->CanvasToPixels(SDL_FPoint{360, 640});
    EXPECT_FLOAT_EQ(centre.x, 500.0f);
    EXPECT_FLOAT_EQ(centre.y, 400.0f);
    const SDL_FPoint back = renderer->PixelsToCanvas(centre);
    EXPECT_FLOAT_EQ(back.x, 360.0f);
    EXPECT_FLOAT_EQ(back.y, 640.0f);
}

TEST(RendererTest, TheBarsBesideTheCanvasTakeTheLetterboxColour) {
    auto renderer = Renderer::CreateOffscreen(1000, 800);
    renderer->SetLetterboxColour(Color::FromHex(0x0000FF));
    // No shape is drawn, so both colours checked below must come from the frame itself.
    renderer->BeginFrame(kCream);
    const auto path = std::filesystem::temp_directory_path() /
                      ("mg-renderer-letterbox-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(renderer->SavePng(path.string(), &error)) << error;
    renderer->EndFrame();

    SurfacePtr png(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    const SDL_Color bar = PixelAt(png.get(), 100, 400);  // left of the canvas, which starts at 275
    EXPECT_EQ(bar.b, 255);
    EXPECT_EQ(bar.r, 0);
    const SDL_Color canvas = PixelAt(png.get(), 500, 400);
    EXPECT_EQ(canvas.r, 0xFF);
    EXPECT_EQ(canvas.g, 0xF4);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace mg::engine
