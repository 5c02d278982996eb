// SuperCashConfirmPurchaseDialog: the confirmation of every super-cash spend
// (the shop's chefs and cash, skipping an unlock timer), showing the cost
// beside a gem and the question. Opened by name on the dialog stack as
// MainCanvas/SuperCashConfirmPurchaseDialog, or built standing alone.
//
// It answers at most once, as ConfirmationDialog does: the first tap removes
// the dialog, then runs that button's callback if one is set. Esc and the
// back key are its "no".
#pragma once

#include "engine/scene/Component.h"
#include "ui/dialogs/DialogBackHandler.h"
#include "ui/hud/ConfirmationDialog.h"

#include <functional>
#include <string>
#include <string_view>

namespace mg {

namespace engine {
class Text;
}

using OnDenyConfirmSuperCashPurchase = std::function<void()>;

class SuperCashConfirmPurchaseDialog final : public engine::Component, public DialogBackHandler {
  public:
    static constexpr std::string_view kName = "SuperCashConfirmPurchaseDialog";

    SuperCashConfirmPurchaseDialog(engine::Text* costAmount, engine::Text* confirmText)
        : costAmount_(costAmount), confirmText_(confirmText) {}

    ConfirmTap OnConfirmTap;
    NoTap OnNoTap;

    // The cost as shown (the caller's short form).
    void SetAmountText(std::string text);
    void SetConfirmText(std::string text);
    void ConfirmTapped();
    void NoTapped();
    void RemoveDialog();

    // Esc and the back key answer "no".
    void OnBackPressed() override { NoTapped(); }

  private:
    engine::Text* costAmount_;
    engine::Text* confirmText_;
    bool answered_ = false;
};

}  // namespace mg
