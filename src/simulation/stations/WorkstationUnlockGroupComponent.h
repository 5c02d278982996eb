// WorkstationUnlockGroupComponent: the burst a station plays the moment the
// player leaves its announcement: sparkles fly out from the station's middle
// and fade, then the group hides itself again (UnlockAnimationComplete), so
// a later opening of another station can play its own.
//
// The group is the station's child "WorkstationUnlockGroup", hidden until
// played. PlayUnlock sets its animator's "unlock" trigger when it carries an
// animator, and always plays the burst with tweens that end in
// UnlockAnimationComplete.
#pragma once

#include "engine/scene/Component.h"

namespace mg {

class WorkstationUnlockGroupComponent final : public engine::Component {
  public:
    static constexpr double kBurstSeconds = 0.9;

    // Shows the group and plays the burst once.
    void PlayUnlock();
    // The end of the burst: hides the group.
    void UnlockAnimationComplete();

    bool IsPlaying() const { return playing_; }

  private:
    bool playing_ = false;
};

// The hidden group, with its sparkles, as a child of the station node.
WorkstationUnlockGroupComponent& BuildWorkstationUnlockGroup(engine::Node& station);

}  // namespace mg
