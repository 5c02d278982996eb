/*
 * Drives the demo's moving parts: a timed progress bar, a tap counter and a bobbing motion. The
 * bar and the counter write to a Text on another node and, when an app is present, to the run
 * summary; a missing slider, text, button or service is simply skipped.
 */
#include "app/scenes/DemoComponents.h"

#include "app/headless/RunSummary.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mg {

// Null also when the node is alive but carries no Text, so callers need only one check.
engine::Text* TextOn(const engine::Ref<engine::Node>& node) {
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

float DemoProgress::Fraction() const {
    // A fill time of zero or less counts as full at once, which also avoids dividing by zero.
    return fillSeconds_ <= 0.0 ? 1.0f
                               : static_cast<float>(std::clamp(elapsed_ / fillSeconds_, 0.0, 1.0));
}

void DemoProgress::Start() {
    Show();
}

void DemoProgress::Update(double dt) {
    elapsed_ += dt;
    Show();
}

void DemoProgress::Show() {
    const float fraction = Fraction();
    if (auto* slider = GetComponent<engine::Slider>()) {
        slider->SetValue(fraction);
    }
    // Rounds down, so 100% appears only when the bar is full: 1.99 of 2 seconds still gives 99%.
    // The initial -1 in shownPercent_ lets the first 0% through.
    const int percent = static_cast<int>(std::floor(fraction * 100.0f));
    if (percent == shownPercent_) {
        return;
    }
    shownPercent_ = percent;
    if (auto* text = TextOn(percent_)) {
        text->SetText(std::to_string(percent) + "%");
    }
    if (HasApp()) {
        if (auto* summary = GetApp().Services().Find<RunSummary>()) {
            summary->Set("Loading", std::to_string(percent) + "%");
        }
    }
}

void TapCounter::Awake() {
    Count(0);
    if (auto* button = GetComponent<engine::Button>()) {
        button->OnTap = [this] {
            Count(count_ + 1);
            if (HasApp()) {
                if (auto* audio = GetApp().Services().Find<engine::Audio>()) {
                    audio->Play("click");
                }
            }
        };
    }
}

void TapCounter::Count(int taps) {
    count_ = taps;
    if (auto* text = TextOn(label_)) {
        text->SetText("Taps: " + std::to_string(taps));
    }
    if (HasApp()) {
        if (auto* summary = GetApp().Services().Find<RunSummary>()) {
            summary->Set("Taps", std::to_string(taps));
        }
    }
}

void GentleBob::Start() {
    baseY_ = GetNode().LocalPosition().y;
}

void GentleBob::Update(double dt) {
    time_ += dt;
    // One full swing takes 2.4 seconds; with phase 0 the node is at its highest, baseY_ + height_,
    // after 0.6 seconds.
    const double wave = std::sin(time_ * 2.0 * std::numbers::pi / 2.4 + phase_);
    const auto position = GetNode().LocalPosition();
    GetNode().SetLocalPosition(position.x, baseY_ + height_ * static_cast<float>(wave));
}

}  // namespace mg
