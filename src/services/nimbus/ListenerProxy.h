// How a listener of ours becomes a Java object: a proxy of the SDK's listener
// interface whose calls reach the listener. The proxy keeps the listener
// alive for as long as the Java side holds it; the listener remembers its
// proxy only weakly, so the two never keep each other.
#pragma once

#include "platform/java/JavaBridge.h"
#include "services/nimbus/NimbusRuntime.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

namespace mg::nimbus {

// Dispatches a proxy's calls by method name to `dispatch`.
class ListenerProxyHandler final : public platform::java::JavaProxyHandler {
  public:
    using Dispatch = std::function<void(std::string_view, const platform::java::JavaArgs&)>;

    ListenerProxyHandler(std::shared_ptr<void> keepAlive, Dispatch dispatch)
        : keepAlive_(std::move(keepAlive)), dispatch_(std::move(dispatch)) {}

    platform::java::JavaValue Invoke(std::string_view method,
                                     const platform::java::JavaArgs& args) override {
        dispatch_(method, args);
        return {};
    }

  private:
    std::shared_ptr<void> keepAlive_;
    Dispatch dispatch_;
};

// The proxy a listener hands to Java, made once per listener while the Java
// side holds it.
class ProxySlot {
  public:
    platform::java::JavaRef GetOrMake(std::string_view interfaceName,
                                      const std::shared_ptr<void>& owner,
                                      ListenerProxyHandler::Dispatch dispatch) {
        const std::lock_guard lock(mutex_);
        if (auto existing = proxy_.lock()) {
            return existing;
        }
        auto proxy = NimbusRuntime::Bridge().NewProxy(
            interfaceName, std::make_shared<ListenerProxyHandler>(owner, std::move(dispatch)));
        proxy_ = proxy;
        return proxy;
    }
    platform::java::JavaRef Existing() const {
        const std::lock_guard lock(mutex_);
        return proxy_.lock();
    }

  private:
    mutable std::mutex mutex_;
    std::weak_ptr<platform::java::JavaObject> proxy_;
};

}  // namespace mg::nimbus
