// Everything the player sees, hears and touches, made in one place and
// plugged into the app: the renderer (a window, or an off-screen surface for
// headless runs), the picture, font and text caches, the scene renderer, the
// input, the audio, the screen's safe area and the packaged data.
//
// The view provides each of them as an app service (App::Services().Get<Input>()
// and so on), sets itself as the app's render pass and input sink, and
// withdraws all of it when destroyed, so it must outlive the frames it serves.
//
// It also answers the questions a test script asks about a running game:
// where on the window a node is (to tap it with real mouse events), what a
// text says, and whether a node is visible.
#pragma once

#include "base/Signal.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/AssetFolder.h"
#include "engine/scene/Vec2.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace mg::engine {

class App;
class DataResources;
class Fonts;
class Input;
class Node;
class Pictures;
class SceneRenderer;
class TextCache;

struct GameViewOptions {
    // Off-screen draws with the software renderer into a surface of the given
    // size: no window, for headless runs and screenshots.
    bool offscreen = false;
    int offscreenWidth = 720;
    int offscreenHeight = 1280;
    WindowOptions window{};
    AssetFolder assets = AssetFolder::Default();
    AudioOptions audio{};
    // Input sinks run by priority; the view's sits at this one.
    int inputPriority = 0;
};

class GameView {
  public:
    // Throws std::runtime_error when no window or renderer can be made.
    GameView(App& app, const GameViewOptions& options);
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    Renderer& GetRenderer() { return *renderer_; }
    Pictures& GetPictures() { return *pictures_; }
    Fonts& GetFonts() { return *fonts_; }
    TextCache& GetTexts() { return *texts_; }
    SceneRenderer& GetSceneRenderer() { return *sceneRenderer_; }
    Input& GetInput() { return *input_; }
    Audio& GetAudio() { return *audio_; }
    Screen& GetScreen() { return screen_; }
    DataResources& GetData() { return *data_; }

    // The canvas point (y up) at a node's centre: its UI rectangle, or in the
    // world its collider's box or its position seen through the camera. Null
    // when the node is in neither place. A world node outside the view gets a
    // point off the canvas.
    std::optional<Vec2> CanvasPointOf(Node& node) const;
    // The same as a window point (pixels, y down: what mouse events carry).
    std::optional<SDL_FPoint> WindowPointOf(Node& node) const;
    // The window point of a canvas point (y up).
    SDL_FPoint CanvasToWindow(Vec2 canvas) const;
    Uint32 WindowId() const;

    // The string of a Text on the node; null when there is none.
    static std::optional<std::string> TextOf(const Node& node);
    // Active in the hierarchy, not faded out, and (for UI) not clipped or
    // pushed entirely off the canvas.
    static bool IsVisible(Node& node);

  private:
    App& app_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<DataResources> data_;
    Screen screen_;
    Subscription inputConnection_;
};

}  // namespace mg::engine
