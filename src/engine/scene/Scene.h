// A tree of named nodes under one root. The root itself has no name in paths:
// Find("TopBar/NetWorth") starts at the root's children.
//
// The scene keeps the queue of destroyed nodes and components; FlushDestroyed()
// (called by the app at the end of each frame) tears them down in the order
// they were destroyed, so nothing is freed while a frame still runs over it.
//
// A scene is "live" while it is the one the app runs. Components added to a
// scene that is not live (one being built for a load) wake when it goes live.
#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mg::engine {

class App;

class Scene {
  public:
    explicit Scene(std::string name, App* app = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    App* GetApp() const { return app_; }
    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }
    bool IsLive() const { return live_; }

    // A new node under the root (or under `parent` when given).
    Node& CreateNode(std::string name, Node* parent = nullptr);
    // Path from the root, "/"-separated; a leading "/" is allowed.
    Node* Find(std::string_view path) const;
    // The first node active in the hierarchy with this tag, depth first.
    Node* FindWithTag(std::string_view tag) const;
    std::vector<Node*> FindAllWithTag(std::string_view tag) const;
    // The first component of type T on a node active in the hierarchy, depth
    // first: how a service found "in the scene on first use" is found.
    template <class T>
    T* FindComponent() const {
        return root_->GetComponentInChildren<T>();
    }
    // Every node of the tree depth first, parents before children (root
    // excluded); for passes that must not trip over changes they cause.
    std::vector<Node*> Snapshot() const;

    // Frees what was destroyed this frame. Repeats until the queue is empty,
    // since an OnDestroy may destroy more.
    void FlushDestroyed();
    bool HasPendingDestroys() const {
        return !destroyedNodes_.empty() || !destroyedComponents_.empty();
    }

  private:
    friend class Node;
    friend class Component;
    friend class SceneManager;

    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    // Live flag, set by the scene manager; going live wakes pending components.
    void SetLive(bool live);

    std::string name_;
    App* app_ = nullptr;
    bool live_ = false;
    std::unique_ptr<Node> root_;
    std::vector<Ref<Node>> destroyedNodes_;
    std::vector<Ref<Component>> destroyedComponents_;
};

}  // namespace mg::engine
