// A named object in a scene tree: a local transform (position, scale, rotation
// in degrees), an active flag, a tag, an ordered list of children it owns and
// the components attached to it.
//
// Ownership: a parent owns its children and a node owns its components, each
// through unique_ptr; the scene owns the root. Destroy() only marks a node and
// queues it in its scene; the scene frees it at the end of the frame, so raw
// pointers taken during a frame stay valid until that frame ends. Code that
// keeps a node across frames holds a Ref<Node>.
//
// Activation: a node is active in the hierarchy when it and every ancestor are
// active. Changing that delivers OnEnable/OnDisable to the enabled components of
// the affected subtree, parents before children; components that never woke
// (their node was hidden since they were added) get Awake first. Leaving the
// active hierarchy ends the routines of the subtree's components.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform2D.h"
#include "engine/scene/Vec2.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mg::engine {

class Scene;

class Node {
  public:
    // Nodes are made by Scene (the root) and by CreateChild; `scene` may be null
    // for a node that is not part of any scene yet.
    Node(std::string name, Scene* scene);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Scene* GetScene() const { return scene_; }

    // --- local transform ---
    Vec2 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec2 position) { position_ = position; }
    void SetLocalPosition(float x, float y) { position_ = {x, y}; }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }
    void SetLocalScale(float uniform) { scale_ = {uniform, uniform}; }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { rotation_ = degrees; }

    // --- world transform (rotation ignored for scale: non-uniform scale under
    // rotation is not something this game needs) ---
    Transform2D LocalTransform() const;
    Transform2D WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    Vec2 LocalToWorld(Vec2 localPoint) const;
    Vec2 WorldToLocal(Vec2 worldPoint) const;

    // --- activation ---
    bool IsActiveSelf() const { return active_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);
    // Attached under the root of a scene that is the live one.
    bool IsInLiveTree() const;

    // --- hierarchy ---
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node* Child(std::size_t index) const;
    Node& CreateChild(std::string name);
    // Moves this node (and its subtree) under `parent`, last among its
    // children. With keepWorldPosition the world position is preserved.
    // Refuses (returns false) to move a node under itself or a descendant, or
    // across scenes.
    bool SetParent(Node& parent, bool keepWorldPosition = false);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // True when `ancestor` is this node or one of its ancestors.
    bool IsDescendantOf(const Node& ancestor) const;
    // "/"-separated path from this node's children, e.g. "Panel/Buy"; inactive
    // nodes are found too. Empty segments are skipped. Null when missing.
    // A segment matches a child by name, or else a child of a child that
    // is see-through in paths (below), at any depth of see-through nodes.
    Node* Find(std::string_view path) const;
    // A node that exists only for layout (a scroll window, a list's moving
    // content) can be see-through: its children are also found as if they
    // were its parent's, so a list's rows keep the names players and scripts
    // know ("Dialog/Row0") whatever holds them. It is still found by its own
    // name too, and Path() stays the real one.
    void SetSeeThroughInPaths(bool seeThrough) { seeThrough_ = seeThrough; }
    bool SeeThroughInPaths() const { return seeThrough_; }
    // The path from the scene root, e.g. "Main/Panel/Buy".
    std::string Path() const;

    // --- survival across scene loads ---
    void SetSurvivesSceneChanges(bool survives) { survivesSceneChanges_ = survives; }
    bool SurvivesSceneChanges() const { return survivesSceneChanges_; }

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first component of type T (or derived) not being destroyed.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This node first, then its subtree depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // This node first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- destruction ---
    // Marks this node and its subtree; they are removed at the end of the
    // frame. Repeated calls are harmless.
    void Destroy();
    bool IsDestroyed() const { return destroyPending_; }

    Ref<Node> GetRef() { return Ref<Node>(this, life_); }

  private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component);
    // Awake (once, when the node is in the live tree and active in the
    // hierarchy), then OnEnable or OnDisable as the state asks.
    void Wake(Component& component);
    // Wakes the subtree's components that could not wake before (their scene
    // was not live yet).
    void WakeSubtree();
    void UpdateEnabledState(Component& component);
    void RefreshSubtreeActivation();
    // Called by Scene when freeing: OnDisable/OnDestroy for the subtree.
    void TearDownSubtree();
    std::unique_ptr<Node> DetachChild(Node& child);
    void RemoveComponent(Component& component);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_;
    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    Vec2 position_{};
    Vec2 scale_{1.0f, 1.0f};
    float rotation_ = 0.0f;
    bool active_ = true;
    bool survivesSceneChanges_ = false;
    bool seeThrough_ = false;
    bool destroyPending_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}

}  // namespace mg::engine
