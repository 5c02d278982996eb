// The progress of a scene load, shared between the scene manager (which
// advances it) and whoever follows it (the boot scene's loading bar).
#pragma once

#include <string>

namespace mg::engine {

class SceneLoad {
  public:
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    // In [0, 1]; 1 once the new scene is live.
    float Progress() const { return progress_; }
    // The new scene is live.
    bool IsDone() const { return done_; }
    // A later load replaced this one before it finished.
    bool IsCancelled() const { return cancelled_; }

  private:
    friend class SceneManager;

    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool cancelled_ = false;
};

}  // namespace mg::engine
