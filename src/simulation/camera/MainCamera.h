// MainCamera: moves the world camera up and down the kitchen column.
//
// Input. One pointer drives it: the mouse, or a single finger (a second finger
// cancels the press for the camera). A press becomes a pan only once the
// engine's input calls it a drag, so a tap stays a tap for the workstation or
// worker under it; from then on the world under the finger follows the finger
// exactly (the travel of the press up to that point is caught up at once, the
// way the scroll views do). On release the camera carries on with the
// finger's speed over the last tenth of a second and slows with linear drag;
// a finger that rested before lifting leaves the camera where it is. The wheel
// and the up and down buttons push the camera the same way. Pressing the world
// while the camera glides stops it, as a finger stops a spinning list.
//
// Ignored input. A press that starts over UI, or while GameSettings.
// canTapInGame is false, is not the camera's for its whole length. When taps
// in the game are switched off (a full-screen dialog opens) the camera
// freezes: the pan in progress is dropped and any glide stops, so nothing
// drifts behind the dialog.
//
// Bounds. The height stays in BoundsY: from 0, where the top map fills the top
// of the view, down to where the view's lower edge meets the column's bottom
// (kitchen::ColumnBottom + the camera's half-height), so the last
// station shows whole. A column shorter than the view does not scroll at all.
// The bounds follow Economy.SelectedWorldName. The glide runs in the physics
// steps, after Update, so the height is clamped once more after the steps
// (in a routine, which runs before drawing): no frame shows the camera past
// a bound, and a glide that reaches one ends there.
//
// Units. Pointer positions are canvas units (Input.h); the speeds below are
// canvas units per second, turned into world units through the camera's
// scale, so the feel does not depend on the window's size.
//
// Reading input. Update polls the engine's input: a press this frame begins
// a pan, the held pointer moves it, and the pointer no longer held ends it;
// the wheel is the part of this frame's wheel that no scroll view took.
#pragma once

#include "base/Signal.h"
#include "base/Subscription.h"
#include "economy/KitchenLayout.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "simulation/camera/DragVelocity.h"

namespace mg {

class Economy;
struct GameSettings;

namespace engine {
class Body;
class Camera;
class Input;
}  // namespace engine

class MainCamera final : public engine::Component {
  public:
    // The glide's linear drag: a glide travels its start speed / 3 in all.
    static constexpr float kLinearDrag = 3.0f;
    // Release speeds (canvas units per second): slower lets the camera stop
    // where the drag left it; faster is held to the cap.
    static constexpr float kMinFlingSpeed = 100.0f;
    static constexpr float kMaxFlingSpeed = 8000.0f;
    // World units per second the up and down buttons give (a push of
    // 1000 units/s² for one 0.02 s physics step), a glide of about 6.7 units.
    static constexpr float kButtonSpeed = 20.0f;
    // World units one wheel notch glides: half the distance between stations.
    static constexpr float kWheelStep = kitchen::kStationSpacing * 0.5f;
    // Below this speed (world units per second) a glide has come to rest.
    static constexpr float kRestSpeed = 0.05f;

    struct HeightRange {
        float lowest = 0.0f;
        float highest = 0.0f;
    };

    // The camera and the body are on this component's node.
    MainCamera(Economy& economy, GameSettings& settings, engine::Camera& camera, engine::Body& body)
        : economy_(economy), settings_(settings), camera_(camera), body_(body) {}

    HeightRange BoundsY() const { return bounds_; }
    // Recomputes the bounds for the selected world's column.
    void UpdateBounds();
    float Height() const;

    // The up and down buttons.
    void MoveUp() { Push(kButtonSpeed); }
    void MoveDown() { Push(-kButtonSpeed); }
    // Where the buttons hide: exactly at a bound.
    bool AtTopBound() const { return Height() == bounds_.highest; }
    bool AtBottomBound() const { return Height() == bounds_.lowest; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(double dt) override;

  private:
    bool CanTap() const;
    void ReadPointer(const engine::Input& input);
    void BeginPan(engine::Vec2 at);
    void PanCamera(engine::Vec2 newPanPosition);
    void EndPan(engine::Vec2 newPanPosition);
    void CancelPan();
    void Freeze();
    void Push(float speed);
    void Scroll(float notches);
    void MoveBy(float dy);
    float MaxWorldSpeed() const;
    engine::Routine KeepInBounds();
    void Clamp();

    Economy& economy_;
    GameSettings& settings_;
    engine::Camera& camera_;
    engine::Body& body_;
    HeightRange bounds_{};

    // The press in progress, when it is the camera's.
    bool startedPan_ = false;
    // The press has become a drag and moves the camera.
    bool panDragging_ = false;
    engine::Vec2 pressPosition_{};
    engine::Vec2 lastPanPosition_{};
    DragVelocity dragVelocity_;

    engine::RoutineId keepInBounds_{};
    Subscription selectedWorld_;
    Subscription canTap_;
};

}  // namespace mg
