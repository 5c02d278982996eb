// A weak reference to a node or component: Get() returns nullptr once the
// object has been destroyed, so code that remembers an object across frames
// never touches freed memory. Each referable object owns a small shared life
// token; a Ref holds a weak pointer to it beside the raw pointer.
#pragma once

#include <memory>

namespace mg::engine {

// The token an object owns; it expires when the object is freed.
struct LifeToken {};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* object, const std::shared_ptr<LifeToken>& token) : object_(object), token_(token) {}

    T* Get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        object_ = nullptr;
        token_.reset();
    }

  private:
    T* object_ = nullptr;
    std::weak_ptr<LifeToken> token_;
};

}  // namespace mg::engine
