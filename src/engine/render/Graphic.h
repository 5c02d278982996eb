// The base of everything that draws: a colour (its alpha is what fades
// drive), and a Draw call the scene renderer makes with the placement it
// computed. A graphic under a Canvas is UI and fills its node's UiRect; any
// other graphic lives in the world and is seen through the world camera.
#pragma once

#include "base/Color.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawPlacement.h"
#include "engine/scene/Component.h"
#include "engine/tween/Fadable.h"

namespace mg::engine {

class Graphic : public Component, public Fadable {
  public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const override { return color_.a; }
    void SetAlpha(float alpha) override {
        color_.a = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
    }

    // World graphics draw in ascending order (ties in tree order); UI
    // graphics draw in tree order and ignore it.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The size a world graphic covers, in world units, centred on its node.
    // UI graphics take their size from the UiRect instead.
    Vec2 WorldSize() const { return worldSize_; }
    void SetWorldSize(Vec2 size) { worldSize_ = size; }

    virtual void Draw(DrawContext& context, const DrawPlacement& placement) = 0;

  private:
    Color color_{};
    int sortingOrder_ = 0;
    Vec2 worldSize_{1.0f, 1.0f};
};

}  // namespace mg::engine
