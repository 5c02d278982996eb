#include "simulation/events/KitchenEvents.h"

#include <memory>

namespace mg {
namespace {

std::unique_ptr<KitchenEvents>& Holder() {
    static std::unique_ptr<KitchenEvents> events = std::make_unique<KitchenEvents>();
    return events;
}

}  // namespace

KitchenEvents& TheKitchenEvents() {
    return *Holder();
}

void ResetKitchenEvents() {
    // Destroying an Event empties its subscriber list, so the handles that
    // components still hold stop calling anything.
    Holder() = std::make_unique<KitchenEvents>();
}

}  // namespace mg
