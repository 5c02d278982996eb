// Scenes by name. Factories are registered once ("Loading", "Main"); a load
// request is queued and applied after the frame (ApplyPending, called by the
// app), so no frame ever runs over half of two scenes.
//
// Applying a load: the new scene is built (all at once for LoadScene, one step
// per frame for LoadSceneAsync), then swapped in: nodes marked to survive move
// from the old tree to the top of the new one keeping their world position,
// the rest of the old tree is torn down (OnDisable, OnDestroy), the new scene
// goes live and its components wake (Awake, OnEnable); Start follows on the
// next frame. A later request replaces a pending one.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneLoad.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace mg::engine {

class App;

using SceneFactory = std::function<void(SceneBuilder&)>;

class SceneManager {
  public:
    explicit SceneManager(App* app = nullptr);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, SceneFactory factory);
    bool Has(std::string_view name) const;

    // Queues a load applied at the end of the current frame. Unknown names are
    // logged and refused (false); the current scene stays.
    bool LoadScene(std::string_view name);
    // Builds the scene over the following frames; null for unknown names.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
    // Builds and swaps at once; for start-up and tests. Inside a frame it
    // falls back to LoadScene (logged) and returns false.
    bool LoadSceneNow(std::string_view name);

    // The live scene; an empty "Untitled" scene before any load.
    Scene& Active() { return *active_; }
    bool IsLoading() const { return pending_ != nullptr; }

    // Emitted after a scene went live, with that scene.
    Signal<Scene&>& SceneLoaded() { return sceneLoaded_; }

    // Advances or applies the pending load; the app calls it once per frame.
    void ApplyPending();

  private:
    struct PendingLoad;

    void BuildAll(PendingLoad& load);
    void Swap(std::unique_ptr<Scene> next);
    void Cancel();

    App* app_ = nullptr;
    std::map<std::string, SceneFactory, std::less<>> factories_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<PendingLoad> pending_;
    Signal<Scene&> sceneLoaded_;
};

}  // namespace mg::engine
