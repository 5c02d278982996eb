// Node tree operations. Every pass that calls into components (activation,
// waking, teardown) first copies the subtree into a vector and walks the copy,
// indexing components by position, so callbacks may add nodes or components
// without invalidating the walk. Freeing is never done here but by the scene's
// end-of-frame flush (see Scene.h).
#include "engine/scene/Node.h"

#include "engine/app/App.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentCalls.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace mg::engine {

namespace {

// The subtree in depth-first order, parents first. Passes that call into
// components walk this copy, so callbacks may add or move nodes freely.
void CollectSubtree(Node& node, std::vector<Node*>& out) {
    out.push_back(&node);
    for (const auto& child : node.Children()) {
        CollectSubtree(*child, out);
    }
}

App* AppOf(const Scene* scene) {
    return scene == nullptr ? nullptr : scene->GetApp();
}

}  // namespace

Node::Node(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

// Delivers no callbacks: OnDisable and OnDestroy come from TearDownSubtree, which has to run
// before a node is freed.
Node::~Node() = default;

Transform2D Node::LocalTransform() const {
    return Transform2D::FromParts(position_, rotation_, scale_);
}

Transform2D Node::WorldTransform() const {
    const Transform2D local = LocalTransform();
    // Worked out up to the top on every call. Nothing is cached, so the local setters have nothing
    // to invalidate.
    return parent_ == nullptr ? local : parent_->WorldTransform() * local;
}

Vec2 Node::WorldPosition() const {
    if (parent_ == nullptr) {
        return position_;
    }
    // position_ is already in the parent's space, so this node's own scale and rotation play no
    // part.
    return parent_->WorldTransform().Apply(position_);
}

void Node::SetWorldPosition(Vec2 position) {
    position_ = parent_ == nullptr ? position : parent_->WorldTransform().Inverse().Apply(position);
}

Vec2 Node::WorldScale() const {
    Vec2 scale = scale_;
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        scale = Vec2::Scale(scale, node->scale_);
    }
    return scale;
}

float Node::WorldRotation() const {
    float rotation = rotation_;
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        // A plain sum, not wrapped: 200 degrees under a parent at 200 gives 400.
        rotation += node->rotation_;
    }
    return rotation;
}

Vec2 Node::LocalToWorld(Vec2 localPoint) const {
    return WorldTransform().Apply(localPoint);
}

Vec2 Node::WorldToLocal(Vec2 worldPoint) const {
    return WorldTransform().Inverse().Apply(worldPoint);
}

bool Node::IsActiveInHierarchy() const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (!node->active_) {
            return false;
        }
    }
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) {
        return;
    }
    // Stored before the refresh, which reads it. Under an inactive ancestor the flag is kept, but
    // takes effect only once that ancestor is active.
    active_ = active;
    RefreshSubtreeActivation();
}

bool Node::IsInLiveTree() const {
    if (scene_ == nullptr || !scene_->IsLive()) {
        return false;
    }
    // scene_ alone is not enough: DetachChild leaves it set, so a detached subtree is told apart
    // by its topmost node not being the root.
    const Node* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return top == &scene_->Root();
}

Node* Node::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Node& Node::CreateChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name), scene_);
    child->parent_ = this;
    // Born under a node on its way out (from an OnDestroy, say), it goes with
    // it and never wakes.
    child->destroyPending_ = destroyPending_;
    // Taken before the move. The node lives on the heap, so the reference survives later growth of
    // children_.
    Node& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

bool Node::SetParent(Node& parent, bool keepWorldPosition) {
    if (&parent == parent_) {
        return true;
    }
    // A node without a parent, such as the root, cannot be moved. IsDescendantOf counts the node
    // itself, so this also refuses moving it under itself.
    if (parent_ == nullptr || parent.IsDescendantOf(*this) || parent.scene_ != scene_) {
        return false;
    }
    // Both values depend on the old chain of parents, so they are read before detaching.
    const Vec2 world = WorldPosition();
    const bool wasActive = IsActiveInHierarchy();
    // Holds the only ownership while the node is between two parents; dropping it would free the
    // subtree.
    std::unique_ptr<Node> self = parent_->DetachChild(*this);
    self->parent_ = &parent;
    parent.children_.push_back(std::move(self));
    if (keepWorldPosition) {
        SetWorldPosition(world);
    }
    // Callbacks are due only when the move changed the outcome, as from a shown panel to a hidden
    // one.
    if (wasActive != IsActiveInHierarchy()) {
        RefreshSubtreeActivation();
    }
    return true;
}

std::size_t Node::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    const std::size_t from = SiblingIndex();
    // The last valid place caps the index; siblings holds at least this node, so the subtraction
    // cannot wrap. It is the final position, as the erase comes first: moving A to 2 in A B C D
    // leaves B C D, then gives B C A D.
    const std::size_t to = std::min(index, siblings.size() - 1);
    // Moved out first, or the erase would free this node.
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

namespace {

// The child called `name`, else the first one found through see-through
// children, depth first in child order.
Node* ChildInPath(const std::vector<std::unique_ptr<Node>>& children, std::string_view name) {
    // All direct children are tried before any see-through one is entered, so a direct match wins
    // even when it comes later in the order.
    for (const auto& child : children) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    for (const auto& child : children) {
        if (child->SeeThroughInPaths()) {
            if (Node* found = ChildInPath(child->Children(), name)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        // Advanced before the empty test, so skipping a segment still makes progress.
        // "Panel//Buy/" yields "Panel", an empty segment and "Buy", then ends.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) {
            continue;
        }
        node = ChildInPath(node->children_, segment);
        if (node == nullptr) {
            return nullptr;
        }
    }
    // An empty path, or one of slashes only, arrives here with this node itself.
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    std::vector<const std::string*> names;
    // Stops short of the topmost node, so the root's empty name adds no leading slash and the
    // root's own path is empty. Names are gathered upwards, then joined in reverse.
    for (const Node* node = this; node != nullptr && node->parent_ != nullptr;
         node = node->parent_) {
        names.push_back(&node->name_);
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += **it;
    }
    return path;
}

void Node::Destroy() {
    if (destroyPending_) {
        return;
    }
    std::vector<Node*> subtree;
    CollectSubtree(*this, subtree);
    // The whole subtree is marked now, so none of it can wake any more. Only the top is queued,
    // since freeing it frees the rest.
    for (Node* node : subtree) {
        node->destroyPending_ = true;
    }
    if (scene_ != nullptr) {
        scene_->QueueDestroy(*this);
    }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    // Set before Wake, so that Awake can use GetNode(). The component's constructor has already
    // run without a node.
    component->node_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    Wake(ref);
    return ref;
}

void Node::Wake(Component& component) {
    // Several callers come here repeatedly; awake_ keeps Awake to one delivery, and a hidden node
    // simply waits for a later call.
    if (!component.awake_ && !component.destroyPending_ && !destroyPending_ && IsInLiveTree() &&
        IsActiveInHierarchy()) {
        ComponentCalls::Awake(component);
    }
    // Runs even when nothing was woken, since an awake component may still be due OnEnable or
    // OnDisable.
    UpdateEnabledState(component);
}

void Node::WakeSubtree() {
    std::vector<Node*> subtree;
    CollectSubtree(*this, subtree);
    for (Node* node : subtree) {
        // An earlier Awake in this walk may have destroyed the node. Its memory still stands, as
        // freeing waits for the flush.
        if (node->destroyPending_) {
            continue;
        }
        // By index: an Awake may add components to its own node, and those
        // wake at once as the tree is live by now.
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            node->Wake(*node->components_[i]);
        }
    }
}

void Node::UpdateEnabledState(Component& component) {
    // The wanted state is compared with the one last delivered, so repeated calls send nothing
    // twice and OnDisable always follows an OnEnable.
    const bool should = component.awake_ && component.enabled_ && !component.destroyPending_ &&
                        IsActiveInHierarchy();
    if (should && !component.enabledDelivered_) {
        ComponentCalls::OnEnable(component);
    } else if (!should && component.enabledDelivered_) {
        ComponentCalls::OnDisable(component);
    }
}

void Node::RefreshSubtreeActivation() {
    std::vector<Node*> subtree;
    CollectSubtree(*this, subtree);
    App* app = AppOf(scene_);
    for (Node* node : subtree) {
        // Asked for each node: a child switched off itself stays inactive when its parent is
        // activated, and earlier callbacks may have changed flags.
        const bool activeNow = node->IsActiveInHierarchy();
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            // The first activation of a node wakes its components.
            node->Wake(component);
            // Leaving the active hierarchy ends a node's routines, as its
            // timed work cannot go on unseen.
            if (!activeNow && app != nullptr) {
                app->Routines().StopOwnedBy(&component);
            }
        }
    }
}

void Node::TearDownSubtree() {
    std::vector<Node*> subtree;
    CollectSubtree(*this, subtree);
    for (Node* node : subtree) {
        // The scene's destructor gets here without Destroy(), so nodes may still be unmarked. Once
        // marked, they wake no component and start no routine during the callbacks below.
        node->destroyPending_ = true;
    }
    // Every OnDisable before any OnDestroy, so a component tearing down can
    // still talk to its (disabled, not yet destroyed) neighbours.
    for (Node* node : subtree) {
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            if (component.enabledDelivered_) {
                ComponentCalls::OnDisable(component);
            }
        }
    }
    App* app = AppOf(scene_);
    for (Node* node : subtree) {
        // The size is read again each round, as an OnDestroy may add components to its node.
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            if (app != nullptr) {
                app->Routines().StopOwnedBy(&component);
            }
            // A component that never woke gets no OnDestroy, and destroyed_ keeps it to one call.
            if (component.awake_ && !component.destroyed_) {
                ComponentCalls::Destroy(component);
            }
        }
        if (app != nullptr) {
            // Comes after the node's callbacks, so a tween linked to it during OnDestroy ends too.
            app->Tweens().KillLinked(*node);
        }
    }
}

std::unique_ptr<Node> Node::DetachChild(Node& child) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&child](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return nullptr;
    }
    // Ownership passes to the caller: SetParent hands it to the new parent, while the scene's
    // flush drops it and so frees the subtree.
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Node::SetSceneRecursive(Scene* scene) {
    // Each node keeps its own scene pointer, so a subtree changing scenes has to be updated
    // throughout.
    scene_ = scene;
    for (const auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

void Node::RemoveComponent(Component& component) {
    // Frees the component without any callback; the flush delivers OnDisable and OnDestroy
    // beforehand.
    std::erase_if(components_, [&component](const auto& c) { return c.get() == &component; });
}

}  // namespace mg::engine
