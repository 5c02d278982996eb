// Mouse, touch, wheel and the back key, turned into what the game reacts to.
//
// Taps. One pointer at a time (the mouse, or the first finger down) can tap.
// On press the topmost thing under it is found: UI first (canvases by sort
// order, nodes in drawing order, the last one drawn wins; buttons, scroll
// views and images that block taps all count), and only when no UI is hit, a
// world TapArea through the world camera. Release without having dragged,
// still inside the pressed button or area, is a tap. Moving further than
// kDragThreshold turns the press into a drag: the button lets go and the
// nearest scroll view under it, if any, follows the finger and glides on
// release. A second finger cancels the press: two fingers never tap.
//
// Polling. The camera and other frame code read the pointer the way they
// would on a phone: held, pressed or released this frame, its position, the
// touches with their phases, the wheel. Events are stamped with the number of
// the frame that delivers them (App::InputFrame: events are read before the
// frame's number advances), and "this frame" compares that stamp against the
// frame counter, so the polls are true in the Update of that frame and
// nothing has to be reset between frames.
//
// Positions are canvas units, y up, origin at the bottom-left: the screen
// size the game sees is the canvas, 720×1280, whatever the window.
#pragma once

#include "base/Signal.h"
#include "engine/app/EventSink.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vec2.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace mg::engine {

class Button;
class Component;
class Node;
class Renderer;
class Scene;
class ScrollView;
class TapArea;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    std::int64_t fingerId = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
};

// Where input finds the live scene and the number of the frame that sees the
// input being read (App::InputFrame).
struct InputSources {
    std::function<Scene*()> scene;
    std::function<std::uint64_t()> frame;
};

// What lies under a point.
struct InputHit {
    // The topmost UI node that catches taps, or null.
    Node* ui = nullptr;
    Button* button = nullptr;
    ScrollView* scroll = nullptr;
    // A world tap target, only when no UI was hit.
    TapArea* tapArea = nullptr;
};

class Input : public EventSink {
  public:
    // Canvas units a press may wander before it becomes a drag.
    static constexpr float kDragThreshold = 14.0f;

    Input(const Renderer& renderer, InputSources sources);
    ~Input() override;

    bool OnEvent(const Event& event) override;

    InputHit HitTest(Vec2 canvasPoint) const;

    // --- polling ---
    Vec2 PointerPosition() const { return position_; }
    bool PointerHeld() const { return press_.active; }
    bool PointerPressedThisFrame() const { return pressedFrame_ == Frame(); }
    bool PointerReleasedThisFrame() const { return releasedFrame_ == Frame(); }
    // The current (or last) press began over UI: the world should ignore it.
    bool PressStartedOverUi() const { return press_.overUi; }
    bool IsDragging() const { return press_.active && press_.dragging; }
    std::vector<Touch> Touches() const;
    int TouchCount() const;
    bool TouchSupported() const;
    // Wheel notches this frame, positive away from the player, wherever the
    // mouse was.
    float WheelThisFrame() const { return wheelFrame_ == Frame() ? wheel_ : 0.0f; }
    // The part of this frame's wheel that no scroll view took (nor a panel
    // that catches taps, which keeps the wheel from the world behind it):
    // the wheel the world's camera scrolls with.
    float WorldWheelThisFrame() const { return wheelFrame_ == Frame() ? worldWheel_ : 0.0f; }

    // Esc on the desktop, the back key on a phone: closes the top dialog.
    Signal<>& BackPressed() { return backPressed_; }

  private:
    struct Press {
        bool active = false;
        bool dragging = false;
        bool cancelled = false;
        bool overUi = false;
        std::int64_t pointer = 0;
        Vec2 start{};
        Vec2 last{};
        // Weak, so a press survives its target being destroyed mid-gesture.
        Ref<Component> button;
        Ref<Component> scroll;
        Ref<Component> tapArea;
        // Recent (milliseconds, y) samples for the release velocity.
        std::vector<std::pair<std::uint64_t, float>> samples;
    };
    struct TrackedTouch {
        Touch touch;
        std::uint64_t frame = 0;
    };

    static constexpr std::int64_t kMousePointer = -1;

    std::uint64_t Frame() const { return sources_.frame ? sources_.frame() : 0; }
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromTouch(float fx, float fy) const;

    void OnFinger(const Event& touch);
    // True when a scroll view took the wheel.
    bool OnWheel(const Event& wheel);
    // True when someone listens for the back key.
    bool OnBack(const Event& key);
    void PointerDown(std::int64_t pointer, Vec2 at, std::uint64_t ms);
    void PointerMove(std::int64_t pointer, Vec2 at, std::uint64_t ms);
    void PointerUp(std::int64_t pointer, Vec2 at, std::uint64_t ms);
    void CancelPress();
    void TrackTouch(std::int64_t finger, Vec2 at, TouchPhase phase);
    static float ReleaseVelocity(const std::vector<std::pair<std::uint64_t, float>>& samples);
    bool StillOver(const Press& press, Vec2 at) const;

    const Renderer& renderer_;
    InputSources sources_;
    Press press_;
    Vec2 position_{};
    std::uint64_t pressedFrame_ = ~0ull;
    std::uint64_t releasedFrame_ = ~0ull;
    float wheel_ = 0.0f;
    float worldWheel_ = 0.0f;
    std::uint64_t wheelFrame_ = ~0ull;
    std::vector<TrackedTouch> touches_;
    Signal<> backPressed_;
};

}  // namespace mg::engine
