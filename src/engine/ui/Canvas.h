// The root of a UI tree: everything below a Canvas is laid out in canvas units
// (720×1280, y up, origin at the bottom-left) and drawn over the world, in
// tree order, canvases by ascending sort order. The canvas's camera is fixed:
// canvas units map straight to the screen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace mg::engine {

class Canvas : public Component {
  public:
    static constexpr Vec2 kSize{720.0f, 1280.0f};

    explicit Canvas(int sortOrder = 0) : sortOrder_(sortOrder) {}

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

  private:
    int sortOrder_ = 0;
};

}  // namespace mg::engine
