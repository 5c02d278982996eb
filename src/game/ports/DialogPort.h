// DialogPort: how a lower layer opens a dialog without knowing its class. A
// station's level button, a crew's level button, a chef tap or a purchase
// that needs confirming asks for a dialog by name; the ui layer provides the
// port (its dialog stack) to the service registry. With no provider the
// request is skipped, as for any missing reference.
//
// A dialog opens as MainCanvas/<name>, where <name> is the class name of the
// dialog's main component ("WorkstationLevelDialog", "ConfirmationDialog"):
// scripts and tests outside the code find it by that path.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace mg::engine {
class Node;
}

namespace mg {

// What the dialog is about. `subject` carries the dialog's own input (a
// station record, a crew's stats...; each dialog documents what it expects
// and ignores a context it cannot read). `text` and `amount` serve the
// confirmation dialogs; `onConfirm` / `onNo` are their answers, run once.
struct DialogContext {
    std::any subject;
    std::string text;
    std::string amount;
    std::function<void()> onConfirm;
    std::function<void()> onNo;
};

class DialogPort {
  public:
    virtual ~DialogPort() = default;
    // Opens the named dialog on top of the others and answers its node, or
    // null when no dialog of that name is registered.
    virtual engine::Node* OpenDialog(std::string_view name, DialogContext context) = 0;
    // Closes the named dialog if it is open (the top-most of that name).
    virtual void CloseDialog(std::string_view name) = 0;
    virtual bool IsOpen(std::string_view name) const = 0;
};

}  // namespace mg
