// DialogTapBinding: the one link between the dialog stack and the game's tap
// gate. It sits beside the DialogStack on the canvas node, follows the stack's
// modal signal, and holds the gate's "dialog" cover for exactly as long as a
// dialog is open; the gate then writes GameSettings.canTapInGame. When the
// stack goes with its scene (a world change with a dialog still up), the
// binding goes too and its cover with it, so the next scene starts tappable.
//
// Without the game's services (a test of the stack alone) it binds nothing.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "game/game/TapGate.h"

namespace mg {

struct CoreServices;

class DialogTapBinding final : public engine::Component {
  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Follow(bool modal);

    const CoreServices* services_ = nullptr;
    TapGate::Cover cover_;
    Subscription modal_;
};

}  // namespace mg
