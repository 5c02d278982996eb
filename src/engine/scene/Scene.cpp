// Scene look-ups and the end-of-frame flush. The flush works on swapped-out
// copies of the queues and loops until both stay empty, because an OnDestroy
// may destroy further objects; Refs skip what an earlier teardown freed.
#include "engine/scene/Scene.h"

#include "engine/app/App.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentCalls.h"
#include "engine/tween/Fadable.h"
#include "engine/tween/TweenManager.h"

#include <utility>

namespace mg::engine {

namespace {

void CollectActiveWithTag(const Node& node, std::string_view tag, std::vector<Node*>& out,
                          bool firstOnly) {
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (child->Tag() == tag) {
            out.push_back(child.get());
            if (firstOnly) {
                return;
            }
        }
        CollectActiveWithTag(*child, tag, out, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

void CollectAll(const Node& node, std::vector<Node*>& out) {
    for (const auto& child : node.Children()) {
        out.push_back(child.get());
        CollectAll(*child, out);
    }
}

}  // namespace

Scene::Scene(std::string name, App* app)
    : name_(std::move(name)), app_(app), root_(std::make_unique<Node>("", this)) {}

Scene::~Scene() {
    // Components hear OnDisable/OnDestroy when their scene goes away, as when
    // the app quits; the app keeps its services alive until after this.
    root_->TearDownSubtree();
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    Node& under = parent != nullptr ? *parent : *root_;
    return under.CreateChild(std::move(name));
}

Node* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    if (path.empty()) {
        return nullptr;
    }
    return root_->Find(path);
}

Node* Scene::FindWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    CollectActiveWithTag(*root_, tag, found, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    CollectActiveWithTag(*root_, tag, found, false);
    return found;
}

std::vector<Node*> Scene::Snapshot() const {
    std::vector<Node*> nodes;
    CollectAll(*root_, nodes);
    return nodes;
}

void Scene::QueueDestroy(Node& node) {
    destroyedNodes_.push_back(node.GetRef());
}

void Scene::QueueDestroy(Component& component) {
    destroyedComponents_.push_back(component.GetRef());
}

void Scene::FlushDestroyed() {
    while (HasPendingDestroys()) {
        std::vector<Ref<Component>> components = std::exchange(destroyedComponents_, {});
        for (const Ref<Component>& ref : components) {
            Component* component = ref.Get();
            if (component == nullptr) {
                continue;
            }
            Node& node = component->GetNode();
            if (component->enabledDelivered_) {
                ComponentCalls::OnDisable(*component);
            }
            if (app_ != nullptr) {
                app_->Routines().StopOwnedBy(component);
                // A tween on the component (a fade) is linked to its node,
                // which lives on: it has to go with the component.
                app_->Tweens().Kill(component);
                if (const auto* fadable = dynamic_cast<const Fadable*>(component)) {
                    app_->Tweens().Kill(fadable);
                }
            }
            if (component->awake_ && !component->destroyed_) {
                ComponentCalls::Destroy(*component);
            }
            node.RemoveComponent(*component);
        }
        std::vector<Ref<Node>> nodes = std::exchange(destroyedNodes_, {});
        for (const Ref<Node>& ref : nodes) {
            Node* node = ref.Get();
            if (node == nullptr || node->Parent() == nullptr) {
                continue;
            }
            node->TearDownSubtree();
            // Freed here: the subtree's Refs expire with it.
            node->Parent()->DetachChild(*node);
        }
    }
}

void Scene::SetLive(bool live) {
    if (live_ == live) {
        return;
    }
    live_ = live;
    if (live_) {
        root_->WakeSubtree();
    }
}

}  // namespace mg::engine
