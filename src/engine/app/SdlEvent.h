// SDL's events turned into the engine's (Event.h). Used by the app's event
// phase only; the header names SDL's event type without its definition, so
// nothing that includes it pulls SDL in.
#pragma once

#include "engine/app/Event.h"

#include <optional>

union SDL_Event;

namespace mg::engine {

// Nothing for the events the game does not react to.
std::optional<Event> FromSdlEvent(const SDL_Event& event);

}  // namespace mg::engine
