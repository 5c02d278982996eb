/*
 * Builds the renderer, the resource caches, audio and input, and publishes them as the app's
 * services until the destructor withdraws them. The remaining methods answer questions about
 * nodes: where one lies on the canvas or in the window, what its text is and whether it shows.
 * Location tries the UI layout first and falls back to the world camera.
 */
#include "engine/render/GameView.h"

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/TextCache.h"
#include "engine/resources/DataResources.h"
#include "engine/resources/Fonts.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiLayout.h"

#include <SDL_image.h>

#include <cmath>

namespace mg::engine {

GameView::GameView(App& app, const GameViewOptions& options) : app_(app) {
    // Comes first because the picture and text caches below take its native handle.
    renderer_ = options.offscreen
                    ? Renderer::CreateOffscreen(options.offscreenWidth, options.offscreenHeight)
                    : Renderer::CreateWindowed(options.window);
    fonts_ = std::make_unique<Fonts>(options.assets);
    pictures_ = std::make_unique<Pictures>(renderer_->Native(), options.assets);
    texts_ = std::make_unique<TextCache>(renderer_->Native(), *fonts_);
    sceneRenderer_ = std::make_unique<SceneRenderer>(*renderer_, *pictures_, *texts_);
    // Input gets callbacks, not values, so it sees the active scene and frame number at the moment
    // it asks. They hold the app by reference, so it must outlive this view.
    input_ = std::make_unique<Input>(*renderer_, InputSources{[&app] { return &app.ActiveScene(); },
                                                              [&app] { return app.InputFrame(); }});
    audio_ = std::make_unique<Audio>(options.audio);
    data_ = std::make_unique<DataResources>(options.assets);

    ServiceRegistry& services = app_.Services();
    services.Provide(*renderer_);
    services.Provide(*fonts_);
    services.Provide(*pictures_);
    services.Provide(*texts_);
    services.Provide(*sceneRenderer_);
    services.Provide(*input_);
    services.Provide(*audio_);
    services.Provide(*data_);
    services.Provide(screen_);
    app_.SetRenderPass(sceneRenderer_.get());
    inputConnection_ = app_.AddEventSink(*input_, options.inputPriority);
}

GameView::~GameView() {
    // Events and drawing are cut off before the services go; the objects themselves are destroyed
    // only after this body ends.
    inputConnection_.Reset();
    app_.SetRenderPass(nullptr);
    ServiceRegistry& services = app_.Services();
    services.Withdraw<Renderer>();
    services.Withdraw<Fonts>();
    services.Withdraw<Pictures>();
    services.Withdraw<TextCache>();
    services.Withdraw<SceneRenderer>();
    services.Withdraw<Input>();
    services.Withdraw<Audio>();
    services.Withdraw<DataResources>();
    services.Withdraw<Screen>();
}

Uint32 GameView::WindowId() const {
    // 0 stands for no window, as SDL gives no real window that id.
    return renderer_->Window() != nullptr ? SDL_GetWindowID(renderer_->Window()) : 0;
}

std::optional<Vec2> GameView::CanvasPointOf(Node& node) const {
    if (const std::optional<UiPlacement> ui = UiLayout::Locate(node)) {
        // Aims at the part left after clipping: if only 60 to 100 of a node spanning 0 to 100
        // shows, the point is 80, not 50. A node clipped away entirely still gets its full centre,
        // so a result doesn't prove it can be seen.
        const RectF bounds = ui->VisibleBounds().Empty() ? ui->Bounds() : ui->VisibleBounds();
        return Vec2{bounds.CentreX(), bounds.CentreY()};
    }
    Scene* scene = node.GetScene();
    const Camera* camera = scene != nullptr ? SceneRenderer::FindCamera(*scene) : nullptr;
    if (camera == nullptr) {
        return std::nullopt;
    }
    const BoxCollider* box = node.GetComponent<BoxCollider>();
    // The collider's centre is preferred because an offset can put the box away from the node's
    // position.
    const Vec2 world = box != nullptr ? box->WorldBounds().Center() : node.WorldPosition();
    return camera->ToCanvas(world);
}

std::optional<SDL_FPoint> GameView::WindowPointOf(Node& node) const {
    const std::optional<Vec2> canvas = CanvasPointOf(node);
    if (!canvas) {
        return std::nullopt;
    }
    return CanvasToWindow(*canvas);
}

SDL_FPoint GameView::CanvasToWindow(Vec2 canvas) const {
    // The canvas point has y up and the renderer takes y down, so y 1000 goes in as 280.
    return renderer_->CanvasToWindow(SDL_FPoint{canvas.x, Renderer::kCanvasHeight - canvas.y});
}

std::optional<std::string> GameView::TextOf(const Node& node) {
    if (const Text* text = node.GetComponent<Text>()) {
        return text->GetText();
    }
    return std::nullopt;
}

// Needs an active node and, if it has graphics, at least one enabled with alpha above zero. A node
// without graphics skips that test.
bool GameView::IsVisible(Node& node) {
    if (!node.IsActiveInHierarchy()) {
        return false;
    }
    const std::vector<Graphic*> graphics = node.GetComponents<Graphic>();
    if (!graphics.empty()) {
        bool shown = false;
        for (const Graphic* graphic : graphics) {
            shown = shown || (graphic->IsEnabled() && graphic->Alpha() > 0.0f);
        }
        if (!shown) {
            return false;
        }
    }
    if (const std::optional<UiPlacement> ui = UiLayout::Locate(node)) {
        // Empty visible bounds mean clipped away only if the node had an area to begin with; a
        // zero-sized node still counts as visible.
        return !ui->VisibleBounds().Empty() || ui->Bounds().Empty();
    }
    return true;
}

}  // namespace mg::engine
