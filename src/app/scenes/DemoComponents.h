// The few behaviours of the demo scene. Each is tiny and reads its
// collaborators from its own node, as the real screens will.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace mg::engine {
class Slider;
class Text;
}  // namespace mg::engine

namespace mg {

// The Text on a remembered node, or null once the node is gone.
engine::Text* TextOn(const engine::Ref<engine::Node>& node);

// Fills the Slider on its node from 0 to 1 over `fillSeconds` of game time,
// writing "NN%" into the Text on `percent`.
class DemoProgress : public engine::Component {
  public:
    DemoProgress(engine::Node& percent, double fillSeconds)
        : percent_(percent.GetRef()), fillSeconds_(fillSeconds) {}

    float Fraction() const;

  protected:
    void Start() override;
    void Update(double dt) override;

  private:
    void Show();

    engine::Ref<engine::Node> percent_;
    double fillSeconds_;
    double elapsed_ = 0.0;
    int shownPercent_ = -1;
};

// Counts taps on the Button of its node into the Text on `label` ("Taps: 3").
class TapCounter : public engine::Component {
  public:
    explicit TapCounter(engine::Node& label) : label_(label.GetRef()) {}
    int Count() const { return count_; }

  protected:
    void Awake() override;

  private:
    void Count(int taps);

    engine::Ref<engine::Node> label_;
    int count_ = 0;
};

// Bobs its node up and down around where it was placed, each with its own
// phase so a row of pictures ripples.
class GentleBob : public engine::Component {
  public:
    GentleBob(float height, double phase) : height_(height), phase_(phase) {}

  protected:
    void Start() override;
    void Update(double dt) override;

  private:
    float height_;
    double phase_;
    double time_ = 0.0;
    float baseY_ = 0.0f;
};

}  // namespace mg
