// JavaObjectWrapper: the base of the bridge's types that stand for one Java
// object and read or write its fields by name. Off Android (no runtime, or no
// object) every read answers nothing and every write is dropped.
//
// Nullable fields are Java's boxed numbers: an absent value writes null, a
// present one the number. Wrapped fields hold another bridge object: reading
// makes a fresh wrapper (or nothing for null), writing stores the wrapped
// object's Java object (or null).
#pragma once

#include "platform/java/JavaValue.h"
#include "services/nimbus/NimbusRuntime.h"

#include <optional>
#include <string_view>

namespace mg::nimbus {

class JavaObjectWrapper {
  public:
    platform::java::JavaRef JavaObject;

  protected:
    explicit JavaObjectWrapper(platform::java::JavaRef object) : JavaObject(std::move(object)) {}
    ~JavaObjectWrapper() = default;
    JavaObjectWrapper(const JavaObjectWrapper&) = default;
    JavaObjectWrapper& operator=(const JavaObjectWrapper&) = default;

    bool Live() const { return JavaObject != nullptr && NimbusRuntime::OnAndroid(); }

    platform::java::JavaValue Get(std::string_view field) const {
        return Live() ? NimbusRuntime::Bridge().GetField(JavaObject, field)
                      : platform::java::JavaValue();
    }
    void Set(std::string_view field, const platform::java::JavaValue& value) const {
        if (Live()) {
            NimbusRuntime::Bridge().SetField(JavaObject, field, value);
        }
    }

    std::optional<std::int32_t> GetNullableInt(std::string_view field) const {
        const auto value = Get(field);
        return value.IsNumber() ? std::optional(value.AsInt()) : std::nullopt;
    }
    std::optional<float> GetNullableFloat(std::string_view field) const {
        const auto value = Get(field);
        return value.IsNumber() ? std::optional(value.AsFloat()) : std::nullopt;
    }
    template <class Number>
    void SetNullable(std::string_view field, std::optional<Number> value) const {
        Set(field, value ? platform::java::JavaValue(*value) : platform::java::JavaValue());
    }

    template <class Wrapper>
    std::optional<Wrapper> GetWrapped(std::string_view field) const {
        auto object = Get(field).AsObject();
        return object ? std::optional<Wrapper>(Wrapper(std::move(object))) : std::nullopt;
    }
    template <class Wrapper>
    void SetWrapped(std::string_view field, const std::optional<Wrapper>& value) const {
        Set(field,
            value ? platform::java::JavaValue(value->JavaObject) : platform::java::JavaValue());
    }
};

}  // namespace mg::nimbus
