// What a scene factory receives: the new scene, and a way to split heavy
// building into steps that a background load runs one per frame (so a loading
// bar can move). A factory that adds no steps builds in one go.
#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <utility>
#include <vector>

namespace mg::engine {

class SceneBuilder {
  public:
    using Step = std::function<void(Scene&)>;

    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    Scene& GetScene() { return scene_; }
    Node& Root() { return scene_.Root(); }
    // Runs after the factory and after the steps added before it.
    void Then(Step step) { steps_.push_back(std::move(step)); }

  private:
    friend class SceneManager;

    Scene& scene_;
    std::vector<Step> steps_;
};

}  // namespace mg::engine
