// ConfirmationDialog: the generic yes/no question (the cloud-save prompt,
// moving a chef who already works elsewhere). Opened by name on the dialog
// stack as MainCanvas/ConfirmationDialog, or built standing alone.
//
// It answers at most once: the first tap on either button removes the dialog
// and runs that button's callback (a missing one is skipped); later taps, even
// in the same frame, do nothing. The dialog is removed before the callback
// runs, so a callback that opens the next dialog of the same kind does not
// have it closed under it. Esc and the back key are its "no".
#pragma once

#include "engine/scene/Component.h"
#include "ui/dialogs/DialogBackHandler.h"

#include <functional>
#include <string>
#include <string_view>

namespace mg {

namespace engine {
class Text;
}

using ConfirmTap = std::function<void()>;
using NoTap = std::function<void()>;

class ConfirmationDialog final : public engine::Component, public DialogBackHandler {
  public:
    static constexpr std::string_view kName = "ConfirmationDialog";

    explicit ConfirmationDialog(engine::Text* confirmText) : confirmText_(confirmText) {}

    ConfirmTap OnConfirmTap;
    NoTap OnNoTap;

    void SetConfirmText(std::string text);
    void ConfirmTapped();
    void NoTapped();
    void RemoveDialog();

    // Esc and the back key answer "no".
    void OnBackPressed() override { NoTapped(); }

  private:
    engine::Text* confirmText_;
    bool answered_ = false;
};

}  // namespace mg
