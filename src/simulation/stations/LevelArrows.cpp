/*
 * Turns a count of affordable levels into visible arrows and keeps their tweens tidy. Show starts
 * an arrow only while it is hidden, so repeated calls with an unchanged count leave the running
 * breath alone. Restart and Hide kill an arrow's tweens first, so old and new ones never pull at
 * the same node.
 */
#include "simulation/stations/LevelArrows.h"

#include "engine/app/App.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace mg {
namespace {

constexpr float kBreathScale = 1.2f;
constexpr double kBreathSeconds = 1.0;
// The ring fades in 1.0 s but grows for 1.5 s, so it is gone at a scale of about 4.9 and is not
// seen at 5.5.
constexpr float kPulseScale = 5.5f;
constexpr double kPulseGrowSeconds = 1.5;
constexpr double kPulseFadeSeconds = 1.0;

}  // namespace

void LevelArrows::SetArrows(std::array<engine::Sprite*, 3> arrows,
                            std::array<engine::Sprite*, 3> pulses) {
    arrows_ = arrows;
    pulses_ = pulses;
    for (int i = 0; i < 3; ++i) {
        arrows_[i]->GetNode().SetActive(false);
        pulses_[i]->GetNode().SetActive(false);
    }
}

bool LevelArrows::IsShown(int arrow) const {
    return arrows_[arrow] != nullptr && arrows_[arrow]->GetNode().IsActiveSelf();
}

void LevelArrows::ShowSecondArrow() {
    if (IsShown(1)) {
        return;
    }
    // Runs only when the second arrow is newly shown; restarting on each refresh would keep the
    // first from finishing a breath.
    Restart(0);
    Show(1);
}

void LevelArrows::ShowThirdArrow() {
    if (IsShown(2)) {
        return;
    }
    Restart(0);
    Restart(1);
    Show(2);
}

void LevelArrows::HideAllArrows() {
    for (int i = 0; i < 3; ++i) {
        Hide(i);
    }
}

// Each arrow is set on its own, so the count may jump either way. From 35 to 12, the first two
// arrows keep breathing and only the third is hidden.
void LevelArrows::ShowForAffordableLevels(std::int32_t levels) {
    if (levels <= 0) {
        HideAllArrows();
        return;
    }
    ShowFirstArrow();
    if (levels >= 10) {
        ShowSecondArrow();
    } else {
        HideSecondArrow();
    }
    if (levels >= 30) {
        ShowThirdArrow();
    } else {
        HideThirdArrow();
    }
}

void LevelArrows::Show(int arrow) {
    if (arrows_[arrow] == nullptr || IsShown(arrow)) {
        return;
    }
    arrows_[arrow]->GetNode().SetActive(true);
    Animate(arrow);
}

void LevelArrows::Restart(int arrow) {
    if (!IsShown(arrow)) {
        return;
    }
    auto& tweens = GetApp().Tweens();
    tweens.Kill(&arrows_[arrow]->GetNode());
    tweens.Kill(&pulses_[arrow]->GetNode());
    // The fade targets the sprite's Fadable part, not its node, so killing the node's tweens does
    // not end it.
    tweens.Kill(static_cast<engine::Fadable*>(pulses_[arrow]));
    Animate(arrow);
}

void LevelArrows::Animate(int arrow) {
    auto& tweens = GetApp().Tweens();
    engine::Node& node = arrows_[arrow]->GetNode();
    // A restarted arrow may have stopped in mid-breath; without this reset it would swing between
    // that size and 1.2.
    node.SetLocalScale(1.0f);
    tweens.Scale(node, kBreathScale, kBreathSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);

    engine::Sprite& pulse = *pulses_[arrow];
    pulse.GetNode().SetActive(true);
    pulse.SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    pulse.GetNode().SetLocalScale(1.0f);
    tweens.Scale(pulse.GetNode(), kPulseScale, kPulseGrowSeconds).SetEase(engine::Ease::OutSine);
    tweens.Fade(pulse, 0.0f, kPulseFadeSeconds).SetEase(engine::Ease::OutSine);
}

void LevelArrows::Hide(int arrow) {
    if (arrows_[arrow] == nullptr) {
        return;
    }
    auto& tweens = GetApp().Tweens();
    tweens.Kill(&arrows_[arrow]->GetNode());
    tweens.Kill(&pulses_[arrow]->GetNode());
    tweens.Kill(static_cast<engine::Fadable*>(pulses_[arrow]));
    arrows_[arrow]->GetNode().SetActive(false);
    pulses_[arrow]->GetNode().SetActive(false);
}

}  // namespace mg
