// Builds the triangles of a filled rounded rectangle, our own code so panels
// look the same on every renderer (the software renderer included).
//
// The shape is a fan over a ring of points that follows the rounded outline,
// plus a thin feather ring outside it whose outer vertices are transparent:
// the same trick immediate-mode UIs use for anti-aliased fills, and a wide
// feather doubles as a soft drop shadow. Colours blend from top to bottom, so a
// panel can carry a gentle vertical gradient for free. Coordinates are output
// pixels.
#pragma once

#include "base/Color.h"
#include "engine/render/RectF.h"

#include <SDL.h>

#include <vector>

namespace mg::engine {

struct RoundedRectMesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// radius is clamped to half the shorter side; feather is the width of the
// fading edge (1 px gives a crisp anti-aliased edge).
RoundedRectMesh BuildRoundedRect(const RectF& pixels, float radius, Color top, Color bottom,
                                 float feather);
// The same into `mesh` (emptied first), reusing its buffers: what a renderer
// drawing hundreds of panels a frame calls.
void BuildRoundedRect(const RectF& pixels, float radius, Color top, Color bottom, float feather,
                      RoundedRectMesh& mesh);

}  // namespace mg::engine
