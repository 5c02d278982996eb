// One switch over SDL's event types. Mouse events SDL synthesises from
// touches, and touches it synthesises from the mouse, are dropped here, so the
// pointer model never sees one contact twice.
#include "engine/app/SdlEvent.h"

#include <SDL2/SDL.h>

namespace mg::engine {
namespace {

// Turns one SDL event into at most one engine event. FromSdlEvent looks at the type first, because
// that decides which member of the SDL union may be read, and passes that member to the matching
// helper; an empty result means the event is dropped, and the app's read loop skips it. The
// helpers build their result through At, which leaves finger, wheelNotches, leftHeld and repeat at
// their defaults, so a helper that needs one sets it afterwards. No state is kept between calls.
Event At(EventType type, Uint32 timestamp, Vec2 position) {
    Event event;
    event.type = type;
    event.timestampMs = timestamp;
    event.position = position;
    return event;
}

Vec2 Pixel(Sint32 x, Sint32 y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
}

std::optional<Event> FromWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return At(EventType::FocusGained, window.timestamp, {});
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return At(EventType::FocusLost, window.timestamp, {});
        case SDL_WINDOWEVENT_MINIMIZED:
            return At(EventType::Minimized, window.timestamp, {});
        case SDL_WINDOWEVENT_RESTORED:
            return At(EventType::Restored, window.timestamp, {});
        default:
            return std::nullopt;
    }
}

std::optional<Event> FromMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    // Only button-down and button-up events are routed here, so whatever is not a press is a
    // release.
    const EventType type =
        button.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
    return At(type, button.timestamp, Pixel(button.x, button.y));
}

std::optional<Event> FromMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    Event event = At(EventType::MouseMotion, motion.timestamp, Pixel(motion.x, motion.y));
    // The state is a bit mask of held buttons, so leftHeld stays true while other buttons are down
    // too.
    event.leftHeld = (motion.state & SDL_BUTTON_LMASK) != 0;
    return event;
}

std::optional<Event> FromFinger(const SDL_TouchFingerEvent& touch) {
    if (touch.touchId == SDL_MOUSE_TOUCHID) {
        return std::nullopt;
    }
    const EventType type = touch.type == SDL_FINGERDOWN     ? EventType::FingerDown
                           : touch.type == SDL_FINGERMOTION ? EventType::FingerMotion
                                                            : EventType::FingerUp;
    // SDL gives finger positions as fractions of the window, so they skip Pixel and can't be
    // compared with mouse positions without scaling.
    Event event = At(type, touch.timestamp, Vec2{touch.x, touch.y});
    event.finger = static_cast<std::int64_t>(touch.fingerId);
    return event;
}

Event FromWheel(const SDL_MouseWheelEvent& wheel) {
    Event event = At(EventType::Wheel, wheel.timestamp, Pixel(wheel.mouseX, wheel.mouseY));
    // A flipped wheel reports its values negated, so a preciseY of -1.5 becomes 1.5 here;
    // fractions of a notch are kept.
    event.wheelNotches =
        wheel.preciseY * (wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
    return event;
}

// Key releases are never translated: Back arrives on the press, then again with repeat set while
// the key is held.
std::optional<Event> FromKeyDown(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym != SDLK_ESCAPE && key.keysym.sym != SDLK_AC_BACK) {
        return std::nullopt;
    }
    Event event = At(EventType::Back, key.timestamp, {});
    event.repeat = key.repeat != 0;
    return event;
}

}  // namespace

std::optional<Event> FromSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Every SDL event struct starts with type and timestamp, so the common member is valid
            // whichever case matched.
            return At(EventType::Quit, event.common.timestamp, {});
        case SDL_APP_WILLENTERBACKGROUND:
            return At(EventType::EnterBackground, event.common.timestamp, {});
        case SDL_APP_DIDENTERFOREGROUND:
            return At(EventType::EnterForeground, event.common.timestamp, {});
        case SDL_WINDOWEVENT:
            return FromWindowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FromMouseButton(event.button);
        case SDL_MOUSEMOTION:
            return FromMouseMotion(event.motion);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return FromFinger(event.tfinger);
        case SDL_MOUSEWHEEL:
            return FromWheel(event.wheel);
        case SDL_KEYDOWN:
            return FromKeyDown(event.key);
        default:
            return std::nullopt;
    }
}

}  // namespace mg::engine
