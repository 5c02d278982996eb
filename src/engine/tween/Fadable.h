// Something whose opacity a fade tween can drive: sprites and texts implement
// it. Alpha is in [0, 1].
#pragma once

namespace mg::engine {

class Fadable {
  public:
    virtual ~Fadable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace mg::engine
