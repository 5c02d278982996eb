// DesktopAd: the full-screen ad of the desktop stand-ins (the exchange's
// blocking ads, the network's interstitial), drawn in the game's own look.
//
// Its own canvas above MainCanvas, built once with the main scene and hidden
// between ads: a warm backdrop that takes every tap (nothing under an ad
// reacts, dialogs included), a card with the kind of ad ("Video", "Still",
// "Interstitial"), a picture, a progress bar, the seconds left and a close
// button. While it shows, the game's window counts as unfocused, as a phone's
// game is while a full-screen ad covers it, and it holds a cover of the tap
// gate, so nothing of the kitchen answers a drag or a tap either.
//
// DesktopAdScreen is the AdScreen the stand-ins find in the app's services;
// it lives on an always-active node and shows or hides the canvas.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/game/TapGate.h"
#include "platform/ads/AdScreen.h"

#include <functional>
#include <string>

namespace mg::engine {
class Node;
class Scene;
class Slider;
class Text;
}  // namespace mg::engine

namespace mg {

// Above MainCanvas and any dialog canvas.
inline constexpr int kDesktopAdCanvasOrder = 1000;

class DesktopAdScreen final : public engine::Component, public platform::AdScreen {
  public:
    struct Parts {
        engine::Node* root = nullptr;
        engine::Text* title = nullptr;
        engine::Text* countdown = nullptr;
        engine::Slider* progress = nullptr;
    };
    explicit DesktopAdScreen(Parts parts) : parts_(parts) {}

    void Show(const std::string& title, int secondsLeft, std::function<void()> onClose) override;
    void SetSecondsLeft(int secondsLeft) override;
    void Hide() override;
    bool IsShowing() const override { return showing_; }

    // The close button's tap.
    void CloseTapped();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Parts parts_;
    std::function<void()> onClose_;
    bool showing_ = false;
    int totalSeconds_ = 0;
    TapGate::Cover cover_;
};

// Builds the hidden "DesktopAd" canvas and puts its screen on `host`.
DesktopAdScreen& BuildDesktopAd(engine::Scene& scene, engine::Node& host);

}  // namespace mg
