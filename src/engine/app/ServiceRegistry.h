// Services by type (input, audio, resources, storage, clocks...), provided by
// whoever builds the app and found by components through App::Services().
// Non-owning: the provider keeps the service alive for as long as the app runs.
// This keeps the app free of the view and system layers' types.
#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace mg::engine {

class ServiceRegistry {
  public:
    template <class T>
    void Provide(T& service) {
        services_[std::type_index(typeid(T))] = &service;
    }
    template <class T>
    void Withdraw() {
        services_.erase(std::type_index(typeid(T)));
    }
    template <class T>
    T* Find() const {
        const auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Throws std::logic_error naming the type when nobody provided it.
    template <class T>
    T& Get() const {
        if (T* service = Find<T>()) {
            return *service;
        }
        throw std::logic_error(std::string("no service provided for ") + typeid(T).name());
    }

  private:
    std::unordered_map<std::type_index, void*> services_;
};

}  // namespace mg::engine
