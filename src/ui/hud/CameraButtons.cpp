/*
 * Builds two round buttons and keeps their visibility in step with the camera. BuildCameraButtons
 * creates the nodes and puts the component on the canvas; Awake connects the taps to the camera,
 * and Update asks the camera for its bounds each frame.
 */
#include "ui/hud/CameraButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/look/Palette.h"
#include "simulation/camera/MainCamera.h"
#include "ui/hud/HudPictures.h"
#include "ui/hud/Place.h"

#include <string>
#include <string_view>

namespace mg {
namespace {

constexpr float kButtonSize = 96.0f;
constexpr float kRightInset = 70.0f;

engine::Button& RoundButton(engine::Node& canvas, std::string name, std::string_view chevron,
                            float y) {
    engine::Node& node = hud::Place(canvas, std::move(name), {kButtonSize, kButtonSize},
                                    {-kRightInset, y}, {1.0f, 0.0f});
    // A radius of half the side, 48 of 96, turns the square face into a circle.
    auto& face = node.AddComponent<engine::Image>(palette::kMustard, kButtonSize * 0.5f);
    face.SetGradient(palette::kMustardDark);
    face.SetOutline(palette::kPanelCream, 4.0f);
    face.SetShadow(palette::kPanelShadow, {0.0f, -6.0f}, 10.0f);
    engine::Node& arrow = hud::Place(node, "Chevron", {56.0f, 56.0f}, {});
    arrow.AddComponent<engine::Image>(std::string(chevron));
    return node.AddComponent<engine::Button>();
}

}  // namespace

void CameraButtons::Awake() {
    if (auto* up = upButton_.GetComponent<engine::Button>()) {
        up->OnTap = [this] { camera_.MoveUp(); };
    }
    if (auto* down = downButton_.GetComponent<engine::Button>()) {
        down->OnTap = [this] { camera_.MoveDown(); };
    }
    // Sets the visibility at once instead of leaving it to the first Update.
    ShowForCamera();
}

void CameraButtons::Update(double /*dt*/) {
    ShowForCamera();
}

void CameraButtons::ShowForCamera() {
    upButton_.SetActive(!camera_.AtTopBound());
    downButton_.SetActive(!camera_.AtBottomBound());
}

CameraButtons& BuildCameraButtons(engine::Node& canvas, MainCamera& camera) {
    engine::Button& up = RoundButton(canvas, "UpButton", hud_pictures::kChevronUp, 250.0f);
    // The two heights lie 114 apart, which leaves a gap of 18 between buttons 96 high; a larger
    // kButtonSize eats into it.
    engine::Button& down = RoundButton(canvas, "DownButton", hud_pictures::kChevronDown, 136.0f);
    // The component sits on the canvas, not on a button, because it switches the button nodes off
    // and must keep running to show them again.
    return canvas.AddComponent<CameraButtons>(camera, up.GetNode(), down.GetNode());
}

}  // namespace mg
