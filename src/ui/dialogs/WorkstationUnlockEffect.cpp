/*
 * Animates a breathing glow and a pool of reused stars. The builder creates the stars hidden and
 * hands weak references to the component; Update turns and scales the glow, then passes one hidden
 * star to Play. Play resets the star, starts a fade and a growth tween, and hides it when the
 * growth ends, which makes it available to Update again.
 */
#include "ui/dialogs/WorkstationUnlockEffect.h"

#include "base/Random.h"
#include "data/amounts/ColorUtils.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

#include <cmath>
#include <numbers>
#include <string>

namespace mg {
namespace {

constexpr float kGlowSmall = 3.0f;
constexpr float kGlowLarge = 4.0f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void WorkstationUnlockEffect::Awake() {
    random_ = GetApp().Services().Find<Random>();
}

void WorkstationUnlockEffect::Update(double dt) {
    time_ += dt;
    if (engine::Node* glow = Glow.Get()) {
        glow->SetLocalRotation(glow->LocalRotation() +
                               kGlowDegreesPerSecond * static_cast<float>(dt));
        // Maps the sine from -1..1 to 0..1. At time 0 that gives 0.5, so the glow starts at scale
        // 3.5, and a full breath takes about 6.3 seconds.
        const float breath = (std::sin(static_cast<float>(time_)) + 1.0f) / 2.0f;
        glow->SetLocalScale(Lerp(kGlowSmall, kGlowLarge, breath));
    }
    for (const auto& particle : Particles) {
        engine::Node* star = particle.Get();
        if (star != nullptr && !star->IsActiveSelf()) {
            Play(*star);
            // One star per frame at most, so a full set of 12 starts over 12 frames rather than
            // all at once.
            break;
        }
    }
}

void WorkstationUnlockEffect::Play(engine::Node& star) {
    // Without the game's random source (a bare test) the stars still play,
    // on a fixed pattern.
    const auto roll = [this](float min, float max) {
        return random_ != nullptr ? random_->Range(min, max) : (min + max) / 2.0f;
    };
    const float angle = roll(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The square root spreads the stars evenly over the disc; a plain roll would crowd the centre.
    // A roll of 0.25 gives radius 0.5, which holds a quarter of the disc's area.
    const float radius = std::sqrt(roll(0.0f, 1.0f));
    const engine::Node* parent = star.Parent();
    const auto* area = parent != nullptr ? parent->GetComponent<engine::UiRect>() : nullptr;
    const float half = area != nullptr ? area->SizeDelta().x / 2.0f : 100.0f;
    // Half a point of the unit disc off the centre, in the area's own units.
    star.SetLocalPosition(std::cos(angle) * radius * half, std::sin(angle) * radius * half);
    // The last play left the star grown and transparent, so size and colour are both reset before
    // it is shown.
    star.SetLocalScale(0.0f);
    star.SetActive(true);
    auto* image = star.GetComponent<engine::Image>();
    if (image != nullptr) {
        image->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    const double fade = roll(1.0f, 2.0f);
    // Growth lasts at least as long as the fade, so the star is already transparent when the
    // growth's completion hides it.
    const double grow = fade + roll(0.0f, 0.4f);
    auto& tweens = GetApp().Tweens();
    if (image != nullptr) {
        tweens.Fade(*image, TransparentWhiteColor.a, fade).SetName("UnlockEffect");
    }
    engine::Ref<engine::Node> self = star.GetRef();
    tweens.Scale(star, roll(0.3f, 0.8f), grow)
        .SetEase(engine::Ease::OutCubic)
        .SetName("UnlockEffect")
        .OnComplete([self] {
            if (engine::Node* done = self.Get()) {
                done->SetActive(false);
            }
        });
}

WorkstationUnlockEffect& BuildWorkstationUnlockEffect(engine::Node& parent, float size, int stars) {
    engine::Node& area = parent.CreateChild("UnlockEffect");
    area.AddComponent<engine::UiRect>(engine::Vec2{size, size});
    // A soft round glow: at its breathing scale of 3 to 4 it fills the area.
    const float glowSize = size / 4.2f;
    auto& glow = widgets::Panel(area, "Glow", {glowSize, glowSize},
                                ColorUtils::WithAlpha(palette::kCashGold, 0.22f), glowSize / 2.0f);
    glow.SetBlocksTaps(false);
    glow.SetOutline(ColorUtils::WithAlpha(palette::kCashGold, 0.0f), 0.0f);
    glow.SetShadow(ColorUtils::WithAlpha(palette::kCashGold, 0.25f), {0.0f, 0.0f}, 6.0f);
    auto& effect = area.AddComponent<WorkstationUnlockEffect>();
    effect.Glow = glow.GetNode().GetRef();
    for (int i = 0; i < stars; ++i) {
        auto& star = widgets::Icon(area, "Particle" + std::to_string(i), "Sparkle", {44.0f, 44.0f});
        star.GetNode().SetActive(false);
        effect.Particles.push_back(star.GetNode().GetRef());
    }
    return effect;
}

}  // namespace mg
