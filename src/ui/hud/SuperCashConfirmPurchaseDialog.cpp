/*
 * Works as the generic dialog does, with a second text for the cost. The first answer sets
 * answered_ and blocks both buttons, while RemoveDialog closes without an answer.
 */
#include "ui/hud/SuperCashConfirmPurchaseDialog.h"

#include "engine/render/Text.h"
#include "ui/hud/DialogAnswer.h"

#include <utility>

namespace mg {

// Either text may be null; its setter then does nothing.
void SuperCashConfirmPurchaseDialog::SetAmountText(std::string text) {
    if (costAmount_ != nullptr) {
        costAmount_->SetText(std::move(text));
    }
}

void SuperCashConfirmPurchaseDialog::SetConfirmText(std::string text) {
    if (confirmText_ != nullptr) {
        confirmText_->SetText(std::move(text));
    }
}

void SuperCashConfirmPurchaseDialog::ConfirmTapped() {
    hud::AnswerOnce(*this, kName, answered_, OnConfirmTap);
}

void SuperCashConfirmPurchaseDialog::NoTapped() {
    hud::AnswerOnce(*this, kName, answered_, OnNoTap);
}

void SuperCashConfirmPurchaseDialog::RemoveDialog() {
    hud::RemoveDialogNode(*this, kName);
}

}  // namespace mg
