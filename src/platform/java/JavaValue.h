// JavaValue: what crosses the bridge to a Java runtime. Java's own values
// (null, boolean, int, long, float, double, String, String[], an object, an
// array of objects) and nothing else, so every backend (no runtime, the
// desktop exchange, JNI) can hold and compare them the same way.
//
// A JavaObject is the backend's handle on one Java object; the bridge never
// looks inside it beyond its class name. Shared handles: a wrapper, a
// listener and the runtime may all keep the same object alive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace mg::platform::java {

class JavaObject {
  public:
    virtual ~JavaObject() = default;
    // The Java class name, "com.example.Thing" or "com.example.Outer$Inner".
    virtual std::string ClassName() const = 0;
};

using JavaRef = std::shared_ptr<JavaObject>;
using JavaArray = std::vector<JavaRef>;
using JavaStrings = std::vector<std::string>;

class JavaValue {
  public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                 std::string, JavaStrings, JavaRef, JavaArray>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : value_(value) {}
    JavaValue(std::int32_t value) : value_(value) {}
    JavaValue(std::int64_t value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(double value) : value_(value) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(const char* value) : value_(std::string(value)) {}
    JavaValue(JavaStrings value) : value_(std::move(value)) {}
    JavaValue(JavaRef value) {
        if (value) {
            value_ = std::move(value);
        }
    }
    template <class T>
    requires(std::is_base_of_v<JavaObject, T> && !std::is_same_v<T, JavaObject>)
        JavaValue(std::shared_ptr<T> value)
        : JavaValue(JavaRef(std::move(value))) {}
    JavaValue(JavaArray value) : value_(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const Storage& Raw() const { return value_; }

    // Each answers its fallback when the value is null or of another kind;
    // numbers convert between their widths as Java's unboxing would.
    bool AsBool(bool fallback = false) const {
        const bool* b = std::get_if<bool>(&value_);
        return b != nullptr ? *b : fallback;
    }
    std::int64_t AsLong(std::int64_t fallback = 0) const {
        return std::visit(
            [fallback](const auto& v) -> std::int64_t {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                              std::is_same_v<T, float> || std::is_same_v<T, double>) {
                    return static_cast<std::int64_t>(v);
                } else {
                    return fallback;
                }
            },
            value_);
    }
    std::int32_t AsInt(std::int32_t fallback = 0) const {
        return IsNumber() ? static_cast<std::int32_t>(AsLong()) : fallback;
    }
    double AsDouble(double fallback = 0.0) const {
        return std::visit(
            [fallback](const auto& v) -> double {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                              std::is_same_v<T, float> || std::is_same_v<T, double>) {
                    return static_cast<double>(v);
                } else {
                    return fallback;
                }
            },
            value_);
    }
    float AsFloat(float fallback = 0.0f) const {
        return IsNumber() ? static_cast<float>(AsDouble()) : fallback;
    }
    std::string AsString() const {
        const std::string* s = std::get_if<std::string>(&value_);
        return s != nullptr ? *s : std::string();
    }
    JavaStrings AsStrings() const {
        const JavaStrings* s = std::get_if<JavaStrings>(&value_);
        return s != nullptr ? *s : JavaStrings();
    }
    JavaRef AsObject() const {
        const JavaRef* o = std::get_if<JavaRef>(&value_);
        return o != nullptr ? *o : nullptr;
    }
    JavaArray AsArray() const {
        const JavaArray* a = std::get_if<JavaArray>(&value_);
        return a != nullptr ? *a : JavaArray();
    }
    bool IsNumber() const {
        return std::holds_alternative<std::int32_t>(value_) ||
               std::holds_alternative<std::int64_t>(value_) ||
               std::holds_alternative<float>(value_) || std::holds_alternative<double>(value_);
    }

    // Same kind and same value; objects by identity, as Java's == does.
    friend bool operator==(const JavaValue&, const JavaValue&) = default;

  private:
    Storage value_;
};

using JavaArgs = std::vector<JavaValue>;

// A readable form for logs and test failures: objects by class name, texts
// quoted.
std::string Describe(const JavaValue& value);

}  // namespace mg::platform::java
