// Input events shaped as the app delivers them, for scripted taps, tests and
// benchmarks: injected into the app, they take the player's own input path.
//
// Window positions are in window pixels (y down) and round to the nearest
// pixel, as a real mouse reports them; finger positions are fractions of the
// window, as touches are reported. A timestamp of 0 means "now" to the input
// system.
#pragma once

#include "engine/app/Event.h"
#include "engine/scene/Vec2.h"

#include <cstdint>

namespace mg::engine {

// EventType::MouseDown or EventType::MouseUp (the left button).
Event MouseButtonEvent(EventType type, Vec2 window, std::uint64_t timestampMs = 0);
Event MouseMotionEvent(Vec2 window, bool leftHeld, std::uint64_t timestampMs = 0);
// EventType::FingerDown, FingerMotion or FingerUp on a touch screen.
Event FingerEvent(EventType type, std::int64_t finger, Vec2 fraction,
                  std::uint64_t timestampMs = 0);
// Positive notches scroll up, as a wheel turned away from the player.
Event WheelEvent(float notches, Vec2 window);
// Esc, or a phone's back key.
Event BackKeyEvent();

}  // namespace mg::engine
