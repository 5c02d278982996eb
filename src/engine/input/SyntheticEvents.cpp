/*
 * Builds input events through one helper that fills the type, position and timestamp, leaving each
 * public function to add only its own extra field. Window positions are rounded on the way in.
 */
#include "engine/input/SyntheticEvents.h"

#include <cmath>

namespace mg::engine {
namespace {

Vec2 Pixel(Vec2 window) {
    // Halves round away from zero: 10.5 becomes 11.
    return Vec2{std::round(window.x), std::round(window.y)};
}

Event Make(EventType type, Vec2 position, std::uint64_t timestampMs) {
    Event event;
    event.type = type;
    event.position = position;
    event.timestampMs = timestampMs;
    return event;
}

}  // namespace

Event MouseButtonEvent(EventType type, Vec2 window, std::uint64_t timestampMs) {
    return Make(type, Pixel(window), timestampMs);
}

Event MouseMotionEvent(Vec2 window, bool leftHeld, std::uint64_t timestampMs) {
    Event event = Make(EventType::MouseMotion, Pixel(window), timestampMs);
    event.leftHeld = leftHeld;
    return event;
}

Event FingerEvent(EventType type, std::int64_t finger, Vec2 fraction, std::uint64_t timestampMs) {
    // The fraction skips Pixel: rounding would push 0.4 to 0 and 0.6 to 1, the window's edges.
    Event event = Make(type, fraction, timestampMs);
    event.finger = finger;
    return event;
}

Event WheelEvent(float notches, Vec2 window) {
    Event event = Make(EventType::Wheel, Pixel(window), 0);
    event.wheelNotches = notches;
    return event;
}

Event BackKeyEvent() {
    return Make(EventType::Back, {}, 0);
}

}  // namespace mg::engine
