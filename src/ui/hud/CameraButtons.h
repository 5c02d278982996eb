// CameraButtons: the up and down buttons beside the kitchen (MainCanvas/
// UpButton, MainCanvas/DownButton). A tap pushes the camera a short glide up
// or down; each button is hidden while the camera rests exactly at its bound
// (up at the top of the column, down at its foot), and shows again as soon as
// the camera leaves it. Visibility is read every frame, so the buttons follow
// every way the camera moves: drags, flings, the wheel and the buttons.
#pragma once

#include "engine/scene/Component.h"

namespace mg {

class MainCamera;

class CameraButtons final : public engine::Component {
  public:
    CameraButtons(MainCamera& camera, engine::Node& upButton, engine::Node& downButton)
        : camera_(camera), upButton_(upButton), downButton_(downButton) {}

  protected:
    void Awake() override;
    void Update(double dt) override;

  private:
    void ShowForCamera();

    MainCamera& camera_;
    engine::Node& upButton_;
    engine::Node& downButton_;
};

// The two round buttons at the lower right of `canvas`, with this component
// on the canvas node.
CameraButtons& BuildCameraButtons(engine::Node& canvas, MainCamera& camera);

}  // namespace mg
