// The frame's drawing order (SceneRenderer.h): world graphics sorted by
// sorting order, then canvases, with scroll-view clips pushed and popped
// around their subtrees.
#include "engine/render/SceneRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <vector>

namespace mg::engine {
namespace {

// A world graphic wholly outside the canvas is not drawn: the kitchen's
// column holds far more than one screen, and the software renderer pays for
// every picture and mesh it is handed, seen or not. The margin of half the
// rectangle covers rotation, outlines and text that overhangs its box.
bool OffCanvas(const RectF& rect) {
    const float margin = 0.5f * std::max(rect.w, rect.h);
    return rect.x + rect.w + margin < 0.0f || rect.y + rect.h + margin < 0.0f ||
           rect.x - margin > Renderer::kCanvasWidth || rect.y - margin > Renderer::kCanvasHeight;
}

void CollectWorldGraphics(Node& node, std::vector<Graphic*>& out) {
    if (!node.IsActiveSelf() || node.IsDestroyed() || node.GetComponent<Canvas>() != nullptr) {
        return;
    }
    // Straight over the node's components: a list per node would be a few
    // hundred allocations a frame in a busy kitchen.
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic != nullptr && !graphic->IsDestroyed() && graphic->IsActiveAndEnabled()) {
            out.push_back(graphic);
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectWorldGraphics(*node.Child(i), out);
    }
}

RectF ToScreenSpace(const RectF& yUp) {
    return RectF{yUp.x, Renderer::kCanvasHeight - yUp.Bottom(), yUp.w, yUp.h};
}

}  // namespace

const Camera* SceneRenderer::FindCamera(Scene& scene) {
    const Camera* camera = scene.Root().GetComponentInChildren<Camera>();
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

DrawPlacement SceneRenderer::WorldPlacement(const Graphic& graphic, const Camera& camera) {
    const Node& node = graphic.GetNode();
    Transform2D world = node.WorldTransform();
    Vec2 ownScale = node.LocalScale();
    if (const Animator* animator = node.GetComponent<Animator>()) {
        const AnimationPose& pose = animator->Pose();
        world = world * Transform2D::FromParts(pose.offset, pose.rotationDegrees, pose.scale);
        ownScale = Vec2::Scale(ownScale, pose.scale);
    }
    const Vec2 size = graphic.WorldSize();
    DrawPlacement placement = DrawPlacement::Of(camera.WorldToCanvas() * world, size * -0.5f, size);
    placement.ownScale = ownScale;
    return placement;
}

void SceneRenderer::Render(Scene& scene) {
    const Camera* camera = FindCamera(scene);
    renderer_.BeginFrame(camera != nullptr ? camera->Background() : background_);
    if (renderer_.PixelsPerUnit() != lastPixelsPerUnit_) {
        // The window was resized: pictures rasterised for the old size would
        // only be stretched, so they make way for sharp ones.
        context_.pictures.Clear();
        lastPixelsPerUnit_ = renderer_.PixelsPerUnit();
    }
    if (camera != nullptr) {
        DrawWorld(scene, *camera);
    }
    UiLayout::Canvases(scene, canvases_);
    for (Node* canvas : canvases_) {
        DrawCanvas(*canvas);
    }
    if (screenshot_) {
        auto [path, done] = std::move(*screenshot_);
        screenshot_.reset();
        std::string error;
        const bool saved = renderer_.SavePng(path, &error);
        if (done) {
            done(saved, error);
        }
    }
    context_.texts.Trim();
    renderer_.EndFrame();
}

void SceneRenderer::DrawWorld(Scene& scene, const Camera& camera) {
    std::vector<Graphic*>& graphics = worldGraphics_;
    graphics.clear();
    for (std::size_t i = 0; i < scene.Root().ChildCount(); ++i) {
        CollectWorldGraphics(*scene.Root().Child(i), graphics);
    }
    // Ties keep tree order. A stable sort would ask for a fresh buffer every
    // frame; sorting (order, place in the tree) into a kept one does not.
    std::vector<SortedGraphic>& sorted = sortedGraphics_;
    sorted.clear();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        sorted.push_back({graphics[i]->SortingOrder(), i, graphics[i]});
    }
    std::sort(sorted.begin(), sorted.end(), [](const SortedGraphic& a, const SortedGraphic& b) {
        return a.order != b.order ? a.order < b.order : a.treeIndex < b.treeIndex;
    });
    for (const SortedGraphic& entry : sorted) {
        Graphic* graphic = entry.graphic;
        const DrawPlacement placement = WorldPlacement(*graphic, camera);
        if (OffCanvas(placement.rect)) {
            continue;
        }
        graphic->Draw(context_, placement);
    }
}

void SceneRenderer::DrawCanvas(Node& canvas) {
    UiLayout::Visit(
        canvas,
        [this](const UiPlacement& placement) {
            // Straight over the components, as for the world: a list per
            // node would be an allocation per panel and label every frame.
            std::optional<DrawPlacement> drawing;
            for (const auto& component : placement.node->Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic == nullptr || graphic->IsDestroyed() ||
                    !graphic->IsActiveAndEnabled()) {
                    continue;
                }
                if (!drawing) {
                    drawing = placement.ForDrawing();
                }
                graphic->Draw(context_, *drawing);
            }
            if (placement.clipsChildren) {
                renderer_.PushClip(ToScreenSpace(placement.clip));
            }
            return true;
        },
        [this](const UiPlacement& placement) {
            if (placement.clipsChildren) {
                renderer_.PopClip();
            }
        });
}

void SceneRenderer::RequestScreenshot(std::string path, ScreenshotDone done) {
    screenshot_.emplace(std::move(path), std::move(done));
}

}  // namespace mg::engine
