#include "simulation/camera/MainCamera.h"

#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mg {

void MainCamera::Start() {
    selectedWorld_ =
        economy_.SelectedWorldName.Subscribe([this](const std::string&) { UpdateBounds(); });
    canTap_ = settings_.canTapInGame.Subscribe([this](bool canTap) {
        if (!canTap) {
            Freeze();
        }
    });
}

void MainCamera::OnEnable() {
    keepInBounds_ = StartRoutine(KeepInBounds());
}

void MainCamera::OnDisable() {
    StopRoutine(keepInBounds_);
    // Nobody clamps a disabled camera, so it must not keep gliding.
    Freeze();
}

void MainCamera::UpdateBounds() {
    const auto world = economy_.SelectedWorld();
    // A name that names no world leaves the column as it was; so do the bounds.
    if (world == nullptr || !world->LoadedWorld()) {
        return;
    }
    const std::size_t count = world->workstationList.size();
    const float lowest = count == 0 ? 0.0f : kitchen::ColumnBottom(count) + camera_.HalfHeight();
    bounds_ = HeightRange{std::min(lowest, 0.0f), 0.0f};
    Clamp();
}

float MainCamera::Height() const {
    return camera_.GetNode().WorldPosition().y;
}

bool MainCamera::CanTap() const {
    return settings_.canTapInGame.Value();
}

void MainCamera::Update(double /*dt*/) {
    // An app without a view (a test of the camera's bounds) has no input.
    if (const auto* input = GetApp().Services().Find<engine::Input>()) {
        ReadPointer(*input);
    }
}

void MainCamera::ReadPointer(const engine::Input& input) {
    if (!CanTap()) {
        return;
    }
    const bool held = input.PointerHeld();
    const engine::Vec2 at = input.PointerPosition();
    // A press held through a dialog's closing was pressed in an earlier
    // frame, so it never begins a pan.
    if (input.PointerPressedThisFrame() && !input.PressStartedOverUi()) {
        BeginPan(at);
    }
    if (!startedPan_) {
        if (!held) {
            Scroll(input.WorldWheelThisFrame());
        }
        return;
    }
    // Two fingers are a gesture the camera does not take part in.
    if (input.TouchCount() > 1) {
        CancelPan();
        return;
    }
    if (!held) {
        EndPan(at);
        return;
    }
    panDragging_ = panDragging_ || input.IsDragging();
    if (panDragging_) {
        PanCamera(at);
    }
    dragVelocity_.Add(Time().seconds, at.y);
}

void MainCamera::BeginPan(engine::Vec2 at) {
    startedPan_ = true;
    panDragging_ = false;
    pressPosition_ = at;
    lastPanPosition_ = at;
    dragVelocity_.Clear();
    dragVelocity_.Add(Time().seconds, at.y);
    // The finger catches a gliding camera.
    body_.SetVelocity({});
}

void MainCamera::PanCamera(engine::Vec2 newPanPosition) {
    // The world follows the finger: dragging up moves the camera down.
    MoveBy(-(newPanPosition.y - lastPanPosition_.y) / camera_.UnitsToCanvas());
    lastPanPosition_ = newPanPosition;
}

void MainCamera::EndPan(engine::Vec2 newPanPosition) {
    startedPan_ = false;
    // A press that went past the drag threshold and lifted within one frame
    // was never seen held as a drag; it is one all the same.
    if ((newPanPosition - pressPosition_).Length() > engine::Input::kDragThreshold) {
        panDragging_ = true;
    }
    if (!panDragging_) {
        return;
    }
    panDragging_ = false;
    PanCamera(newPanPosition);
    dragVelocity_.Add(Time().seconds, newPanPosition.y);
    const float speed = dragVelocity_.Velocity();
    dragVelocity_.Clear();
    if (std::abs(speed) <= kMinFlingSpeed) {
        return;
    }
    const float capped = std::clamp(speed, -kMaxFlingSpeed, kMaxFlingSpeed);
    body_.SetLinearDamping(kLinearDrag);
    body_.SetVelocity({0.0f, -capped / camera_.UnitsToCanvas()});
}

void MainCamera::CancelPan() {
    startedPan_ = false;
    panDragging_ = false;
    dragVelocity_.Clear();
}

void MainCamera::Freeze() {
    CancelPan();
    body_.SetVelocity({});
}

void MainCamera::Push(float speed) {
    if (!CanTap() || speed == 0.0f) {
        return;
    }
    const float limit = MaxWorldSpeed();
    body_.SetLinearDamping(kLinearDrag);
    body_.SetVelocity({0.0f, std::clamp(body_.Velocity().y + speed, -limit, limit)});
}

void MainCamera::Scroll(float notches) {
    // A glide travels its start speed over the drag, so this speed covers
    // kWheelStep per notch. Notches away from the player scroll up.
    Push(notches * kWheelStep * kLinearDrag);
}

void MainCamera::MoveBy(float dy) {
    engine::Node& node = camera_.GetNode();
    node.SetWorldPosition(node.WorldPosition() + engine::Vec2{0.0f, dy});
    Clamp();
}

float MainCamera::MaxWorldSpeed() const {
    return kMaxFlingSpeed / camera_.UnitsToCanvas();
}

engine::Routine MainCamera::KeepInBounds() {
    // Routines resume after the frame's physics steps and before drawing.
    while (true) {
        co_await engine::NextFrame();
        Clamp();
    }
}

void MainCamera::Clamp() {
    engine::Node& node = camera_.GetNode();
    const engine::Vec2 at = node.WorldPosition();
    const float height = std::clamp(at.y, bounds_.lowest, bounds_.highest);
    if (height != at.y) {
        node.SetWorldPosition({at.x, height});
    }
    const float speed = body_.Velocity().y;
    const bool intoBottom = height <= bounds_.lowest && speed < 0.0f;
    const bool intoTop = height >= bounds_.highest && speed > 0.0f;
    if (speed != 0.0f && (intoBottom || intoTop || std::abs(speed) < kRestSpeed)) {
        body_.SetVelocity({});
    }
}

}  // namespace mg
