/*
 * Shows a message by writing the text and running one tween sequence over the bar. CustomText
 * leads to Play, whose sequence calls Fade and then End; isPlaying_ is up from Play to End and
 * keeps a second sequence from starting. Awake offers the object as the ToastPort, and OnDestroy
 * takes back what Awake offered.
 */
#include "ui/hud/NeedMorePresenter.h"

#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace mg {

NeedMorePresenter* NeedMorePresenter::Find(const engine::Scene& scene) {
    engine::Node* node = scene.FindWithTag(kTag);
    return node != nullptr ? node->GetComponent<NeedMorePresenter>() : nullptr;
}

void NeedMorePresenter::Awake() {
    if (elements_.BarContainer != nullptr) {
        elements_.BarContainer->SetActive(false);
    }
    if (HasApp()) {
        GetApp().Services().Provide<ToastPort>(*this);
        providesPort_ = true;
    }
}

void NeedMorePresenter::OnDestroy() {
    if (!providesPort_) {
        return;
    }
    // A later scene's toast may already have taken the port over.
    auto& services = GetApp().Services();
    if (services.Find<ToastPort>() == this) {
        services.Withdraw<ToastPort>();
    }
}

void NeedMorePresenter::CustomText(std::string_view text) {
    if (elements_.NeedMoreText != nullptr) {
        elements_.NeedMoreText->SetText(std::string(text));
    }
    Play();
}

void NeedMorePresenter::Play() {
    engine::Node* bar = elements_.BarContainer;
    if (bar == nullptr || elements_.NeedMoreText == nullptr) {
        return;
    }
    bar->SetActive(true);
    // The text is already swapped by now, so a running toast needs no more. Without an app the bar
    // just stays shown, with no animation and no timed hiding.
    if (isPlaying_ || !HasApp()) {
        return;
    }
    isPlaying_ = true;
    auto& tweens = GetApp().Tweens();
    engine::Node& text = elements_.NeedMoreText->GetNode();
    // The last toast's fade has ended with it; none may touch the new one.
    // Fades are keyed by the fadable, not the image.
    if (elements_.barImage != nullptr) {
        tweens.Kill(static_cast<engine::Fadable*>(elements_.barImage));
    }
    tweens.Kill(&text);
    // The last Fade left the image clear and the text at scale 0, so both are restored before the
    // bar opens.
    if (elements_.barImage != nullptr) {
        elements_.barImage->SetAlpha(1.0f);
    }
    bar->SetLocalScale({kClosedWidth, 1.0f});
    text.SetLocalScale(1.0f);

    auto toast = tweens.Sequence(this, &GetNode());
    toast.Append(tweens.Scale(*bar, {1.0f, 1.0f}, kOpenSeconds).SetEase(engine::Ease::InOutSine));
    toast.AppendInterval(kHoldSeconds);
    toast.AppendCallback([this] { Fade(); });
    // Fade starts its tweens outside the sequence, so this interval waits for them. Counted from
    // the start, Fade runs at 0.75 s and End at 1.25 s.
    toast.AppendInterval(kFadeSeconds);
    toast.AppendCallback([this] { End(); });
}

void NeedMorePresenter::Fade() {
    auto& tweens = GetApp().Tweens();
    if (elements_.barImage != nullptr) {
        tweens.Fade(*elements_.barImage, 0.0f, kFadeSeconds);
    }
    tweens.Scale(elements_.NeedMoreText->GetNode(), 0.0f, kFadeSeconds);
}

void NeedMorePresenter::End() {
    elements_.BarContainer->SetActive(false);
    isPlaying_ = false;
}

}  // namespace mg
