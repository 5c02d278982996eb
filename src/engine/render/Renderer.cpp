// SDL renderer set-up and the canvas-to-output mapping (Renderer.h). Every
// draw call converts canvas units to output pixels here and nowhere else.
#include "engine/render/Renderer.h"

#include "engine/render/RoundedRectMesh.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mg::engine {
namespace {

// Clamping comes before the cast, so 1.2 gives 255 instead of wrapping round; 0.5 becomes 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void SetDrawColour(SDL_Renderer* renderer, Color c) {
    SDL_SetRenderDrawColor(renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
}

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

// Every failing step undoes the steps before it by hand, since no Renderer exists yet whose
// destructor could do so.
std::unique_ptr<Renderer> Renderer::CreateWindowed(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw SdlFailure("Cannot start SDL video");
    }
    // With high-density output allowed, the output can have more pixels than the window has
    // coordinates, which is why Density exists.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlFailure("Cannot open the game window");
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) {
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    }
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (renderer == nullptr) {
        // No GPU driver: the software renderer still gives a playable window.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlFailure("Cannot create a renderer for the game window");
    }
    // The new Renderer takes over the window, the renderer and the video subsystem reference; the
    // destructor gives all three back.
    return std::unique_ptr<Renderer>(new Renderer(window, nullptr, renderer));
}

// No video subsystem is started here, and the destructor accordingly quits it only when there is a
// window.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        throw std::runtime_error("Off-screen renderer needs a positive size, got " +
                                 std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight));
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw SdlFailure("Cannot create the off-screen surface");
    }
    // Smooth scaling, so screenshots look like the window does.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // Nothing owns the surface until the Renderer is built, so it is freed here.
        SDL_FreeSurface(surface);
        throw SdlFailure("Cannot create the off-screen renderer");
    }
    return std::unique_ptr<Renderer>(new Renderer(nullptr, surface, renderer));
}

// SDL's draw blend mode starts as none, which would make translucent fills overwrite what lies
// beneath. The layout is read at once so that coordinate mapping works before the first
// BeginFrame.
Renderer::Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    RefreshLayout();
}

// The SDL renderer goes first, while its window or surface still exists; surface_ is released only
// after this body has run.
Renderer::~Renderer() {
    SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// The smaller ratio wins, so the whole canvas fits. An output of 1000x1280 gives min(1.39, 1.0) =
// 1, with offsets 140 and 0. Sizes are raised to at least 1, so scale_ stays above zero and
// PixelsToCanvas can divide by it. Flooring starts the canvas on a whole pixel.
void Renderer::RefreshLayout() {
    SDL_GetRendererOutputSize(renderer_, &output_.x, &output_.y);
    const float w = static_cast<float>(std::max(output_.x, 1));
    const float h = static_cast<float>(std::max(output_.y, 1));
    scale_ = std::min(w / kCanvasWidth, h / kCanvasHeight);
    offsetX_ = std::floor((w - kCanvasWidth * scale_) * 0.5f);
    offsetY_ = std::floor((h - kCanvasHeight * scale_) * 0.5f);
}

SDL_Point Renderer::WindowSize() const {
    if (window_ == nullptr) {
        return output_;
    }
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

RectF Renderer::CanvasInPixels() const {
    return RectF{offsetX_, offsetY_, kCanvasWidth * scale_, kCanvasHeight * scale_};
}

// With scale 1 and a horizontal offset of 140, canvas x 100 lands on pixel 240; PixelsToCanvas
// reverses this.
SDL_FPoint Renderer::CanvasToPixels(SDL_FPoint canvas) const {
    return SDL_FPoint{offsetX_ + canvas.x * scale_, offsetY_ + canvas.y * scale_};
}

SDL_FPoint Renderer::PixelsToCanvas(SDL_FPoint pixels) const {
    return SDL_FPoint{(pixels.x - offsetX_) / scale_, (pixels.y - offsetY_) / scale_};
}

RectF Renderer::CanvasToPixels(const RectF& canvas) const {
    return RectF{offsetX_ + canvas.x * scale_, offsetY_ + canvas.y * scale_, canvas.w * scale_,
                 canvas.h * scale_};
}

// The ratio of widths serves both axes: a 450-wide window with a 900-pixel output gives 2. A
// window reporting zero width counts as 1, which avoids the division.
float Renderer::Density() const {
    if (window_ == nullptr) {
        return 1.0f;
    }
    int windowW = 0;
    int windowH = 0;
    int outputW = 0;
    int outputH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    return windowW > 0 ? static_cast<float>(outputW) / static_cast<float>(windowW) : 1.0f;
}

// Density is applied before the letterbox offset is removed, because offsetX_ and offsetY_ are in
// output pixels. In a 450x800 window with a 900x1600 output, point (225, 400) becomes pixel (450,
// 800), then canvas (360, 640).
SDL_FPoint Renderer::WindowToCanvas(SDL_FPoint window) const {
    const float density = Density();
    return PixelsToCanvas(SDL_FPoint{window.x * density, window.y * density});
}

SDL_FPoint Renderer::CanvasToWindow(SDL_FPoint canvas) const {
    const SDL_FPoint pixels = CanvasToPixels(canvas);
    const float density = Density();
    return SDL_FPoint{pixels.x / density, pixels.y / density};
}

// The layout comes first because the canvas fill and its clip are both converted with it. Clips
// left over from the last frame are dropped before the fill, or they would cut it.
void Renderer::BeginFrame(Color background) {
    RefreshLayout();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetDrawColour(renderer_, letterbox_);
    SDL_RenderClear(renderer_);
    FillRect(RectF{0.0f, 0.0f, kCanvasWidth, kCanvasHeight}, background);
    // Nothing spills into the letterbox bars.
    PushClip(RectF{0.0f, 0.0f, kCanvasWidth, kCanvasHeight});
}

void Renderer::EndFrame() {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
}

// Tint and blend mode are stored on the texture itself, so they are set again for each draw;
// otherwise a texture used twice would keep the tint of its previous use.
void Renderer::DrawTexture(SDL_Texture* texture, const RectF& canvas, const TextureStyle& style) {
    if (texture == nullptr || canvas.Empty() || style.tint.a <= 0.0f) {
        return;
    }
    SDL_SetTextureColorMod(texture, Channel(style.tint.r), Channel(style.tint.g),
                           Channel(style.tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(style.tint.a));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const RectF px = CanvasToPixels(canvas);
    const SDL_FRect dst{px.x, px.y, px.w, px.h};
    int flip = SDL_FLIP_NONE;
    if (style.flipX) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (style.flipY) {
        flip |= SDL_FLIP_VERTICAL;
    }
    if (style.angleDegrees == 0.0f && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    // SDL measures the pivot from the destination's corner, so it is scaled but not offset.
    const SDL_FPoint pivot{style.pivotX * scale_, style.pivotY * scale_};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, style.angleDegrees, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer::FillRect(const RectF& canvas, Color colour) {
    if (canvas.Empty() || colour.a <= 0.0f) {
        return;
    }
    const RectF px = CanvasToPixels(canvas);
    const SDL_FRect rect{px.x, px.y, px.w, px.h};
    SetDrawColour(renderer_, colour);
    SDL_RenderFillRectF(renderer_, &rect);
}

// Rectangle, radius and feather all reach the mesh builder in output pixels. A feather of 8 units
// at scale 0.625 becomes 5 pixels. A gradient with one transparent end is still drawn.
void Renderer::FillRoundedRect(const RectF& canvas, float radius, Color top, Color bottom,
                               float feather) {
    if (canvas.Empty() || (top.a <= 0.0f && bottom.a <= 0.0f)) {
        return;
    }
    // One output pixel of feather is the anti-aliased edge; more softens it.
    const float featherPx = std::max(1.0f, feather * scale_);
    RoundedRectMesh& mesh = roundedMesh_;
    BuildRoundedRect(CanvasToPixels(canvas), radius * scale_, top, bottom, featherPx, mesh);
    if (mesh.indices.empty()) {
        return;
    }
    SDL_RenderGeometry(renderer_, nullptr, mesh.vertices.data(),
                       static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

void Renderer::PushClip(const RectF& canvas) {
    const RectF px = CanvasToPixels(canvas);
    // Edges round outwards, so partly covered pixels stay visible: a span from 10.4 to 20.2
    // becomes x 10, width 11.
    SDL_Rect rect{static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)),
                  static_cast<int>(std::ceil(px.Right()) - std::floor(px.x)),
                  static_cast<int>(std::ceil(px.Bottom()) - std::floor(px.y))};
    if (!clips_.empty()) {
        SDL_Rect both{};
        // Without overlap, an empty rectangle is still pushed. Clips nested inside it stay empty
        // too, and each PopClip still matches its PushClip.
        if (!SDL_IntersectRect(&clips_.back(), &rect, &both)) {
            both = SDL_Rect{0, 0, 0, 0};
        }
        rect = both;
    }
    clips_.push_back(rect);
    ApplyClip();
}

// The bottom entry during a frame is the canvas clip from BeginFrame, so one pop too many lets
// drawing reach the bars. Popping an empty stack changes nothing.
void Renderer::PopClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    ApplyClip();
}

// Entries are already intersected with those below them, so the top one alone describes the whole
// clip.
void Renderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect& rect = clips_.back();
    if (rect.w <= 0 || rect.h <= 0) {
        // SDL treats an empty clip as "no clip"; a one-pixel rect outside the
        // output hides everything as intended.
        const SDL_Rect nowhere{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &nowhere);
        return;
    }
    SDL_RenderSetClipRect(renderer_, &rect);
}

// The image has the size read by the latest RefreshLayout. The error pointer may be null, in which
// case only the return value reports a failure.
bool Renderer::SavePng(const std::string& path, std::string* error) const {
    SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, output_.x, output_.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) {
        if (error != nullptr) {
            *error = std::string("Cannot make a surface for the screenshot: ") + SDL_GetError();
        }
        return false;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                             shot->pitch) != 0) {
        if (error != nullptr) {
            *error = std::string("Cannot read the frame for the screenshot: ") + SDL_GetError();
        }
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        if (error != nullptr) {
            *error = "Cannot write the screenshot " + path + ": " + IMG_GetError();
        }
        return false;
    }
    return true;
}

}  // namespace mg::engine
