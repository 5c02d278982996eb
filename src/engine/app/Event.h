// The input and window events the app hands its sinks, in the engine's own
// terms: what the game reacts to, without the platform layer's types. The app
// turns SDL's events into these (SdlEvent.cpp) and drops the ones nothing
// reacts to: other mouse buttons, other keys, the mouse events SDL makes up
// from touches and the touches it makes up from the mouse.
#pragma once

#include "engine/scene/Vec2.h"

#include <cstdint>

namespace mg::engine {

enum class EventType : std::uint8_t {
    // The window closed, or the system ends the app.
    Quit,
    // A phone sends the app to the background, or brings it back.
    EnterBackground,
    EnterForeground,
    FocusGained,
    FocusLost,
    // A desktop window minimised or restored: the background of the desktop.
    Minimized,
    Restored,
    // The left mouse button; position in window pixels, y down.
    MouseDown,
    MouseUp,
    MouseMotion,
    // A finger on a touch screen; position in fractions of the window.
    FingerDown,
    FingerMotion,
    FingerUp,
    // The wheel; position is the mouse's, in window pixels.
    Wheel,
    // Esc on the desktop, the back key on a phone.
    Back,
};

struct Event {
    EventType type = EventType::Quit;
    // Milliseconds on the platform's tick clock; 0 means "now".
    std::uint64_t timestampMs = 0;
    Vec2 position{};
    // Which finger, for finger events.
    std::int64_t finger = 0;
    // Wheel notches, positive away from the player (already corrected for a
    // flipped wheel).
    float wheelNotches = 0.0f;
    // Mouse motion: the left button is held.
    bool leftHeld = false;
    // Back: the key is held and repeating.
    bool repeat = false;
};

}  // namespace mg::engine
