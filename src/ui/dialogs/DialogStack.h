// DialogStack: the main scene's dialogs, one above the other, on the canvas
// node it sits on ("MainCanvas").
//
// Dialogs are opened by name through factories registered the way scenes are
// (Register("ConfirmationDialog", factory)). A factory builds the dialog under
// the canvas and answers its node; the stack names that node after the
// registered name, which is the class of the dialog's main component, so a
// dialog is always found at MainCanvas/<ClassName>. The opener's
// DialogContext goes to the factory whole, callbacks included.
//
// While any dialog is open one full-screen backdrop ("DialogBackdrop", an
// image that blocks taps) sits right below the top dialog: nothing under it,
// the HUD, the kitchen or a lower dialog, can be tapped. Esc and the back key
// close the top dialog through its own close (DialogBackHandler) when it has
// one.
//
// A dialog may close itself by destroying its node (its own "remove" button);
// the stack notices in its next Update and moves the backdrop down or away.
// The stack's modal state is "some dialog is open"; ModalChanged tells when
// it flips, and DialogTapBinding turns that into the tap gate's "dialog" cover.
//
// The stack provides itself as the DialogPort while it is awake, so every
// layer below opens dialogs without knowing this class.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ports/DialogFactories.h"
#include "game/ports/DialogPort.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

class DialogStack final : public engine::Component, public DialogPort, public DialogFactories {
  public:
    static constexpr std::string_view kBackdropName = "DialogBackdrop";

    // --- DialogFactories ---
    void Register(std::string name, DialogFactory factory) override;
    bool Has(std::string_view name) const;

    // --- DialogPort ---
    // An unknown name is logged and answers null; nothing opens.
    engine::Node* OpenDialog(std::string_view name, DialogContext context) override;
    void CloseDialog(std::string_view name) override;
    bool IsOpen(std::string_view name) const override;

    // Closes the dialog that `node` is, or lies inside. Other nodes are ignored.
    void Close(engine::Node& node);
    // Esc / back: the top dialog's own close if it has one, else the stack
    // closes it. False when no dialog is open.
    bool Back();

    // The open dialogs' nodes, bottom first.
    std::vector<engine::Node*> OpenDialogs() const;
    engine::Node* Top() const;
    bool IsModal() const { return modal_; }
    // Emitted with the new state when the first dialog opens and when the
    // last one closes.
    Signal<bool>& ModalChanged() { return modalChanged_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(double dt) override;
    void OnDestroy() override;

  private:
    struct Entry {
        std::string name;
        engine::Ref<engine::Node> node;
    };

    // Forgets dialogs whose nodes are gone or going, then puts the backdrop
    // below the top one and reports a change of the modal state.
    void Settle();
    void PlaceBackdrop(engine::Node* top);
    engine::Node& Backdrop();
    static bool IsGone(const Entry& entry);

    std::map<std::string, DialogFactory, std::less<>> factories_;
    std::vector<Entry> open_;
    engine::Ref<engine::Node> backdrop_;
    bool modal_ = false;
    Signal<bool> modalChanged_;
    Subscription back_;
};

}  // namespace mg
