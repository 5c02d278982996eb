// JniJavaBridge: the Java door over a real virtual machine through JNI, for
// an Android build (or a desktop JVM in tests). Built only with the CMake
// option MARLOWGATE_JNI.
//
// Calls resolve by name through reflection: the public method or constructor
// of that name whose parameters accept the arguments (boxed, as
// Method.invoke unboxes and widens them), so the typed layer above never
// writes a JNI signature. Answers are unboxed into JavaValues; any other
// object is held by a global reference. A Java exception is written to the
// device log and answers null: the game carries on.
//
// Proxies need the small Java class com.zorvik.engine.NativeInvocationHandler
// (NativeInvocationHandler.java beside this file) on the class path; without
// it NewProxy answers null. Their handlers live as long as the bridge, since
// the Java side decides when a listener is dropped.
//
// Any thread may call: each call attaches its thread to the VM if needed.
#pragma once

#include "platform/java/JavaBridge.h"

#include <jni.h>

#include <memory>

namespace mg::platform::java {

class JniJavaBridge final : public JavaBridge {
  public:
    // `classLoader` (may be null) finds the app's classes from threads the
    // VM did not start; by default the calling thread's context loader.
    explicit JniJavaBridge(JavaVM* vm, jobject classLoader = nullptr);
    ~JniJavaBridge() override;
    JniJavaBridge(const JniJavaBridge&) = delete;
    JniJavaBridge& operator=(const JniJavaBridge&) = delete;

    bool Available() const override { return true; }
    JavaValue CallStatic(std::string_view className, std::string_view method,
                         const JavaArgs& args) override;
    JavaValue Call(const JavaRef& target, std::string_view method, const JavaArgs& args) override;
    JavaValue GetField(const JavaRef& target, std::string_view field) override;
    void SetField(const JavaRef& target, std::string_view field, const JavaValue& value) override;
    JavaValue GetStaticField(std::string_view className, std::string_view field) override;
    JavaRef NewObject(std::string_view className, const JavaArgs& args) override;
    JavaRef NewProxy(std::string_view interfaceName,
                     std::shared_ptr<JavaProxyHandler> handler) override;
    void RunOnUiThread(const JavaRef& activity, std::function<void()> step) override;

    class Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace mg::platform::java
