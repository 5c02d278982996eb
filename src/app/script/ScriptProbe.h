// What the script driver needs from the view: where a node is on screen,
// whether a player would see it, what text it shows, and a picture of the
// frame. Kept behind an interface so the driver knows scenes and the app but
// not how nodes are drawn.
#pragma once

#include "base/Result.h"
#include "engine/scene/Vec2.h"

#include <filesystem>
#include <optional>
#include <string>

namespace mg::engine {
class Node;
}

namespace mg {

class ScriptProbe {
  public:
    virtual ~ScriptProbe() = default;
    // The canvas point (y up) a player would press to hit the node (its
    // centre), or why no player could: the node has no place on screen, or
    // it lies outside the view.
    virtual Result<engine::Vec2> TapPoint(const engine::Node& node) = 0;
    // Whether a canvas point lies on the screen.
    virtual bool OnScreen(engine::Vec2 canvas) = 0;
    // The window point (pixels, y down) of a canvas point: where mouse events go.
    virtual engine::Vec2 ToWindow(engine::Vec2 canvas) = 0;
    // The node's text, or that of the first text below it; none without any.
    virtual std::optional<std::string> TextOf(const engine::Node& node) = 0;
    // Shown: active, not faded out, not clipped away or off the canvas.
    virtual bool IsVisible(engine::Node& node) = 0;
    virtual Status Screenshot(const std::filesystem::path& file) = 0;
};

}  // namespace mg
