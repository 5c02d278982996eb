/*
 * Points the shared crew logic at the delivery list and stats of the current world, with answers
 * for the time before one is set. ShowCashIn is separate: it animates a ring of labels, one per
 * call.
 */
#include "simulation/crews/DeliveryManager.h"

#include "data/amounts/CurrencyUtil.h"
#include "economy/StationStatsFormulas.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace mg {
namespace {

constexpr float kCashLabelRestY = 0.2f;
constexpr float kCashLabelRise = 1.0f;

}  // namespace

std::vector<std::shared_ptr<WorkerData>>* DeliveryManager::WorkerList() const {
    return world != nullptr ? &world->deliveryWorkerList : nullptr;
}

std::int32_t DeliveryManager::Level() const {
    return world != nullptr && world->deliveryStatsData != nullptr ? world->deliveryStatsData->level
                                                                   : 1;
}

std::optional<LevelCurve> DeliveryManager::LevelCurve() const {
    if (world == nullptr || world->deliveryStatsData == nullptr) {
        return std::nullopt;
    }
    return LevelCurveOf(*world->deliveryStatsData);
}

bool DeliveryManager::IdleEnabled() const {
    return world != nullptr && world->deliveryStatsData != nullptr &&
           world->deliveryStatsData->idleEnabled.Value();
}

std::any DeliveryManager::DialogSubject() const {
    // The empty pointer has the same type as the real one, so a reader of the any finds one type
    // in both cases.
    return world != nullptr ? world->deliveryStatsData : std::shared_ptr<DeliveryStatsData>();
}

void DeliveryManager::OnWorldReady() {
    // WorldChanged has checked world before this call and makes the figures after it, so the
    // pickup amount is ready first.
    if (world->deliveryStatsData != nullptr) {
        world->deliveryWorkerMaxPickup = DeliveryPickupAmountPerWorker(*world->deliveryStatsData);
    }
}

void DeliveryManager::ShowCashIn(const BigDouble& cash) {
    engine::Text* label = cashLabels_[nextLabel_];
    nextLabel_ = (nextLabel_ + 1) % cashLabels_.size();
    if (label == nullptr) {
        return;
    }
    const std::string shown = CurrencyUtil::Display(cash);
    if (shown.empty()) {
        return;
    }
    label->SetText("+" + shown);
    engine::Node& node = label->GetNode();
    auto& tweens = GetApp().Tweens();
    // A label whose turn comes round again may still be animating, and its old tweens would go on
    // changing the values set below.
    tweens.Kill(&node);
    tweens.Kill(static_cast<engine::Fadable*>(label));
    node.SetActive(true);
    node.SetLocalPosition(node.LocalPosition().x, kCashLabelRestY);
    node.SetLocalScale(0.6f);
    label->SetAlpha(1.0f);
    tweens.LocalMoveY(node, kCashLabelRestY + kCashLabelRise, 1.1).SetEase(engine::Ease::OutCubic);
    tweens.Scale(node, 1.0f, 0.25).SetEase(engine::Ease::OutQuad);
    // Waits 0.6 s and lasts 0.5 s, so it ends together with the 1.1 s rise.
    tweens.Fade(*label, 0.0f, 0.5).SetDelay(0.6).SetEase(engine::Ease::InSine);
}

}  // namespace mg
