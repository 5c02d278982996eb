/*
 * Both taps share answered_, so an answer from one button also shuts out the other. RemoveDialog
 * closes the dialog without running either callback.
 */
#include "ui/hud/ConfirmationDialog.h"

#include "engine/render/Text.h"
#include "ui/hud/DialogAnswer.h"

#include <utility>

namespace mg {

void ConfirmationDialog::SetConfirmText(std::string text) {
    if (confirmText_ != nullptr) {
        confirmText_->SetText(std::move(text));
    }
}

void ConfirmationDialog::ConfirmTapped() {
    hud::AnswerOnce(*this, kName, answered_, OnConfirmTap);
}

void ConfirmationDialog::NoTapped() {
    hud::AnswerOnce(*this, kName, answered_, OnNoTap);
}

void ConfirmationDialog::RemoveDialog() {
    hud::RemoveDialogNode(*this, kName);
}

}  // namespace mg
