// The tween manager. Tweens live in a list of owning pointers plus an index by
// id (nested ones included) for handles; creation during an update goes to a
// side list, kills only mark, moving a tween into a sequence only empties its
// slot, and Sweep frees and compacts when no update or kill is running. Node tweens capture the raw
// node, which is safe because a tween whose linked node is gone is killed before it is ever applied
// again.
#include "engine/tween/TweenManager.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace mg::engine {

namespace {

void LinkTo(Tween& tween, Node* node) {
    if (node != nullptr) {
        tween.link = node->GetRef();
        tween.linked = true;
    }
}

template <class T>
std::unique_ptr<Tween> NodeTween(Node& node, std::function<T()> getter,
                                 std::function<void(T)> setter, T to, double seconds) {
    auto tween =
        std::make_unique<PropertyTween<T>>(std::move(getter), std::move(setter), to, seconds);
    tween->target = &node;
    LinkTo(*tween, &node);
    return tween;
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Move(Node& node, Vec2 to, double seconds) {
    Node* n = &node;
    return Add(NodeTween<Vec2>(
        node, [n] { return n->WorldPosition(); }, [n](Vec2 v) { n->SetWorldPosition(v); }, to,
        seconds));
}

TweenHandle TweenManager::LocalMove(Node& node, Vec2 to, double seconds) {
    Node* n = &node;
    return Add(NodeTween<Vec2>(
        node, [n] { return n->LocalPosition(); }, [n](Vec2 v) { n->SetLocalPosition(v); }, to,
        seconds));
}

TweenHandle TweenManager::LocalMoveY(Node& node, float to, double seconds) {
    Node* n = &node;
    return Add(NodeTween<float>(
        node, [n] { return n->LocalPosition().y; },
        [n](float y) { n->SetLocalPosition(n->LocalPosition().x, y); }, to, seconds));
}

TweenHandle TweenManager::Scale(Node& node, Vec2 to, double seconds) {
    Node* n = &node;
    return Add(NodeTween<Vec2>(
        node, [n] { return n->LocalScale(); }, [n](Vec2 v) { n->SetLocalScale(v); }, to, seconds));
}

TweenHandle TweenManager::Scale(Node& node, float to, double seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

TweenHandle TweenManager::Rotate(Node& node, float toDegrees, double seconds) {
    Node* n = &node;
    return Add(NodeTween<float>(
        node, [n] { return n->LocalRotation(); }, [n](float r) { n->SetLocalRotation(r); },
        toDegrees, seconds));
}

TweenHandle TweenManager::Fade(Fadable& target, float toAlpha, double seconds) {
    Fadable* f = &target;
    auto tween = std::make_unique<PropertyTween<float>>(
        [f] { return f->Alpha(); }, [f](float a) { f->SetAlpha(a); }, toAlpha, seconds);
    tween->target = f;
    if (auto* component = dynamic_cast<Component*>(f)) {
        LinkTo(*tween, &component->GetNode());
    }
    return Add(std::move(tween));
}

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter,
                             float to, double seconds, const void* target, Node* link) {
    auto tween =
        std::make_unique<PropertyTween<float>>(std::move(getter), std::move(setter), to, seconds);
    tween->target = target;
    LinkTo(*tween, link);
    return Add(std::move(tween));
}

TweenHandle TweenManager::Value(float from, float to, double seconds,
                                std::function<void(float)> setter, const void* target, Node* link) {
    auto tween =
        std::make_unique<PropertyTween<float>>(nullptr, std::move(setter), to, seconds, from);
    tween->target = target;
    LinkTo(*tween, link);
    return Add(std::move(tween));
}

TweenHandle TweenManager::Sequence(const void* target, Node* link) {
    auto sequence = std::make_unique<class Sequence>();
    sequence->target = target;
    LinkTo(*sequence, link);
    return Add(std::move(sequence));
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    tween->id = TweenId{++lastId_};
    const TweenId id = tween->id;
    index_[id.value] = tween.get();
    (updating_ > 0 ? added_ : tweens_).push_back(std::move(tween));
    return TweenHandle(this, id);
}

Tween* TweenManager::Lookup(TweenId id) const {
    const auto it = index_.find(id.value);
    return it == index_.end() || it->second->killed ? nullptr : it->second;
}

bool TweenManager::IsTopLevel(const Tween& tween) const {
    const auto owns = [&tween](const auto& list) {
        return std::any_of(list.begin(), list.end(),
                           [&tween](const auto& t) { return t.get() == &tween; });
    };
    return owns(tweens_) || owns(added_);
}

std::unique_ptr<Tween> TweenManager::Adopt(TweenId id) {
    for (auto* list : {&tweens_, &added_}) {
        for (auto& tween : *list) {
            if (tween && tween->id == id && !tween->killed && !tween->HasStarted()) {
                // Only the slot is emptied: an update may be walking this list
                // by index, and erasing would shift the next tween past it.
                // Sweep drops the empty slot once nothing is walking.
                std::unique_ptr<Tween> owned = std::move(tween);
                Sweep();
                return owned;
            }
        }
    }
    return nullptr;
}

void TweenManager::Advance(double dt) {
    ++updating_;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i] == nullptr) {
            continue;  // adopted into a sequence by a callback this frame
        }
        Tween& tween = *tweens_[i];
        if (tween.killed) {
            continue;
        }
        if (!tween.LinksAlive()) {
            // Its node is gone: nothing left to drive, and no callbacks.
            Finish(tween, false);
            continue;
        }
        if (tween.paused || !tween.LinksLive()) {
            continue;
        }
        if (tween.MoveTo(tween.Position() + dt)) {
            Finish(tween, false);
        }
    }
    --updating_;
    for (auto& tween : added_) {
        tweens_.push_back(std::move(tween));
    }
    added_.clear();
    Sweep();
}

void TweenManager::Finish(Tween& tween, bool complete) {
    if (tween.killed) {
        return;
    }
    if (complete && tween.LinksAlive()) {
        tween.Complete();
    }
    tween.killed = true;
    if (tween.onKill) {
        tween.onKill();
    }
}

template <class Pred>
int TweenManager::KillIf(Pred pred, bool complete) {
    // Gathered first, and freeing held off while killing: completing a tween
    // runs callbacks that may create or kill other tweens.
    std::vector<Tween*> matches;
    for (auto* list : {&tweens_, &added_}) {
        for (auto& tween : *list) {
            if (tween && !tween->killed && pred(*tween)) {
                matches.push_back(tween.get());
            }
        }
    }
    ++updating_;
    int count = 0;
    for (Tween* tween : matches) {
        if (!tween->killed) {
            Finish(*tween, complete);
            ++count;
        }
    }
    --updating_;
    Sweep();
    return count;
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    return KillIf([target](const Tween& t) { return t.HasTarget(target); }, complete);
}

int TweenManager::KillNamed(std::string_view name, bool complete) {
    return KillIf([name](const Tween& t) { return t.name == name; }, complete);
}

bool TweenManager::Kill(TweenId id, bool complete) {
    Tween* tween = Lookup(id);
    if (tween == nullptr || !IsTopLevel(*tween)) {
        return false;
    }
    ++updating_;
    Finish(*tween, complete);
    --updating_;
    Sweep();
    return true;
}

void TweenManager::KillAll() {
    KillIf([](const Tween&) { return true; }, false);
}

int TweenManager::KillLinked(const Node& node) {
    return KillIf(
        [&node](const Tween& t) {
            if (!t.LinksAlive()) {
                return true;
            }
            return t.linked && t.link.Get() == &node;
        },
        false);
}

bool TweenManager::IsTweening(const void* target) const {
    const auto match = [target](const auto& list) {
        return std::any_of(list.begin(), list.end(), [target](const auto& t) {
            return t && !t->killed && t->HasTarget(target);
        });
    };
    return target != nullptr && (match(tweens_) || match(added_));
}

std::size_t TweenManager::Count() const {
    const auto alive = [](const auto& list) {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const auto& t) { return t && !t->killed; }));
    };
    return alive(tweens_) + alive(added_);
}

void TweenManager::Sweep() {
    if (updating_ > 0) {
        return;
    }
    for (auto* list : {&tweens_, &added_}) {
        // Empty slots are tweens adopted into a sequence: they live on there,
        // still indexed, so they are dropped without being forgotten.
        const auto dead = std::stable_partition(list->begin(), list->end(),
                                                [](const auto& t) { return t && !t->killed; });
        std::vector<std::unique_ptr<Tween>> freed;
        std::move(dead, list->end(), std::back_inserter(freed));
        list->erase(dead, list->end());
        for (auto& tween : freed) {
            if (tween) {
                Forget(*tween);
            }
        }
    }
}

void TweenManager::Forget(Tween& tween) {
    index_.erase(tween.id.value);
    tween.ForEachChild([this](Tween& child) { index_.erase(child.id.value); });
}

}  // namespace mg::engine
