// Drawing a keyed picture into a placement, shared by world sprites and UI
// images.
//
// Pictures rasterise at the pixel size they cover, rounded up to a ladder of
// sizes 12.5 % apart: a scale tween or the pressed look then reuses one or two
// rasterisations instead of making a new one every frame, and the picture
// stays sharp because it is never enlarged by more than that step.
#pragma once

#include "base/Color.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawPlacement.h"

#include <string_view>

namespace mg::engine {

int RasterBucket(float pixels);

struct PictureStyle {
    Color tint{};
    bool preserveAspect = true;
    bool flipX = false;
    bool flipY = false;
    // Draws the picture's shape in the tint alone (Pictures::Get).
    bool silhouette = false;
};

// False when the picture is missing (the lookup logs it once).
bool DrawPicture(DrawContext& context, std::string_view key, const DrawPlacement& placement,
                 const PictureStyle& style);

}  // namespace mg::engine
