/*
 * Draws a rounded progress bar whose fill and pop-in run on separate clocks. PlayFillBar resets
 * both, Update advances them, and Draw only reads the results.
 */
#include "simulation/visuals/FillBar.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "game/look/Palette.h"

#include <algorithm>
#include <cmath>

namespace mg {
namespace {

constexpr float kPopSeconds = 0.18f;

// Out-back: overshoots a touch and settles, the bar's "here I am".
float PopScale(float t) {
    // Runs from 0 at t = 0 to 1 at t = 1, peaking at about 1.10 near t = 0.58.
    constexpr float kBack = 1.7f;
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}

}  // namespace

FillBar::FillBar(engine::Vec2 size) : track_(palette::kBarTrack), fillColour_(palette::kBarFill) {
    SetWorldSize(size);
    // White leaves the track and fill colours unchanged when Draw multiplies by it.
    SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void FillBar::PlayFillBar(double seconds) {
    GetNode().SetActive(true);
    duration_ = seconds;
    elapsed_ = 0.0;
    fill_ = seconds > 0.0 ? 0.0f : 1.0f;
    // With no positive duration the bar is full at once and never plays, so Update never divides
    // by zero.
    playing_ = seconds > 0.0;
    pop_ = 0.0f;
}

void FillBar::Hide() {
    playing_ = false;
    GetNode().SetActive(false);
}

void FillBar::Update(double dt) {
    // Comes before the playing check so that a bar filled at once still pops in.
    if (pop_ < 1.0f) {
        pop_ = std::min(1.0f, pop_ + static_cast<float>(dt) / kPopSeconds);
    }
    if (!playing_) {
        return;
    }
    elapsed_ += dt;
    fill_ = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    if (elapsed_ >= duration_) {
        playing_ = false;
    }
}

void FillBar::Draw(engine::DrawContext& context, const engine::DrawPlacement& placement) {
    const float scale = PopScale(pop_);
    engine::RectF outer = placement.rect;
    const float w = outer.w * scale;
    const float h = outer.h * scale;
    outer = engine::RectF{outer.CentreX() - w * 0.5f, outer.CentreY() - h * 0.5f, w, h};
    const Color tint = engine::Multiply(GetColor(), placement.tint);
    context.renderer.FillRoundedRect(outer, h * 0.5f, engine::Multiply(track_, tint));

    // The fill sits inside the track with a small inset, rounded the same.
    const float inset = h * 0.18f;
    const float innerH = h - 2.0f * inset;
    // For a 100 by 20 bar the inset is 3.6, leaving a fill 12.8 high and up to 92.8 wide.
    const float innerW = (w - 2.0f * inset) * fill_;
    if (innerW <= 0.5f) {
        return;
    }
    // Never narrower than it is high, so the rounded ends fit: at 5 % the 4.64 width is drawn as
    // 12.8.
    const engine::RectF inner{outer.x + inset, outer.y + inset, std::max(innerW, innerH), innerH};
    const Color top = engine::Multiply(fillColour_, tint);
    const Color bottom{top.r * 0.82f, top.g * 0.82f, top.b * 0.82f, top.a};
    context.renderer.FillRoundedRect(inner, innerH * 0.5f, top, bottom);
}

}  // namespace mg
