// A tween of one value read and written through functions: the form behind
// moves, scales, rotations, fades and custom values. The start value is read
// when the tween first plays (or given up front); with `relative` the end is
// an offset from the start.
#pragma once

#include "engine/scene/Vec2.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>
#include <utility>

namespace mg::engine {

namespace detail {
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
}  // namespace detail

template <class T>
class PropertyTween final : public Tween {
  public:
    PropertyTween(std::function<T()> getter, std::function<void(T)> setter, T to, double seconds,
                  std::optional<T> from = std::nullopt)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          to_(to),
          from_(from),
          seconds_(seconds < 0.0 ? 0.0 : seconds) {}

    double Duration() const override { return seconds_; }

  protected:
    void Begin() override {
        if (!from_) {
            from_ = getter_ ? getter_() : T{};
        }
        if (relative) {
            to_ = *from_ + to_;
        }
    }
    void Apply(float easedT) override {
        if (setter_) {
            setter_(detail::Mix(*from_, to_, easedT));
        }
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T to_;
    std::optional<T> from_;
    double seconds_;
};

}  // namespace mg::engine
