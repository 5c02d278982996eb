/*
 * Turns a node into a pressable button by adding a collider and a tap area whose handler plays a
 * squash and then runs the caller's action; MakeWorldButton puts a sprite on the same node first.
 */
#include "app/scenes/WorldButton.h"

#include "engine/app/App.h"
#include "engine/input/TapArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace mg {

void MakeWorldTapArea(engine::Node& node, engine::Vec2 tapSize, std::function<void()> onTap) {
    node.AddComponent<engine::BoxCollider>(tapSize);
    auto& tap = node.AddComponent<engine::TapArea>();
    engine::Node* target = &node;
    tap.OnTap = [target, onTap = std::move(onTap), &tap] {
        // A short squash and spring back: the press answers at once.
        if (tap.HasApp()) {
            auto& tweens = tap.GetApp().Tweens();
            // Ends a spring still running from an earlier tap, so two tweens do not fight over the
            // scale. The spring returns to 1.0, so a button's resting scale must be 1.
            tweens.Kill(target);
            target->SetLocalScale(0.85f);
            tweens.Scale(*target, 1.0f, 0.25).SetEase(engine::Ease::OutCubic);
        }
        if (onTap) {
            onTap();
        }
    };
}

engine::Sprite& MakeWorldButton(engine::Node& node, const std::string& picture, engine::Vec2 size,
                                engine::Vec2 tapSize, int sortingOrder,
                                std::function<void()> onTap) {
    auto& sprite = node.AddComponent<engine::Sprite>(picture, size);
    sprite.SetSortingOrder(sortingOrder);
    MakeWorldTapArea(node, tapSize, std::move(onTap));
    return sprite;
}

}  // namespace mg
