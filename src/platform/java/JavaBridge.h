// JavaBridge: the one small door from the game to a Java runtime, in Java's
// own terms: static and instance calls by class and method name, fields and
// static fields by name, new objects, proxy objects that implement a Java
// interface by name and hand its calls back to us, and a step run on the
// Android UI thread.
//
// Everything typed (the ad exchange's classes, their argument order, what a
// null answer means) lives above it, so a backend only moves values: the
// "none" backend (no runtime: every answer null), the desktop exchange (the
// SDK's classes played in-process) and JNI (a real virtual machine).
//
// Calls are made on the calling thread. A proxy's handler may be invoked on
// any thread the runtime chooses.
#pragma once

#include "platform/java/JavaValue.h"

#include <functional>
#include <memory>
#include <string_view>

namespace mg::platform::java {

// The engine's Android player class; its static field "currentActivity" is
// the activity every ad is shown over.
inline constexpr const char* kEnginePlayerClass = "com.zorvik.engine.GamePlayer";

// Receives the calls made on a proxy: the interface method's name and its
// arguments. The answer goes back to the caller on the Java side.
class JavaProxyHandler {
  public:
    virtual ~JavaProxyHandler() = default;
    virtual JavaValue Invoke(std::string_view method, const JavaArgs& args) = 0;
};

class JavaBridge {
  public:
    virtual ~JavaBridge() = default;

    // A Java runtime answers: the device test every typed operation makes
    // first. False for the "none" backend.
    virtual bool Available() const = 0;

    virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                                 const JavaArgs& args = {}) = 0;
    virtual JavaValue Call(const JavaRef& target, std::string_view method,
                           const JavaArgs& args = {}) = 0;
    virtual JavaValue GetField(const JavaRef& target, std::string_view field) = 0;
    virtual void SetField(const JavaRef& target, std::string_view field,
                          const JavaValue& value) = 0;
    virtual JavaValue GetStaticField(std::string_view className, std::string_view field) = 0;
    // Null when the class cannot be made.
    virtual JavaRef NewObject(std::string_view className, const JavaArgs& args = {}) = 0;
    // An object of the named interface whose every call reaches `handler`.
    virtual JavaRef NewProxy(std::string_view interfaceName,
                             std::shared_ptr<JavaProxyHandler> handler) = 0;
    // Posts `step` to the UI thread through the activity.
    virtual void RunOnUiThread(const JavaRef& activity, std::function<void()> step) = 0;
};

}  // namespace mg::platform::java
