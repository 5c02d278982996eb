// Input events shaped as SDL delivers them, for scripted taps, tests and
// benchmarks: injected into the app, they take the player's own input path.
//
// Window positions are in window pixels and round to the nearest pixel;
// finger positions are fractions of the window, as SDL reports touches. A
// timestamp of 0 means "now" to the input system.
#pragma once

#include <SDL.h>

namespace mg::engine {

// SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP with the left button.
SDL_Event MouseButtonEvent(Uint32 type, SDL_FPoint window, Uint32 windowId = 0);
SDL_Event MouseMotionEvent(SDL_FPoint window, bool leftHeld, Uint32 timestamp = 0);
// SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP on a touch screen.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, SDL_FPoint fraction, Uint32 timestamp = 0);
// Positive notches scroll up, as a wheel turned away from the player.
SDL_Event WheelEvent(float notches, SDL_FPoint window);
SDL_Event KeyDownEvent(SDL_Keycode key);

}  // namespace mg::engine
