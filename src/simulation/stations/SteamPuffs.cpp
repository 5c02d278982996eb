#include "simulation/stations/SteamPuffs.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

#include <cmath>

namespace mg {
namespace {

constexpr double kCycleSeconds = 1.5;
constexpr float kRise = 0.9f;
constexpr float kDrift = 0.18f;

}  // namespace

void SteamPuffs::Update(double dt) {
    time_ += dt;
    for (int i = 0; i < kPuffs; ++i) {
        engine::Sprite* puff = puffs_[i];
        if (puff == nullptr) {
            continue;
        }
        // Each puff runs the same cycle a third later than the one before.
        const double phase =
            std::fmod(time_ / kCycleSeconds + static_cast<double>(i) / kPuffs, 1.0);
        const auto t = static_cast<float>(phase);
        const float rise = engine::ApplyEase(engine::Ease::OutSine, t);
        const float side = (i % 2 == 0 ? -1.0f : 1.0f) * kDrift * std::sin(t * 3.14159f);
        puff->GetNode().SetLocalPosition(side + 0.25f * static_cast<float>(i - 1), kRise * rise);
        puff->GetNode().SetLocalScale(0.55f + 0.6f * rise);
        // In over the first quarter, out over the rest.
        const float alpha =
            t < 0.25f ? engine::ApplyEase(engine::Ease::OutSine, t / 0.25f)
                      : 1.0f - engine::ApplyEase(engine::Ease::InSine, (t - 0.25f) / 0.75f);
        puff->SetAlpha(0.9f * alpha);
    }
}

}  // namespace mg
