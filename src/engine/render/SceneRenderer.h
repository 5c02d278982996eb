// The frame's drawing: the world through its camera, then every canvas on top.
//
// World graphics (those under no Canvas) draw in ascending sorting order, ties
// in tree order, each placed by its node's world transform, an Animator's pose
// on the same node, and the first active Camera. Canvases draw by sort order,
// each in tree order (parents under children), laid out by UiLayout; a scroll
// view clips its subtree. A screenshot asked for is taken after drawing and
// before presenting, the one moment a window's back buffer is well defined.
#pragma once

#include "base/Color.h"
#include "engine/app/RenderPass.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawPlacement.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mg::engine {

class Camera;
class Graphic;
class Node;
class Pictures;
class Renderer;
class TextCache;

class SceneRenderer : public RenderPass {
  public:
    using ScreenshotDone = std::function<void(bool saved, const std::string& error)>;

    SceneRenderer(Renderer& renderer, Pictures& pictures, TextCache& texts)
        : renderer_(renderer), context_{renderer, pictures, texts} {}

    void Render(Scene& scene) override;
    // What fills the canvas of a scene with no camera (a loading screen, a
    // scene of UI alone); black until the game picks its own.
    void SetBackground(Color colour) { background_ = colour; }

    // Saves the next frame drawn as a PNG; `done` hears how it went.
    void RequestScreenshot(std::string path, ScreenshotDone done = {});

    // Where a world graphic lands through a camera.
    static DrawPlacement WorldPlacement(const Graphic& graphic, const Camera& camera);
    static const Camera* FindCamera(Scene& scene);

  private:
    void DrawWorld(Scene& scene, const Camera& camera);
    void DrawCanvas(Node& canvas);

    Renderer& renderer_;
    DrawContext context_;
    struct SortedGraphic {
        int order;
        std::size_t treeIndex;
        Graphic* graphic;
    };
    // The frame's world graphics and canvases, buffers kept between frames.
    std::vector<Graphic*> worldGraphics_;
    std::vector<SortedGraphic> sortedGraphics_;
    std::vector<Node*> canvases_;
    std::optional<std::pair<std::string, ScreenshotDone>> screenshot_;
    float lastPixelsPerUnit_ = 0.0f;
    Color background_ = Color::FromHex(0x000000);
};

}  // namespace mg::engine
