// SDL's events as the app hands them on: what the game reacts to keeps its
// meaning, and what would be handled twice or not at all is dropped.
#include "engine/app/SdlEvent.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace mg::engine {
namespace {

// All other fields start at zero, so a test sets just those that matter to its case.
SDL_Event Of(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

TEST(SdlEventTest, LifecycleAndWindowEventsKeepTheirMeaning) {
    const std::pair<SDL_Event, EventType> cases[] = {
        {Of(SDL_QUIT), EventType::Quit},
        {Of(SDL_APP_TERMINATING), EventType::Quit},
        {Of(SDL_APP_WILLENTERBACKGROUND), EventType::EnterBackground},
        {Of(SDL_APP_DIDENTERFOREGROUND), EventType::EnterForeground},
    };
    for (const auto& [sdl, type] : cases) {
        // Both SDL_QUIT and the system's terminating event arrive as the same Quit, so the game
        // has one way to end.
        const std::optional<Event> event = FromSdlEvent(sdl);
        ASSERT_TRUE(event) << sdl.type;
        EXPECT_EQ(event->type, type) << sdl.type;
    }
    SDL_Event window = Of(SDL_WINDOWEVENT);
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    EXPECT_EQ(FromSdlEvent(window)->type, EventType::Minimized);
    // Window events share one SDL type and differ in this inner code. A move means nothing to the
    // game and yields no event.
    window.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(FromSdlEvent(window));
}

TEST(SdlEventTest, PointerEventsCarryTheirPlaceAndTime) {
    SDL_Event down = Of(SDL_MOUSEBUTTONDOWN);
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 12;
    down.button.y = 34;
    down.button.timestamp = 500;
    const std::optional<Event> mouse = FromSdlEvent(down);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->type, EventType::MouseDown);
    EXPECT_EQ(mouse->position.x, 12.0f);
    EXPECT_EQ(mouse->position.y, 34.0f);
    EXPECT_EQ(mouse->timestampMs, 500u);

    SDL_Event finger = Of(SDL_FINGERMOTION);
    // This id must differ from SDL_MOUSE_TOUCHID, which marks touches SDL made from the mouse and
    // which are dropped.
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 9;
    finger.tfinger.x = 0.25f;
    const std::optional<Event> touch = FromSdlEvent(finger);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->type, EventType::FingerMotion);
    EXPECT_EQ(touch->finger, 9);
    // SDL gives finger positions as fractions of the window, and the conversion passes them on
    // unscaled, unlike the mouse's pixels above.
    EXPECT_EQ(touch->position.x, 0.25f);

    SDL_Event motion = Of(SDL_MOUSEMOTION);
    // A motion event has no single button; SDL reports the held ones as a bit mask.
    motion.motion.state = SDL_BUTTON_LMASK;
    EXPECT_TRUE(FromSdlEvent(motion)->leftHeld);
}

TEST(SdlEventTest, AFlippedWheelTurnsAwayFromThePlayerAsPositive) {
    SDL_Event wheel = Of(SDL_MOUSEWHEEL);
    wheel.wheel.preciseY = 1.5f;
    EXPECT_FLOAT_EQ(FromSdlEvent(wheel)->wheelNotches, 1.5f);
    // With a flipped direction SDL reports the opposite sign, so the conversion negates it: 1.5
    // becomes -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_FLOAT_EQ(FromSdlEvent(wheel)->wheelNotches, -1.5f);
}

TEST(SdlEventTest, EscapeAndBackAreTheBackKeyAndOtherKeysAreDropped) {
    SDL_Event key = Of(SDL_KEYDOWN);
    for (const SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        key.key.keysym.sym = back;
        // Key repeats are passed on with their flag, which leaves the choice to ignore them to the
        // receiver.
        key.key.repeat = 1;
        const std::optional<Event> event = FromSdlEvent(key);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->type, EventType::Back);
        EXPECT_TRUE(event->repeat);
    }
    key.key.keysym.sym = SDLK_a;
    EXPECT_FALSE(FromSdlEvent(key));
}

// SDL can report one touch also as a mouse event and one click also as a touch, so the copies are
// dropped by their source id. The right button and text input have no use here.
TEST(SdlEventTest, WhatWouldBeHandledTwiceOrNotAtAllIsDropped) {
    SDL_Event fromTouch = Of(SDL_MOUSEBUTTONDOWN);
    // The left button is accepted from a real mouse, so only the touch source id can be the reason
    // for dropping this event.
    fromTouch.button.button = SDL_BUTTON_LEFT;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event right = Of(SDL_MOUSEBUTTONUP);
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_Event motionFromTouch = Of(SDL_MOUSEMOTION);
    motionFromTouch.motion.which = SDL_TOUCH_MOUSEID;
    SDL_Event fingerFromMouse = Of(SDL_FINGERDOWN);
    fingerFromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    for (const SDL_Event& event :
         {fromTouch, right, motionFromTouch, fingerFromMouse, Of(SDL_TEXTINPUT)}) {
        EXPECT_FALSE(FromSdlEvent(event)) << event.type;
    }
}

}  // namespace
}  // namespace mg::engine
