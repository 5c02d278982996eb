// The "none" backend: a machine without a Java runtime. Every answer is null
// and nothing is ever run, so the typed layer above reads 0, false or
// nothing, and a request simply never gets an answer. Raises nothing.
#pragma once

#include "platform/java/JavaBridge.h"

namespace mg::platform::java {

class NoJavaBridge final : public JavaBridge {
  public:
    bool Available() const override { return false; }
    JavaValue CallStatic(std::string_view, std::string_view, const JavaArgs&) override {
        return {};
    }
    JavaValue Call(const JavaRef&, std::string_view, const JavaArgs&) override { return {}; }
    JavaValue GetField(const JavaRef&, std::string_view) override { return {}; }
    void SetField(const JavaRef&, std::string_view, const JavaValue&) override {}
    JavaValue GetStaticField(std::string_view, std::string_view) override { return {}; }
    JavaRef NewObject(std::string_view, const JavaArgs&) override { return nullptr; }
    JavaRef NewProxy(std::string_view, std::shared_ptr<JavaProxyHandler>) override {
        return nullptr;
    }
    void RunOnUiThread(const JavaRef&, std::function<void()>) override {}
};

}  // namespace mg::platform::java
