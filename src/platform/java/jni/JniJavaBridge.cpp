/*
 * Reaches Java classes, members and constructors by name at run time, through JNI and
 * java.lang.reflect. A call typically gets the current thread's JNIEnv, opens a local frame, finds
 * the member by name, boxes its arguments into Java objects, invokes it reflectively and turns the
 * result into a JavaValue before the frame closes. Objects that must outlast the call are held by
 * global references inside JniObject. Java exceptions are logged and cleared, and the caller gets
 * a null answer. Calls from Java into C++ run the other way: a Java proxy carries a number, which
 * InvokeNative looks up to find the registered handler.
 */
#include "platform/java/jni/JniJavaBridge.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace mg::platform::java {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
// Tested as a bit, not as a whole value: a public static method reports 0x0001 | 0x0008 = 0x0009,
// and 0x0009 & 0x0008 is non-zero.
constexpr jint kStaticModifier = 0x0008;  // java.lang.reflect.Modifier.STATIC
// Written with dots because it goes through Class.forName; JNI's own FindClass wants slashes
// instead. The Java class must have a constructor taking a long and a static native invokeNative
// whose signature matches the one in RegisterHandlerClass.
constexpr const char* kHandlerClass = "com.zorvik.engine.NativeInvocationHandler";

// Gives the JNIEnv of the calling thread. A JNIEnv is valid only on its own thread, so it is
// fetched anew for each call and never stored in Impl. A thread the VM doesn't know yet is
// attached first and stays attached afterwards; null means that attaching failed.
JNIEnv* EnvFor(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) {
        return env;
    }
#ifdef __ANDROID__
    // Android's jni.h declares the first parameter as JNIEnv**, while the desktop JDK header
    // declares it as void**, hence the two forms.
    const jint attached = vm->AttachCurrentThread(&env, nullptr);
#else
    const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    return attached == JNI_OK ? env : nullptr;
}

// Local references made during one bridge call are freed when it ends.
class LocalFrame {
  public:
    // The capacity is the number of local references the VM guarantees room for.
    explicit LocalFrame(JNIEnv* env, jint capacity = 32) : env_(env) {
        env_->PushLocalFrame(capacity);
    }
    // Passing nullptr carries no reference over to the outer frame, so no jobject made inside may
    // be returned past this point.
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    // A copy would pop a second frame, one that belongs to somebody else.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

  private:
    JNIEnv* env_;
};

// Owns one global reference to a Java object and frees it on destruction. It keeps the JavaVM
// rather than a JNIEnv because the last JavaRef may be dropped on a different thread from the one
// that made it. It doesn't point to Impl, so it can outlive the bridge, though not the VM.
class JniObject final : public JavaObject {
  public:
    // Takes over a global reference that the caller has already created; a local one would become
    // invalid once its frame ends.
    JniObject(JavaVM* vm, jobject global, std::string className)
        : vm_(vm), ref_(global), className_(std::move(className)) {}
    ~JniObject() override {
        if (JNIEnv* env = EnvFor(vm_)) {
            env->DeleteGlobalRef(ref_);
        }
    }
    // Two copies would delete the same global reference twice.
    JniObject(const JniObject&) = delete;
    JniObject& operator=(const JniObject&) = delete;

    // The name is read once, when Wrap makes the object, so asking for it needs no JNI call and
    // works on any thread.
    std::string ClassName() const override { return className_; }
    jobject Ref() const { return ref_; }

  private:
    JavaVM* vm_;
    jobject ref_;
    std::string className_;
};

// Copies a Java string into C++ memory. A null string becomes an empty one, so the two can't be
// told apart afterwards. JNI hands out modified UTF-8, in which a character beyond U+FFFF takes
// six bytes, as two surrogates of three bytes each.
std::string ToStdString(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result = chars != nullptr ? chars : "";
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

}  // namespace

// Holds the cached classes, method ids and proxy handlers behind the public bridge. The cached
// handles are written by the constructor and only read after that, so threads can share them; the
// handler table changes later and has its own mutex.
class JniJavaBridge::Impl {
  public:
    // The order matters: class references come first, since the method ids are looked up on them,
    // then loader_, and last the handler class, whose lookup uses both forName_ and loader_.
    Impl(JavaVM* vm, jobject classLoader) : vm_(vm) {
        JNIEnv* env = EnvFor(vm_);
        const LocalFrame frame(env, 64);
        object_ = Global(env, "java/lang/Object");
        class_ = Global(env, "java/lang/Class");
        string_ = Global(env, "java/lang/String");
        stringArray_ = Global(env, "[Ljava/lang/String;");
        objectArray_ = Global(env, "[Ljava/lang/Object;");
        boolean_ = Global(env, "java/lang/Boolean");
        integer_ = Global(env, "java/lang/Integer");
        long_ = Global(env, "java/lang/Long");
        float_ = Global(env, "java/lang/Float");
        double_ = Global(env, "java/lang/Double");
        number_ = Global(env, "java/lang/Number");
        method_ = Global(env, "java/lang/reflect/Method");
        constructor_ = Global(env, "java/lang/reflect/Constructor");
        field_ = Global(env, "java/lang/reflect/Field");
        proxy_ = Global(env, "java/lang/reflect/Proxy");
        throwable_ = Global(env, "java/lang/Throwable");

        // The three-argument forName lets the loader be chosen. JNI's FindClass on a thread
        // attached from native code sees only what the system loader sees, which on Android leaves
        // out the application's own classes.
        forName_ = env->GetStaticMethodID(
            class_, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
        // getMethods, getConstructors and getField reach public members only; getMethods and
        // getField also include inherited ones.
        getMethods_ = env->GetMethodID(class_, "getMethods", "()[Ljava/lang/reflect/Method;");
        getConstructors_ =
            env->GetMethodID(class_, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
        getField_ =
            env->GetMethodID(class_, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        getName_ = env->GetMethodID(class_, "getName", "()Ljava/lang/String;");
        isPrimitive_ = env->GetMethodID(class_, "isPrimitive", "()Z");
        getClass_ = env->GetMethodID(object_, "getClass", "()Ljava/lang/Class;");
        toString_ = env->GetMethodID(object_, "toString", "()Ljava/lang/String;");
        methodName_ = env->GetMethodID(method_, "getName", "()Ljava/lang/String;");
        methodParams_ = env->GetMethodID(method_, "getParameterTypes", "()[Ljava/lang/Class;");
        methodModifiers_ = env->GetMethodID(method_, "getModifiers", "()I");
        invoke_ = env->GetMethodID(method_, "invoke",
                                   "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;");
        constructorParams_ =
            env->GetMethodID(constructor_, "getParameterTypes", "()[Ljava/lang/Class;");
        newInstance_ = env->GetMethodID(constructor_, "newInstance",
                                        "([Ljava/lang/Object;)Ljava/lang/Object;");
        fieldGet_ = env->GetMethodID(field_, "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
        fieldSet_ = env->GetMethodID(field_, "set", "(Ljava/lang/Object;Ljava/lang/Object;)V");
        newProxyInstance_ = env->GetStaticMethodID(
            proxy_, "newProxyInstance",
            "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)"
            "Ljava/lang/Object;");
        getCause_ = env->GetMethodID(throwable_, "getCause", "()Ljava/lang/Throwable;");
        booleanValueOf_ = env->GetStaticMethodID(boolean_, "valueOf", "(Z)Ljava/lang/Boolean;");
        integerValueOf_ = env->GetStaticMethodID(integer_, "valueOf", "(I)Ljava/lang/Integer;");
        longValueOf_ = env->GetStaticMethodID(long_, "valueOf", "(J)Ljava/lang/Long;");
        floatValueOf_ = env->GetStaticMethodID(float_, "valueOf", "(F)Ljava/lang/Float;");
        doubleValueOf_ = env->GetStaticMethodID(double_, "valueOf", "(D)Ljava/lang/Double;");
        booleanValue_ = env->GetMethodID(boolean_, "booleanValue", "()Z");
        // These are looked up on Number, so one id serves Integer, Short, Byte and the other
        // subclasses through virtual dispatch.
        intValue_ = env->GetMethodID(number_, "intValue", "()I");
        longValue_ = env->GetMethodID(number_, "longValue", "()J");
        floatValue_ = env->GetMethodID(number_, "floatValue", "()F");
        doubleValue_ = env->GetMethodID(number_, "doubleValue", "()D");

        // The loader may arrive as a local reference, so a global one of our own is taken. Without
        // a given loader, the context loader of the constructing thread is used, which makes the
        // choice of that thread significant.
        loader_ = env->NewGlobalRef(classLoader != nullptr ? classLoader : ContextLoader(env));
        RegisterHandlerClass(env);
    }

    // Clears Live() first, so a proxy called later from Java finds no Impl and answers null. The
    // comparison matters when a newer bridge has already put itself there: the older one must not
    // remove it.
    ~Impl() {
        if (Live() == this) {
            Live() = nullptr;
        }
        JNIEnv* env = EnvFor(vm_);
        if (env == nullptr) {
            return;
        }
        // Method ids aren't references and need no release. The null check covers handles that
        // were never filled, such as handlerClass_ when the Java class isn't present.
        for (jobject ref : std::initializer_list<jobject>{
                 object_, class_, string_, stringArray_, objectArray_, boolean_, integer_, long_,
                 float_, double_, number_, method_, constructor_, field_, proxy_, throwable_,
                 handlerClass_, loader_}) {
            if (ref != nullptr) {
                env->DeleteGlobalRef(ref);
            }
        }
    }

    JavaValue CallStatic(std::string_view className, std::string_view name, const JavaArgs& args) {
        JNIEnv* env = EnvFor(vm_);
        const LocalFrame frame(env);
        jclass cls = FindClass(env, className);
        if (cls == nullptr) {
            return {};
        }
        // A static method called with an instance's name, or the reverse, doesn't match:
        // FindMethod compares the static bit before anything else.
        jobject method = FindMethod(env, cls, name, args, true);
        return method != nullptr ? Invoke(env, method, nullptr, name, args) : JavaValue();
    }

    JavaValue Call(const JavaRef& target, std::string_view name, const JavaArgs& args) {
        // A null reference, or an object from some other JavaObject implementation, fails this
        // cast and the call answers null without touching the VM.
        auto* object = dynamic_cast<JniObject*>(target.get());
        if (object == nullptr) {
            return {};
        }
        JNIEnv* env = EnvFor(vm_);
        const LocalFrame frame(env);
        // The lookup starts at the object's runtime class, so methods of a subclass are found even
        // if the object came back from a call declared to return a base type.
        auto cls = static_cast<jclass>(env->CallObjectMethod(object->Ref(), getClass_));
        jobject method = FindMethod(env, cls, name, args, false);
        return method != nullptr ? Invoke(env, method, object->Ref(), name, args) : JavaValue();
    }

    // Shared by instance and static reads. It opens no frame of its own, so the caller must hold
    // one. For a static field the target is null, which Field.get ignores.
    JavaValue GetField(jobject target, jclass cls, std::string_view name) {
        JNIEnv* env = EnvFor(vm_);
        jobject field = Field(env, cls, name);
        if (field == nullptr) {
            return {};
        }
        jobject value = env->CallObjectMethod(field, fieldGet_, target);
        // The exception check has to come before Unbox, because most JNI calls are not allowed
        // while an exception is pending.
        return Failed(env, "get field", name) ? JavaValue() : Unbox(env, value);
    }

    JavaValue GetField(const JavaRef& target, std::string_view name) {
        auto* object = dynamic_cast<JniObject*>(target.get());
        if (object == nullptr) {
            return {};
        }
        JNIEnv* env = EnvFor(vm_);
        const LocalFrame frame(env);
        auto cls = static_cast<jclass>(env->CallObjectMethod(object->Ref(), getClass_));
        return GetField(object->Ref(), cls, name);
    }

    JavaValue GetStaticField(std::string_view className, std::string_view name) {
        JNIEnv* env = EnvFor(vm_);
        const LocalFrame frame(env);
        jclass cls = FindClass(env, className);
        return cls != nullptr ? GetField(nullptr, cls, name) : JavaValue();
    }

    void SetField(const JavaRef& target, std::string_view name, const JavaValue& value) {
        auto* object = dynamic_cast<JniObject*>(target.get());
        if (object == nullptr) {
            return;
        }
        JNIEnv* env = EnvFor(vm_);
        const LocalFrame frame(env);
        auto cls = static_cast<jclass>(env->CallObjectMethod(object->Ref(), getClass_));
        jobject field = Field(env, cls, name);
        if (field != nullptr) {
            // Field.set unwraps a boxed value when the field is primitive. A type it can't convert
            // raises an exception, which the next line logs and clears, leaving the field as it
            // was.
            env->CallVoidMethod(field, fieldSet_, object->Ref(), Box(env, value));
            Failed(env, "set field", name);
        }
    }

    // Tries the public constructors in the order Java lists them and uses the first whose
    // parameters fit. If that one throws, the result is null and no further constructor is tried.
    JavaRef NewObject(std::string_view className, const JavaArgs& args) {
        JNIEnv* env = EnvFor(vm_);
        const LocalFrame frame(env);
        jclass cls = FindClass(env, className);
        if (cls == nullptr) {
            return nullptr;
        }
        auto constructors = static_cast<jobjectArray>(env->CallObjectMethod(cls, getConstructors_));
        for (jsize i = 0, n = env->GetArrayLength(constructors); i < n; ++i) {
            jobject constructor = env->GetObjectArrayElement(constructors, i);
            auto params =
                static_cast<jobjectArray>(env->CallObjectMethod(constructor, constructorParams_));
            if (Accepts(env, params, args)) {
                jobject made = env->CallObjectMethod(constructor, newInstance_, BoxAll(env, args));
                // Unbox turns the new object into a JniObject with its own global reference before
                // the frame frees the local one.
                return Failed(env, "new", className) ? nullptr : Unbox(env, made).AsObject();
            }
        }
        spdlog::warn("Java: no constructor of {} takes {} arguments", className, args.size());
        return nullptr;
    }

    // Makes a Java object that implements the named interface and forwards its calls to the
    // handler. Java holds only a number, not a C++ pointer: the handler stays in handlers_, which
    // shares its ownership, so the caller may drop its own pointer.
    JavaRef NewProxy(std::string_view interfaceName, std::shared_ptr<JavaProxyHandler> handler) {
        JNIEnv* env = EnvFor(vm_);
        const LocalFrame frame(env);
        jclass iface = FindClass(env, interfaceName);
        if (iface == nullptr || handlerClass_ == nullptr) {
            // A missing interface has already been logged by FindClass, so only the missing
            // handler class needs a message here.
            if (handlerClass_ == nullptr) {
                spdlog::warn("Java: {} is missing, so no proxy of {} can be made", kHandlerClass,
                             interfaceName);
            }
            return nullptr;
        }
        const jlong handle = Register(std::move(handler));
        jmethodID make = env->GetMethodID(handlerClass_, "<init>", "(J)V");
        jobject invocationHandler = env->NewObject(handlerClass_, make, handle);
        jobjectArray interfaces = env->NewObjectArray(1, class_, iface);
        // The proxy class is defined in loader_, the same loader that resolved the interface;
        // newProxyInstance rejects an interface its loader can't see.
        jobject proxy = env->CallStaticObjectMethod(proxy_, newProxyInstance_, loader_, interfaces,
                                                    invocationHandler);
        return Failed(env, "proxy", interfaceName) ? nullptr : Unbox(env, proxy).AsObject();
    }

    // The native half of NativeInvocationHandler.invokeNative.
    static jobject InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method,
                                jobjectArray args) {
        // Native methods are bound to the Java class and not to an instance, so the Impl has to be
        // found through a static pointer.
        Impl* impl = Live();
        if (impl == nullptr) {
            return nullptr;
        }
        // Holding a shared_ptr keeps the handler alive for the whole call, and the table's mutex
        // is already released, so a handler may itself create proxies.
        std::shared_ptr<JavaProxyHandler> handler = impl->HandlerFor(handle);
        if (!handler) {
            return nullptr;
        }
        try {
            JavaArgs unboxed;
            // Java passes a null array, not an empty one, for an interface method without
            // parameters.
            for (jsize i = 0, n = args ? env->GetArrayLength(args) : 0; i < n; ++i) {
                unboxed.push_back(impl->Unbox(env, env->GetObjectArrayElement(args, i)));
            }
            // The boxed result is a local reference handed back to the VM, which frees the locals
            // when this native method returns. A LocalFrame here would invalidate the result
            // before Java received it.
            return impl->Box(env, handler->Invoke(ToStdString(env, method), unboxed));
        } catch (const std::exception& error) {
            // A C++ exception must never unwind through the VM's frames.
            spdlog::error("Java proxy handler failed: {}", error.what());
            return nullptr;
        }
    }

  private:
    // The Impl that serves calls from Java. Every successful RegisterHandlerClass replaces it, so
    // with two bridges the later one receives the calls of all proxies.
    static Impl*& Live() {
        static Impl* live = nullptr;
        return live;
    }

    // Takes slash-separated names and is meant for core classes, which any loader can find. The
    // local reference is left for the constructor's frame to free.
    jclass Global(JNIEnv* env, const char* name) {
        jclass local = env->FindClass(name);
        return static_cast<jclass>(env->NewGlobalRef(local));
    }

    jobject ContextLoader(JNIEnv* env) {
        jclass thread = env->FindClass("java/lang/Thread");
        jmethodID current = env->GetStaticMethodID(thread, "currentThread", "()Ljava/lang/Thread;");
        jmethodID loader =
            env->GetMethodID(thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
        return env->CallObjectMethod(env->CallStaticObjectMethod(thread, current), loader);
    }

    // The lookup is quiet because a program may run without the handler class; the warning comes
    // only when a proxy is requested. handlerClass_ stays null until the natives are registered,
    // and NewProxy tests it for exactly that.
    void RegisterHandlerClass(JNIEnv* env) {
        jclass cls = FindClass(env, kHandlerClass, /*quiet=*/true);
        if (cls == nullptr) {
            return;
        }
        // The signature reads: long, String and Object[] in, Object out. It must agree with both
        // the Java declaration and the parameters of InvokeNative, since the cast hides a mismatch
        // from the C++ compiler.
        static const JNINativeMethod kNatives[] = {
            {const_cast<char*>("invokeNative"),
             const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
             reinterpret_cast<void*>(&Impl::InvokeNative)}};
        if (env->RegisterNatives(cls, kNatives, 1) != 0) {
            Failed(env, "register natives", kHandlerClass);
            return;
        }
        handlerClass_ = static_cast<jclass>(env->NewGlobalRef(cls));
        Live() = this;
    }

    // Expects dotted names such as java.lang.Runnable. JNI_TRUE also runs the class's static
    // initialiser, so an exception thrown there ends up here too. The string_view is copied
    // because NewStringUTF needs a terminating zero.
    jclass FindClass(JNIEnv* env, std::string_view name, bool quiet = false) {
        jstring text = env->NewStringUTF(std::string(name).c_str());
        auto cls = static_cast<jclass>(
            env->CallStaticObjectMethod(class_, forName_, text, JNI_TRUE, loader_));
        if (env->ExceptionCheck()) {
            if (quiet) {
                env->ExceptionClear();
            } else {
                Failed(env, "class", name);
            }
            return nullptr;
        }
        return cls;
    }

    // getField throws for an unknown or non-public field instead of returning null, so the
    // exception check decides the outcome.
    jobject Field(JNIEnv* env, jclass cls, std::string_view name) {
        jobject field =
            env->CallObjectMethod(cls, getField_, env->NewStringUTF(std::string(name).c_str()));
        return Failed(env, "field", name) ? nullptr : field;
    }

    // Returns the first public method that matches in name, static bit and arguments, or null
    // after logging. Overloads aren't ranked: given an int32 argument, both f(int) and f(double)
    // fit, and the one Java lists first wins. The result is a local reference, valid within the
    // caller's frame.
    jobject FindMethod(JNIEnv* env, jclass cls, std::string_view name, const JavaArgs& args,
                       bool wantStatic) {
        auto methods = static_cast<jobjectArray>(env->CallObjectMethod(cls, getMethods_));
        for (jsize i = 0, n = env->GetArrayLength(methods); i < n; ++i) {
            jobject method = env->GetObjectArrayElement(methods, i);
            const bool isStatic =
                (env->CallIntMethod(method, methodModifiers_) & kStaticModifier) != 0;
            if (isStatic != wantStatic ||
                ToStdString(env, static_cast<jstring>(
                                     env->CallObjectMethod(method, methodName_))) != name) {
                // A class can have hundreds of public methods, so rejected ones are released at
                // once rather than when the frame ends.
                env->DeleteLocalRef(method);
                continue;
            }
            auto params = static_cast<jobjectArray>(env->CallObjectMethod(method, methodParams_));
            if (Accepts(env, params, args)) {
                return method;
            }
            env->DeleteLocalRef(method);
        }
        spdlog::warn("Java: no method {} takes these {} arguments", name, args.size());
        return nullptr;
    }

    // Whether Method.invoke would take `args` for these parameter types.
    bool Accepts(JNIEnv* env, jobjectArray params, const JavaArgs& args) {
        if (env->GetArrayLength(params) != static_cast<jsize>(args.size())) {
            return false;
        }
        for (jsize i = 0; i < static_cast<jsize>(args.size()); ++i) {
            auto type = static_cast<jclass>(env->GetObjectArrayElement(params, i));
            const JavaValue& arg = args[static_cast<std::size_t>(i)];
            // Primitive types need their own test, since a boxed Integer is never an instance of
            // int. Boolean parameters take only a bool and the others only a number: 5 for a
            // boolean fails on true != false, and a bool for an int fails on false != true. Null
            // never fits a primitive.
            if (env->CallBooleanMethod(type, isPrimitive_)) {
                const std::string primitive =
                    ToStdString(env, static_cast<jstring>(env->CallObjectMethod(type, getName_)));
                const bool wantsBool = primitive == "boolean";
                if (arg.IsNull() || (wantsBool != std::holds_alternative<bool>(arg.Raw())) ||
                    (!wantsBool && !arg.IsNumber())) {
                    return false;
                }
                continue;
            }
            // Reference types are tested on the boxed value: an int32 becomes an Integer, which
            // fits Integer, Number or Object but not Long. Null fits every reference type and
            // skips the instance test.
            jobject boxed = Box(env, arg);
            if (boxed != nullptr && !env->IsInstanceOf(boxed, type)) {
                return false;
            }
        }
        return true;
    }

    JavaValue Invoke(JNIEnv* env, jobject method, jobject target, std::string_view name,
                     const JavaArgs& args) {
        // For a static method the target is null, which Method.invoke ignores. An exception thrown
        // by the callee arrives wrapped in InvocationTargetException, which Failed unwraps for the
        // log.
        jobject result = env->CallObjectMethod(method, invoke_, target, BoxAll(env, args));
        if (Failed(env, "call", name)) {
            return {};
        }
        return Unbox(env, result);
    }

    // Without arguments this yields an empty array. Null values stay as null elements, so the
    // positions still line up with the parameters.
    jobjectArray BoxAll(JNIEnv* env, const JavaArgs& args) {
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(args.size()), object_, nullptr);
        for (std::size_t i = 0; i < args.size(); ++i) {
            env->SetObjectArrayElement(array, static_cast<jsize>(i), Box(env, args[i]));
        }
        return array;
    }

    // Converts by the type the JavaValue holds at present. The result is null or a new local
    // reference, so it needs a surrounding frame or a native method called from Java.
    jobject Box(JNIEnv* env, const JavaValue& value) {
        return std::visit(
            [&](const auto& v) -> jobject {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return nullptr;
                } else if constexpr (std::is_same_v<T, bool>) {
                    return env->CallStaticObjectMethod(boolean_, booleanValueOf_,
                                                       static_cast<jboolean>(v));
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    return env->CallStaticObjectMethod(integer_, integerValueOf_,
                                                       static_cast<jint>(v));
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    return env->CallStaticObjectMethod(long_, longValueOf_, static_cast<jlong>(v));
                } else if constexpr (std::is_same_v<T, float>) {
                    return env->CallStaticObjectMethod(float_, floatValueOf_,
                                                       static_cast<jfloat>(v));
                } else if constexpr (std::is_same_v<T, double>) {
                    return env->CallStaticObjectMethod(double_, doubleValueOf_,
                                                       static_cast<jdouble>(v));
                } else if constexpr (std::is_same_v<T, std::string>) {
                    return env->NewStringUTF(v.c_str());
                } else if constexpr (std::is_same_v<T, JavaStrings>) {
                    // Built as a real String[], since an Object[] filled with strings would not be
                    // accepted for a String[] parameter.
                    jobjectArray array =
                        env->NewObjectArray(static_cast<jsize>(v.size()), string_, nullptr);
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        env->SetObjectArrayElement(array, static_cast<jsize>(i),
                                                   env->NewStringUTF(v[i].c_str()));
                    }
                    return array;
                } else if constexpr (std::is_same_v<T, JavaRef>) {
                    auto* object = dynamic_cast<JniObject*>(v.get());
                    // A fresh local reference makes this case behave like the others: releasing
                    // the result never touches the reference that JniObject owns.
                    return object != nullptr ? env->NewLocalRef(object->Ref()) : nullptr;
                } else {
                    jobjectArray array =
                        env->NewObjectArray(static_cast<jsize>(v.size()), object_, nullptr);
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        env->SetObjectArrayElement(array, static_cast<jsize>(i),
                                                   Box(env, JavaValue(v[i])));
                    }
                    return array;
                }
            },
            value.Raw());
    }

    // The reverse of Box, with tests running from specific to general. Long, Float and Double are
    // Numbers too and must come before number_, or they would be cut down to int32. String[] must
    // come before Object[], because Java arrays are covariant.
    JavaValue Unbox(JNIEnv* env, jobject value) {
        if (value == nullptr) {
            return {};
        }
        if (env->IsInstanceOf(value, boolean_)) {
            return static_cast<bool>(env->CallBooleanMethod(value, booleanValue_));
        }
        if (env->IsInstanceOf(value, long_)) {
            return static_cast<std::int64_t>(env->CallLongMethod(value, longValue_));
        }
        if (env->IsInstanceOf(value, float_)) {
            return static_cast<float>(env->CallFloatMethod(value, floatValue_));
        }
        if (env->IsInstanceOf(value, double_)) {
            return static_cast<double>(env->CallDoubleMethod(value, doubleValue_));
        }
        if (env->IsInstanceOf(value, number_)) {  // Integer, Short, Byte
            return static_cast<std::int32_t>(env->CallIntMethod(value, intValue_));
        }
        if (env->IsInstanceOf(value, string_)) {
            return ToStdString(env, static_cast<jstring>(value));
        }
        if (env->IsInstanceOf(value, stringArray_)) {
            JavaStrings strings;
            auto array = static_cast<jobjectArray>(value);
            for (jsize i = 0, n = env->GetArrayLength(array); i < n; ++i) {
                strings.push_back(
                    ToStdString(env, static_cast<jstring>(env->GetObjectArrayElement(array, i))));
            }
            return strings;
        }
        if (env->IsInstanceOf(value, objectArray_)) {
            JavaArray elements;
            auto array = static_cast<jobjectArray>(value);
            for (jsize i = 0, n = env->GetArrayLength(array); i < n; ++i) {
                // Elements are wrapped and not unboxed, so an Integer inside an Object[] arrives
                // as an object reference rather than as a number. Null elements stay null and keep
                // their place.
                elements.push_back(Wrap(env, env->GetObjectArrayElement(array, i)));
            }
            return elements;
        }
        // Whatever is left stays a Java object, including a Character and primitive arrays such as
        // int[], which are not Object[].
        return Wrap(env, value);
    }

    // Makes a new global reference each time, so wrapping one Java object twice gives two JavaRefs
    // that differ as pointers.
    JavaRef Wrap(JNIEnv* env, jobject value) {
        if (value == nullptr) {
            return nullptr;
        }
        auto cls = static_cast<jclass>(env->CallObjectMethod(value, getClass_));
        std::string name =
            ToStdString(env, static_cast<jstring>(env->CallObjectMethod(cls, getName_)));
        return std::make_shared<JniObject>(vm_, env->NewGlobalRef(value), std::move(name));
    }

    // Logs and clears a pending Java exception (the cause of a reflective
    // call's wrapper, which is what the callee threw).
    bool Failed(JNIEnv* env, std::string_view what, std::string_view name) {
        if (!env->ExceptionCheck()) {
            return false;
        }
        // The throwable must be fetched before clearing, which drops the VM's own hold on it, and
        // cleared before getCause can be called.
        jthrowable thrown = env->ExceptionOccurred();
        env->ExceptionClear();
        jobject cause = env->CallObjectMethod(thrown, getCause_);
        // getCause and toString are Java code and may throw as well. If toString does, the call
        // returns null, the text becomes empty, and the clear after it leaves nothing pending for
        // the caller.
        env->ExceptionClear();
        jobject shown = cause != nullptr ? cause : thrown;
        const std::string text =
            ToStdString(env, static_cast<jstring>(env->CallObjectMethod(shown, toString_)));
        env->ExceptionClear();
        spdlog::warn("Java {} {} failed: {}", what, name, text);
        return true;
    }

    jlong Register(std::shared_ptr<JavaProxyHandler> handler) {
        const std::lock_guard lock(handlersMutex_);
        // Counts up before use, so the first handle is 1 and 0 never names a handler.
        const jlong handle = ++lastHandle_;
        handlers_[handle] = std::move(handler);
        return handle;
    }

    std::shared_ptr<JavaProxyHandler> HandlerFor(jlong handle) {
        const std::lock_guard lock(handlersMutex_);
        const auto it = handlers_.find(handle);
        // An unknown handle gives null, which InvokeNative answers with null.
        return it == handlers_.end() ? nullptr : it->second;
    }

    JavaVM* vm_;
    jobject loader_ = nullptr;
    // Global references, because local ones would end with the constructor's frame and couldn't be
    // used from other threads. Holding them also keeps the classes loaded, which the method ids
    // below depend on.
    jclass object_ = nullptr, class_ = nullptr, string_ = nullptr, stringArray_ = nullptr,
           objectArray_ = nullptr, boolean_ = nullptr, integer_ = nullptr, long_ = nullptr,
           float_ = nullptr, double_ = nullptr, number_ = nullptr, method_ = nullptr,
           constructor_ = nullptr, field_ = nullptr, proxy_ = nullptr, throwable_ = nullptr,
           handlerClass_ = nullptr;
    jmethodID forName_{}, getMethods_{}, getConstructors_{}, getField_{}, getName_{},
        isPrimitive_{}, getClass_{}, toString_{}, methodName_{}, methodParams_{},
        methodModifiers_{}, invoke_{}, constructorParams_{}, newInstance_{}, fieldGet_{},
        fieldSet_{}, newProxyInstance_{}, getCause_{}, booleanValueOf_{}, integerValueOf_{},
        longValueOf_{}, floatValueOf_{}, doubleValueOf_{}, booleanValue_{}, intValue_{},
        longValue_{}, floatValue_{}, doubleValue_{};
    // Guards handlers_ and lastHandle_. It isn't recursive, so it must never be held while a
    // handler runs.
    std::mutex handlersMutex_;
    std::unordered_map<jlong, std::shared_ptr<JavaProxyHandler>> handlers_;
    jlong lastHandle_ = 0;
};

// A Runnable whose run() performs one step.
class StepHandler final : public JavaProxyHandler {
  public:
    explicit StepHandler(std::function<void()> step) : step_(std::move(step)) {}
    JavaValue Invoke(std::string_view method, const JavaArgs&) override {
        // A proxy can receive calls other than run, so the name is checked to keep those from
        // triggering the step. An empty function is skipped because calling it would throw.
        if (method == "run" && step_) {
            step_();
        }
        return {};
    }

  private:
    std::function<void()> step_;
};

JniJavaBridge::JniJavaBridge(JavaVM* vm, jobject classLoader)
    : impl_(std::make_unique<Impl>(vm, classLoader)) {}

// Defaulted here and not in the header, because unique_ptr can only destroy Impl where its
// definition is complete.
JniJavaBridge::~JniJavaBridge() = default;

JavaValue JniJavaBridge::CallStatic(std::string_view className, std::string_view method,
                                    const JavaArgs& args) {
    return impl_->CallStatic(className, method, args);
}
JavaValue JniJavaBridge::Call(const JavaRef& target, std::string_view method,
                              const JavaArgs& args) {
    return impl_->Call(target, method, args);
}
JavaValue JniJavaBridge::GetField(const JavaRef& target, std::string_view field) {
    return impl_->GetField(target, field);
}
void JniJavaBridge::SetField(const JavaRef& target, std::string_view field,
                             const JavaValue& value) {
    impl_->SetField(target, field, value);
}
JavaValue JniJavaBridge::GetStaticField(std::string_view className, std::string_view field) {
    return impl_->GetStaticField(className, field);
}
JavaRef JniJavaBridge::NewObject(std::string_view className, const JavaArgs& args) {
    return impl_->NewObject(className, args);
}
JavaRef JniJavaBridge::NewProxy(std::string_view interfaceName,
                                std::shared_ptr<JavaProxyHandler> handler) {
    return impl_->NewProxy(interfaceName, std::move(handler));
}
// Wraps the step in a Java Runnable and passes it to the activity's runOnUiThread, which runs it
// at once on the UI thread and otherwise queues it. The step may therefore run after this returns;
// the handler table keeps it alive until then, but whatever it captures by reference must live
// that long too.
void JniJavaBridge::RunOnUiThread(const JavaRef& activity, std::function<void()> step) {
    const JavaRef runnable =
        NewProxy("java.lang.Runnable", std::make_shared<StepHandler>(std::move(step)));
    Call(activity, "runOnUiThread", {runnable});
}

}  // namespace mg::platform::java
