// The one drawing surface of the game: a window or an off-screen picture, with
// the portrait canvas of 720×1280 units letter-boxed into it.
//
// Everything above this class draws in canvas units (origin top-left, y down);
// the renderer maps them to output pixels with one uniform scale and centring
// offset, and fills the bars around the canvas. Pictures and text are
// rasterised at the output's pixel density (PixelsPerUnit), so they stay sharp
// at 450×800 and at full size alike. We keep the mapping ourselves instead of
// SDL's logical size, so mouse events are never rescaled behind our back and
// the same maths serves the window, the off-screen renderer and scripted taps.
#pragma once

#include "base/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/RoundedRectMesh.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace mg::engine {

struct WindowOptions {
    std::string title = "Marlowgate";
    int width = 450;
    int height = 800;
    bool resizable = true;
    bool vsync = true;
};

// How a texture is drawn: tint (multiplied, alpha included), rotation in
// degrees clockwise on screen about the pivot (canvas units from the
// destination's top-left), and mirroring.
struct TextureStyle {
    Color tint{};
    float angleDegrees = 0.0f;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    bool flipX = false;
    bool flipY = false;
};

class Renderer {
  public:
    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;

    // A window of the given size. Throws std::runtime_error naming SDL's
    // complaint when no window or renderer can be made.
    static std::unique_ptr<Renderer> CreateWindowed(const WindowOptions& options);
    // A software renderer drawing into a surface of the given pixel size: the
    // headless game and the tests. Throws std::runtime_error on failure.
    static std::unique_ptr<Renderer> CreateOffscreen(int pixelWidth = 720, int pixelHeight = 1280);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Native() const { return renderer_; }
    // Null for the off-screen renderer.
    SDL_Window* Window() const { return window_; }
    bool IsOffscreen() const { return window_ == nullptr; }

    // Output pixels per canvas unit.
    float PixelsPerUnit() const { return scale_; }
    SDL_Point OutputSize() const { return output_; }
    // The window's size in window coordinates (the output size off-screen):
    // what touch positions, given as fractions of the window, scale by.
    SDL_Point WindowSize() const;
    // Where the canvas sits in the output, in pixels.
    RectF CanvasInPixels() const;

    SDL_FPoint CanvasToPixels(SDL_FPoint canvas) const;
    SDL_FPoint PixelsToCanvas(SDL_FPoint pixels) const;
    RectF CanvasToPixels(const RectF& canvas) const;
    // Window coordinates are what SDL mouse events carry; they differ from
    // pixels on high-density displays.
    SDL_FPoint WindowToCanvas(SDL_FPoint window) const;
    SDL_FPoint CanvasToWindow(SDL_FPoint canvas) const;

    // Re-reads the output size (after a resize) and clears to the letterbox
    // colour with the canvas filled by background.
    void BeginFrame(Color background);
    // The bars around the canvas when the window's shape differs from it;
    // black until the game picks its own.
    void SetLetterboxColour(Color colour) { letterbox_ = colour; }
    void EndFrame();

    void DrawTexture(SDL_Texture* texture, const RectF& canvas, const TextureStyle& style = {});
    void FillRect(const RectF& canvas, Color colour);
    // Anti-aliased rounded rectangle; feather is in canvas units (0 gives the
    // crispest edge the output allows, larger values a soft glow or shadow).
    void FillRoundedRect(const RectF& canvas, float radius, Color top, Color bottom,
                         float feather = 0.0f);
    void FillRoundedRect(const RectF& canvas, float radius, Color colour, float feather = 0.0f) {
        FillRoundedRect(canvas, radius, colour, colour, feather);
    }

    // Clips drawing to a canvas rectangle (intersected with the enclosing
    // clip) until the matching PopClip.
    void PushClip(const RectF& canvas);
    void PopClip();

    // Writes what has been drawn so far as a PNG of the output size. Call it
    // after drawing a frame and before EndFrame (a window's back buffer is
    // undefined after presenting; the off-screen surface keeps its picture).
    // Returns false and fills error when the file cannot be written.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

  private:
    Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    void RefreshLayout();
    // Output pixels per window coordinate, read live so an event that arrives
    // between a resize and the next frame still maps correctly.
    float Density() const;
    void ApplyClip();

    SDL_Window* window_ = nullptr;
    SurfacePtr surface_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Point output_{0, 0};
    float scale_ = 1.0f;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    std::vector<SDL_Rect> clips_;
    Color letterbox_ = Color::FromHex(0x000000);
    // Reused by FillRoundedRect: its vertex and index buffers stay allocated.
    RoundedRectMesh roundedMesh_;
};

}  // namespace mg::engine
