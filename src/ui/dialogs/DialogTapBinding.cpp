#include "ui/dialogs/DialogTapBinding.h"

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "ui/dialogs/DialogStack.h"

namespace mg {

void DialogTapBinding::Awake() {
    auto* stack = GetComponent<DialogStack>();
    const auto* services = GetApp().Services().Find<CoreServices>();
    if (stack == nullptr || services == nullptr) {
        return;
    }
    services_ = services;
    modal_ = stack->ModalChanged().Connect([this](bool modal) { Follow(modal); });
    Follow(stack->IsModal());
}

void DialogTapBinding::OnDestroy() {
    modal_.Reset();
    cover_.Release();
}

void DialogTapBinding::Follow(bool modal) {
    // Once the run's owner has withdrawn the services the records (and the
    // gate) may be gone: a dialog torn down then has nothing left to gate.
    if (GetApp().Services().Find<CoreServices>() != services_) {
        return;
    }
    if (modal && !cover_.IsHeld()) {
        cover_ = services_->records.tapGate.Hold("dialog");
    } else if (!modal) {
        cover_.Release();
    }
}

}  // namespace mg
