// ChefPassiveEffects: the block of effect lines under a chef on the cards, the
// list rows, the booklet and the level dialog. A line shows only for what the
// chef actually improves, so a cook-speed chef reads as one line
// ("0.5s faster cooking") rather than three with zeros in them.
//
// The lines are the children CookSpeedText, IngredientsText and CashText; an
// empty chef (no name) hides all three.
#pragma once

#include "data/records/ChefData.h"
#include "engine/scene/Component.h"

#include <string>

namespace mg {

// The three line texts for `chef`; an empty text means the line is hidden.
struct ChefEffectLines {
    std::string cookSpeed;
    std::string ingredients;
    std::string cash;
};
ChefEffectLines EffectLinesOf(const ChefData& chef);

class ChefPassiveEffects final : public engine::Component {
  public:
    void UpdateDisplay(const ChefData* chef);
};

// The block as a child of `parent`: `width` wide, the lines stacked from its
// top, in the given font size.
ChefPassiveEffects& BuildChefPassiveEffects(engine::Node& parent, float width,
                                            float fontSize = 26.0f);

}  // namespace mg
