// WorkstationDish: the dish a workstation cooks, drawn on the Sprite of the
// same node from the record's stationName. A locked station shows its dish
// faded, a promise of what buying it brings; an active one in full colour. A
// station whose name has no picture shows none (the sprite is switched off,
// so nothing is drawn and nothing is reported missing every frame).
#pragma once

#include "base/Color.h"
#include "base/Subscription.h"
#include "data/records/WorkstationData.h"
#include "engine/scene/Component.h"

#include <memory>

namespace mg {

class WorkstationDish final : public engine::Component {
  public:
    // The look of the dish on a station not yet bought.
    static constexpr Color kLockedTint{0.78f, 0.72f, 0.66f, 0.55f};

    void SetWorkstation(std::shared_ptr<WorkstationData> workstation);

  protected:
    void Start() override;

  private:
    void Follow();
    void Redraw(bool active);

    std::shared_ptr<WorkstationData> workstation_;
    Subscription active_;
};

}  // namespace mg
