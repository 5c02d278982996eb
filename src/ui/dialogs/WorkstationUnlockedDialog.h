// WorkstationUnlockedDialog: the announcement of a station that just opened:
// its dish, its name and how much one cook makes, over a sparkle.
//
// Opened through the dialog port as MainCanvas/WorkstationUnlockedDialog with
// the station's record as the subject; the context's onConfirm runs once when
// the player continues (the station plays its unlock animation then), and
// also when Esc closes the announcement, which is the same answer.
#pragma once

#include "data/records/WorkstationData.h"
#include "engine/scene/Component.h"
#include "ui/dialogs/DialogBackHandler.h"

#include <functional>

namespace mg {

class WorkstationUnlockedDialog final : public engine::Component, public DialogBackHandler {
  public:
    static constexpr std::string_view kName = "WorkstationUnlockedDialog";

    std::function<void()> OnContinue;

    void UpdateUnlockedDialog(const WorkstationData& workstation);
    void Continue();
    void OnBackPressed() override { Continue(); }

  protected:
    void OnDestroy() override;

  private:
    bool continued_ = false;
};

engine::Node& BuildWorkstationUnlockedDialog(engine::Node& canvas,
                                             const WorkstationData* workstation,
                                             std::function<void()> onContinue);

}  // namespace mg
