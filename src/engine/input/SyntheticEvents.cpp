#include "engine/input/SyntheticEvents.h"

#include <cmath>

namespace mg::engine {
namespace {

Sint32 Pixel(float coordinate) {
    return static_cast<Sint32>(std::lround(coordinate));
}

// Any touch device but SDL's stand-in for the mouse.
constexpr SDL_TouchID kTouchScreen = 1;

}  // namespace

SDL_Event MouseButtonEvent(Uint32 type, SDL_FPoint window, Uint32 windowId) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = windowId;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = Pixel(window.x);
    event.button.y = Pixel(window.y);
    return event;
}

SDL_Event MouseMotionEvent(SDL_FPoint window, bool leftHeld, Uint32 timestamp) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.timestamp = timestamp;
    event.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    event.motion.x = Pixel(window.x);
    event.motion.y = Pixel(window.y);
    return event;
}

SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, SDL_FPoint fraction, Uint32 timestamp) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.timestamp = timestamp;
    event.tfinger.touchId = kTouchScreen;
    event.tfinger.fingerId = finger;
    event.tfinger.x = fraction.x;
    event.tfinger.y = fraction.y;
    return event;
}

SDL_Event WheelEvent(float notches, SDL_FPoint window) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.mouseX = Pixel(window.x);
    event.wheel.mouseY = Pixel(window.y);
    return event;
}

SDL_Event KeyDownEvent(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    return event;
}

}  // namespace mg::engine
