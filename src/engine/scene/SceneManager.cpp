// Scene loads. A pending load owns the scene being built and its builder;
// progress counts the factory and its steps as equal parts. A factory that
// throws cancels its load and leaves the live scene as it was.
#include "engine/scene/SceneManager.h"

#include "engine/app/App.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <utility>

namespace mg::engine {

struct SceneManager::PendingLoad {
    std::string name;
    bool async = false;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuilder> builder;
    std::size_t nextStep = 0;
    std::shared_ptr<SceneLoad> progress;
};

SceneManager::SceneManager(App* app)
    : app_(app), active_(std::make_unique<Scene>("Untitled", app)) {
    active_->SetLive(true);
}

SceneManager::~SceneManager() {
    // The pending scene goes first: it is not live, but its components may
    // still hold routines or tweens of the app.
    pending_.reset();
    active_.reset();
}

void SceneManager::Register(std::string name, SceneFactory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool SceneManager::Has(std::string_view name) const {
    return factories_.contains(name);
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) {
        spdlog::error("cannot load scene '{}': no scene of that name is registered", name);
        return false;
    }
    Cancel();
    pending_ = std::make_unique<PendingLoad>();
    pending_->name = std::string(name);
    pending_->progress = std::make_shared<SceneLoad>(pending_->name);
    return true;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!LoadScene(name)) {
        return nullptr;
    }
    pending_->async = true;
    return pending_->progress;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    if (app_ != nullptr && app_->InFrame()) {
        // Swapping trees under a running pass would free what it walks.
        spdlog::warn("scene '{}' requested during a frame: loading it after the frame", name);
        LoadScene(name);
        return false;
    }
    if (!LoadScene(name)) {
        return false;
    }
    ApplyPending();
    return !IsLoading();
}

void SceneManager::Cancel() {
    if (pending_ != nullptr) {
        pending_->progress->cancelled_ = true;
        pending_.reset();
    }
}

void SceneManager::ApplyPending() {
    if (pending_ == nullptr) {
        return;
    }
    PendingLoad& load = *pending_;
    try {
        if (load.scene == nullptr) {
            load.scene = std::make_unique<Scene>(load.name, app_);
            load.builder = std::make_unique<SceneBuilder>(*load.scene);
            factories_.find(load.name)->second(*load.builder);
        } else if (load.nextStep < load.builder->steps_.size()) {
            load.builder->steps_[load.nextStep++](*load.scene);
        }
        if (!load.async) {
            while (load.nextStep < load.builder->steps_.size()) {
                load.builder->steps_[load.nextStep++](*load.scene);
            }
        }
        load.scene->FlushDestroyed();
    } catch (const std::exception& error) {
        spdlog::error("building scene '{}' failed: {}; the current scene stays", load.name,
                      error.what());
        Cancel();
        return;
    }
    const std::size_t total = load.builder->steps_.size() + 1;
    const std::size_t done = load.nextStep + 1;
    load.progress->progress_ = static_cast<float>(done) / static_cast<float>(total);
    if (done < total) {
        return;
    }
    std::unique_ptr<PendingLoad> finished = std::move(pending_);
    Swap(std::move(finished->scene));
    finished->progress->progress_ = 1.0f;
    finished->progress->done_ = true;
}

void SceneManager::Swap(std::unique_ptr<Scene> next) {
    // Survivors: marked nodes not inside another marked node (those move with
    // their ancestor). They keep their place in the world.
    std::vector<Node*> survivors;
    for (Node* node : active_->Snapshot()) {
        if (!node->SurvivesSceneChanges() || node->IsDestroyed()) {
            continue;
        }
        bool insideSurvivor = false;
        for (const Node* up = node->Parent(); up != nullptr; up = up->Parent()) {
            insideSurvivor = insideSurvivor || up->SurvivesSceneChanges();
        }
        if (!insideSurvivor) {
            survivors.push_back(node);
        }
    }
    Node& newRoot = next->Root();
    std::vector<std::unique_ptr<Node>> moved;
    for (Node* node : survivors) {
        const Vec2 position = node->WorldPosition();
        const Vec2 scale = node->WorldScale();
        const float rotation = node->WorldRotation();
        std::unique_ptr<Node> owned = node->Parent()->DetachChild(*node);
        owned->SetSceneRecursive(next.get());
        owned->parent_ = &newRoot;
        owned->position_ = position;
        owned->scale_ = scale;
        owned->rotation_ = rotation;
        moved.push_back(std::move(owned));
    }
    newRoot.children_.insert(newRoot.children_.begin(), std::make_move_iterator(moved.begin()),
                             std::make_move_iterator(moved.end()));
    // A survivor that sat under an inactive parent is active now.
    for (Node* node : survivors) {
        node->RefreshSubtreeActivation();
    }

    std::unique_ptr<Scene> old = std::exchange(active_, std::move(next));
    old->SetLive(false);
    old->Root().TearDownSubtree();
    old.reset();

    active_->SetLive(true);
    sceneLoaded_.Emit(*active_);
}

}  // namespace mg::engine
