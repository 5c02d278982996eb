// NeedMorePresenter: the one-line toast ("Need More Cash", "Locked", or any
// text) that opens, holds and fades away in 1.25 s. There is one in the main
// scene, found by its tag.
//
// The toast: the bar opens from a fifth of its width to full in 0.25 s, holds
// 0.5 s, then fades its image and shrinks its text to nothing over 0.5 s and
// hides. A request while the toast plays only swaps the text: the running
// toast is not restarted, so a burst of taps shows one toast of 1.25 s
// carrying the last text.
//
// It is the ToastPort while it lives, so the layers below the ui show their
// messages without knowing this class.
#pragma once

#include "engine/scene/Component.h"
#include "game/ports/ToastPort.h"

#include <string>
#include <string_view>

namespace mg {

namespace engine {
class Image;
class Scene;
class Text;
}  // namespace engine

class NeedMorePresenter final : public engine::Component, public ToastPort {
  public:
    static constexpr std::string_view kTag = "NeedMorePresenter";
    static constexpr float kClosedWidth = 0.2f;
    static constexpr double kOpenSeconds = 0.25;
    static constexpr double kHoldSeconds = 0.5;
    static constexpr double kFadeSeconds = 0.5;

    struct Elements {
        engine::Text* NeedMoreText = nullptr;
        engine::Node* BarContainer = nullptr;
        engine::Image* barImage = nullptr;
    };

    explicit NeedMorePresenter(Elements elements) : elements_(elements) {}

    // The scene's toast, or null when it has none.
    static NeedMorePresenter* Find(const engine::Scene& scene);

    void PresentNeedMoreCash() override { CustomText("Need More Cash"); }
    void PresentNeedMoreSuperCash() override { CustomText("Need More Super Cash"); }
    void Locked() { CustomText("Locked"); }
    void CustomText(std::string_view text) override;

    bool IsPlaying() const { return isPlaying_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Play();
    void Fade();
    void End();

    Elements elements_;
    bool isPlaying_ = false;
    bool providesPort_ = false;
};

}  // namespace mg
