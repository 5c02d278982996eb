/*
 * Builds and plays the burst of sparkles shown when a station opens. BuildWorkstationUnlockGroup
 * creates the hidden group once; PlayUnlock then shows it, sends the sparkles outward and leaves a
 * timed callback to reach UnlockAnimationComplete, which hides it again. The tweens belong to the
 * app, so without one the burst ends immediately.
 */
#include "simulation/stations/WorkstationUnlockGroupComponent.h"

#include "economy/KitchenLayout.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <numbers>
#include <string>

namespace mg {
namespace {

// Used both to create the sparkles and to space them, 360 / 8 = 45 degrees apart; the two uses
// must stay equal for an even ring.
constexpr int kSparkles = 8;
constexpr float kSparkleSize = 0.9f;
// How far the sparkles fly, in world units, across the station's face.
constexpr float kReachX = kitchen::kStationWidth * 0.42f;
constexpr float kReachY = kitchen::kStationHeight * 0.45f;

}  // namespace

void WorkstationUnlockGroupComponent::PlayUnlock() {
    engine::Node& group = GetNode();
    group.SetActive(true);
    playing_ = true;
    if (auto* animator = group.GetComponent<engine::Animator>()) {
        animator->SetTrigger("unlock");
    }
    // With no app or outside the live tree the timed callback cannot be relied on, so the end is
    // reached directly and the group does not stay visible.
    if (!HasApp() || !group.IsInLiveTree()) {
        UnlockAnimationComplete();
        return;
    }
    auto& tweens = GetApp().Tweens();
    for (const auto& child : group.Children()) {
        engine::Node& sparkle = *child;
        // Tweens left on this sparkle would pull against the position and scale set below.
        tweens.Kill(&sparkle);
        // Sparkle 2 gets 2 / 8 of a turn, 90 degrees, and flies straight along y to kReachY. As
        // the two reaches are separate, the end points lie on an ellipse.
        const float angle = 2.0f * std::numbers::pi_v<float> *
                            static_cast<float>(sparkle.SiblingIndex()) / kSparkles;
        sparkle.SetLocalPosition(0.0f, 0.0f);
        sparkle.SetLocalScale(0.2f);
        if (auto* sprite = sparkle.GetComponent<engine::Sprite>()) {
            sprite->SetAlpha(1.0f);
            // The easings make a quick burst with a late fade: halfway through, a sparkle has
            // covered 87.5% of its way, is at full size and still has 75% of its opacity.
            tweens.Fade(*sprite, 0.0f, kBurstSeconds).SetEase(engine::Ease::InQuad);
        }
        tweens
            .LocalMove(sparkle, {std::cos(angle) * kReachX, std::sin(angle) * kReachY},
                       kBurstSeconds)
            .SetEase(engine::Ease::OutCubic);
        tweens.Scale(sparkle, 1.0f, kBurstSeconds * 0.5).SetEase(engine::Ease::OutQuad);
    }
    engine::Ref<engine::Component> self = GetRef();
    // The callback resolves the reference when it fires and does nothing if the component is gone.
    tweens.Sequence(&group, &group).AppendInterval(kBurstSeconds).AppendCallback([self] {
        if (auto* component = static_cast<WorkstationUnlockGroupComponent*>(self.Get())) {
            component->UnlockAnimationComplete();
        }
    });
}

void WorkstationUnlockGroupComponent::UnlockAnimationComplete() {
    playing_ = false;
    GetNode().SetActive(false);
}

// The sparkles are the group's only children, so their sibling indices run from 0 to 7 as
// PlayUnlock expects. The returned reference is valid only as long as the station keeps the group.
WorkstationUnlockGroupComponent& BuildWorkstationUnlockGroup(engine::Node& station) {
    engine::Node& group = station.CreateChild("WorkstationUnlockGroup");
    for (int i = 0; i < kSparkles; ++i) {
        engine::Node& sparkle = group.CreateChild("Sparkle" + std::to_string(i));
        sparkle.AddComponent<engine::Sprite>("Sparkle", engine::Vec2{kSparkleSize, kSparkleSize});
    }
    auto& component = group.AddComponent<WorkstationUnlockGroupComponent>();
    group.SetActive(false);
    return component;
}

}  // namespace mg
