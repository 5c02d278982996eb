// The view layer's drawing of a frame: called once per frame, after logic,
// routines and tweens, with the live scene.
#pragma once

namespace mg::engine {

class Scene;

class RenderPass {
  public:
    virtual ~RenderPass() = default;
    virtual void Render(Scene& scene) = 0;
};

}  // namespace mg::engine
