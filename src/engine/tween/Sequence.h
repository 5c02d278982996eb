// A tween made of tweens, intervals and callbacks laid out on one timeline.
//
// Append places an item at the current end of the timeline, Join at the start
// of the item added last, Insert at a given time; intervals push the end out;
// callbacks sit at the end at the time they are added. Applying a time moves
// every child's clock to (time - its start), in the order they were added, and
// fires the callbacks passed going forward. Nested endless loops play once: a
// timeline needs an end. The sequence's own ease defaults to linear.
#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace mg::engine {

class Sequence final : public Tween {
  public:
    Sequence() { ease = Ease::Linear; }

    void Append(std::unique_ptr<Tween> tween);
    void Join(std::unique_ptr<Tween> tween);
    void Insert(double at, std::unique_ptr<Tween> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);

    double Duration() const override { return duration_; }
    bool LinksAlive() const override;
    bool LinksLive() const override;
    bool HasTarget(const void* key) const override;
    void ForEachChild(const std::function<void(Tween&)>& fn) override;

  protected:
    void Apply(float easedT) override;
    void OnLoopStart(int loop) override;

  private:
    struct Item {
        double start;
        std::unique_ptr<Tween> tween;
    };
    struct Callback {
        double at;
        std::function<void()> fn;
    };

    void Place(double at, std::unique_ptr<Tween> tween);

    std::vector<Item> items_;
    std::vector<Callback> callbacks_;
    double duration_ = 0.0;
    double lastStart_ = 0.0;
    // Timeline time last applied in this loop; below zero before the first.
    double lastTime_ = -1.0;
};

}  // namespace mg::engine
