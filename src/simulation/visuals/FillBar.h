// FillBar: a progress bar in the world, under a station or over a worker: a
// dark rounded track and a green fill that grows from the left.
//
// PlayFillBar(seconds) shows the bar's node and fills it evenly over that
// time (a progress bar that eased would lie about how far the work is);
// the bar itself pops in with a short overshoot so it never just appears.
// It stays full until hidden. Filling is plain arithmetic in Update, so a
// kitchen of forty bars allocates nothing per frame.
#pragma once

#include "base/Color.h"
#include "engine/render/Graphic.h"

namespace mg {

class FillBar final : public engine::Graphic {
  public:
    explicit FillBar(engine::Vec2 size = {1.6f, 0.28f});

    // Shows the bar and fills it from empty over `seconds` (at once when not
    // positive).
    void PlayFillBar(double seconds);
    // Hides the bar's node.
    void Hide();
    // Holds the bar at `value` (0 … 1, clamped) without filling over time.
    void SetFill(float value) {
        fill_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
        playing_ = false;
        pop_ = 1.0f;
    }

    // 0 … 1.
    float Fill() const { return fill_; }
    bool IsPlaying() const { return playing_; }

    void SetColours(Color track, Color fill) {
        track_ = track;
        fillColour_ = fill;
    }

    void Draw(engine::DrawContext& context, const engine::DrawPlacement& placement) override;

  protected:
    void Update(double dt) override;

  private:
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    float fill_ = 0.0f;
    float pop_ = 1.0f;
    bool playing_ = false;
    Color track_;
    Color fillColour_;
};

}  // namespace mg
