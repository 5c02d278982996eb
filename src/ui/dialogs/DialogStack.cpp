/*
 * Keeps the open dialogs in a list, bottom first, and derives the backdrop and the modal flag from
 * it. A successful open, a close, the back key and every Update pass through Settle, which drops
 * dead entries, places the backdrop and signals a change. Entries refer to nodes through Refs that
 * are tested before use, so a dialog may be destroyed from outside without telling the stack.
 */
#include "ui/dialogs/DialogStack.h"

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/system/DeviceLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/look/Palette.h"
#include "platform/ads/AdScreen.h"
#include "ui/dialogs/DialogBackHandler.h"

#include <algorithm>
#include <utility>

namespace mg {

void DialogStack::Register(std::string name, DialogFactory factory) {
    // Registering a name a second time replaces its factory.
    factories_[std::move(name)] = std::move(factory);
}

bool DialogStack::Has(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

void DialogStack::Awake() {
    GetApp().Services().Provide<DialogPort>(*this);
    GetApp().Services().Provide<DialogFactories>(*this);
}

void DialogStack::OnDestroy() {
    // Each port is withdrawn only while it still points here, so another stack that has taken over
    // keeps its registration.
    if (GetApp().Services().Find<DialogPort>() == this) {
        GetApp().Services().Withdraw<DialogPort>();
    }
    if (GetApp().Services().Find<DialogFactories>() == this) {
        GetApp().Services().Withdraw<DialogFactories>();
    }
}

void DialogStack::OnEnable() {
    // Without a view (some headless tests) there is no back key to hear.
    if (auto* input = GetApp().Services().Find<engine::Input>()) {
        // The handler captures this, so OnDisable resets the subscription; a disabled stack does
        // not react to the back key.
        back_ = input->BackPressed().Connect([this] { Back(); });
    }
}

void DialogStack::OnDisable() {
    back_.Reset();
}

void DialogStack::Update(double) {
    Settle();
}

engine::Node* DialogStack::OpenDialog(std::string_view name, DialogContext context) {
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        engine::LogWarning("(ZORVIKGames) No dialog is called " + std::string(name));
        return nullptr;
    }
    // The factory runs before the entry is added: until it returns, IsOpen does not count this
    // dialog, and a dialog opened from inside the factory would be listed below it.
    engine::Node& dialog = factory->second(GetNode(), std::move(context));
    dialog.SetName(std::string(name));
    open_.push_back({std::string(name), dialog.GetRef()});
    Settle();
    return &dialog;
}

void DialogStack::CloseDialog(std::string_view name) {
    // Searches from the top, so of two open dialogs with the same name only the upper one closes.
    // Entries already going are passed over, so a second call reaches the lower one.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (it->name == name && !IsGone(*it)) {
            it->node->Destroy();
            break;
        }
    }
    Settle();
}

bool DialogStack::IsOpen(std::string_view name) const {
    return std::any_of(open_.begin(), open_.end(),
                       [name](const Entry& e) { return e.name == name && !IsGone(e); });
}

void DialogStack::Close(engine::Node& node) {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (!IsGone(*it) && node.IsDescendantOf(*it->node.Get())) {
            it->node->Destroy();
            break;
        }
    }
    Settle();
}

bool DialogStack::Back() {
    Settle();
    // A full-screen ad covers the dialogs and has the back key to itself,
    // as its own screen does on a phone.
    if (const auto* ad = GetApp().Services().Find<platform::AdScreen>(); ad && ad->IsShowing()) {
        return false;
    }
    engine::Node* top = Top();
    if (top == nullptr) {
        return false;
    }
    if (auto* handler = top->GetComponent<DialogBackHandler>()) {
        // Its own close decides; a dialog that must be answered may stay.
        handler->OnBackPressed();
    } else {
        top->Destroy();
    }
    Settle();
    // True even when the handler kept its dialog open, since the key press has been used.
    return true;
}

std::vector<engine::Node*> DialogStack::OpenDialogs() const {
    std::vector<engine::Node*> nodes;
    for (const Entry& entry : open_) {
        if (!IsGone(entry)) {
            nodes.push_back(entry.node.Get());
        }
    }
    return nodes;
}

engine::Node* DialogStack::Top() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (!IsGone(*it)) {
            return it->node.Get();
        }
    }
    return nullptr;
}

bool DialogStack::IsGone(const Entry& entry) {
    const engine::Node* node = entry.node.Get();
    // Both tests are needed: a destroyed node may still be reachable through its Ref, and counting
    // it as gone lets the dialog leave the list without waiting for the node to vanish.
    return node == nullptr || node->IsDestroyed();
}

void DialogStack::Settle() {
    std::erase_if(open_, &DialogStack::IsGone);
    engine::Node* top = Top();
    PlaceBackdrop(top);
    const bool modal = top != nullptr;
    if (modal != modal_) {
        // Stored before the signal goes out, so a listener that reads IsModal, or calls back into
        // the stack, meets the new state and does not set off the same signal again.
        modal_ = modal;
        modalChanged_.Emit(modal);
    }
}

void DialogStack::PlaceBackdrop(engine::Node* top) {
    if (top == nullptr) {
        if (engine::Node* backdrop = backdrop_.Get()) {
            // Hidden rather than destroyed, so the next dialog reuses the same node.
            backdrop->SetActive(false);
        }
        return;
    }
    engine::Node& backdrop = Backdrop();
    backdrop.SetActive(true);
    // Drawn, and so hit, just before the top dialog: above the HUD and every
    // lower dialog.
    const std::size_t topIndex = top->SiblingIndex();
    const std::size_t at = backdrop.SiblingIndex();
    // Moving the backdrop up first takes it out of its old place, which shifts the top dialog down
    // by one. With the backdrop at 2 and the dialog at 5 the target is 4, and the dialog ends at 5
    // again. With the backdrop at 6 and the dialog at 5 the target is 5, which pushes the dialog
    // to 6.
    backdrop.SetSiblingIndex(at < topIndex ? topIndex - 1 : topIndex);
}

engine::Node& DialogStack::Backdrop() {
    // Built on first need, and built anew if the earlier node is gone.
    if (engine::Node* existing = backdrop_.Get()) {
        return *existing;
    }
    engine::Node& backdrop = GetNode().CreateChild(std::string(kBackdropName));
    backdrop.AddComponent<engine::UiRect>().Fill();
    backdrop.AddComponent<engine::Image>(palette::kBackdrop).SetBlocksTaps(true);
    backdrop_ = backdrop.GetRef();
    return backdrop;
}

}  // namespace mg
