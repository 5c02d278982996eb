// RegionHelper: a small text showing where the geolocation service places the
// player: "Locating..." while the look-up runs, then the country's name, or
// "error : " and the reason when the service could not be reached.
//
// A developer's aid: in a release build it hides itself, as a player has no
// use for the look-up's errors on the loading screen.
#pragma once

#include "engine/render/Text.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace mg {

class RegionHelper final : public engine::Component {
  public:
    static constexpr const char* kLocating = "Locating...";

    // The text it writes to; on the same node when not set.
    engine::Text* text = nullptr;

  protected:
    void Start() override;

  private:
    engine::Routine Locate();
};

}  // namespace mg
