// BackgroundScroll: the world's backdrop behind the kitchen: the top map over
// the market and the delivery station, and a floor that never runs out.
//
// The floor is a handful of equal tiles laid on a fixed grid of the world
// (row k covers [k·h, (k+1)·h) for the row height h). Every frame the tiles
// take the grid rows around the camera's view, one spare row above and below,
// so the floor stays put while the camera moves, and a camera that moves later
// in the frame (its fling runs in the physics steps) never uncovers an edge.
// Rows above the top map's lower edge are never used: the floor starts under
// the top map. On every change of the selected world the top map and the
// tiles take that world's pictures.
#pragma once

#include "simulation/visuals/WorldLookComponent.h"

#include <vector>

namespace mg::engine {
class Sprite;
}

namespace mg {

class BackgroundScroll final : public WorldLookComponent {
  public:
    // The sprites belong to nodes of the same scene and outlive this
    // component (they are its node's children in the scene template). Rows
    // are rowHeight apart; tiles may be drawn a little taller so that no
    // seam shows where two meet.
    BackgroundScroll(Economy& economy, engine::Sprite& topMap, std::vector<engine::Sprite*> floor,
                     float rowHeight)
        : WorldLookComponent(economy),
          topMap_(topMap),
          floor_(std::move(floor)),
          rowHeight_(rowHeight > 0.01f ? rowHeight : 0.01f) {}

    // The lowest grid row the floor shows for a view with this lower edge.
    static int FirstRow(float viewBottom, float tileHeight);

  protected:
    void Update(double dt) override;
    void ApplyWorld(WorldType world) override;

  private:
    engine::Sprite& topMap_;
    std::vector<engine::Sprite*> floor_;
    float rowHeight_;
};

}  // namespace mg
