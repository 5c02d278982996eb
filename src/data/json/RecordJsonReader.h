// RecordJsonReader: reads a parsed JSON document into a live record, in place.
//
// Two passes over the record's Fields list:
//  1. Check walks the whole document against the record's shape and throws a
//     JsonReadError naming the first member of the wrong type. Nothing has
//     been changed yet, so a damaged file leaves the live record as it was.
//  2. Apply writes every present member into the live record:
//       - a present member overwrites its field, an absent one keeps it, a
//         member no field names is ignored;
//       - observables are Set (their subscribers hear the reload); an
//         observable object without "value" keeps its value silently;
//       - nested records and list elements are filled where they are, so a
//         reference held elsewhere sees the values read; a null nested
//         record is created; a longer list gets new elements at its end, a
//         shorter one loses its tail;
//       - lists of plain values (the unlock curves) are replaced whole.
//     Subscribers run during the apply, in field order, and may see a record
//     half read; one that throws stops the read there, so record subscribers
//     must not throw (BoostData's own watch never does).
// Check needs a record instance to visit (Fields is a member): it uses the
// live nested record where one exists and a default one where the apply will
// create it.
//
// Numbers: integers must be JSON integers within their field's range; floats
// and mantissas take any JSON number, a float one that fits a 32-bit float.
// An amount value needs both "mantissa" and "exponent": half an amount is no
// amount.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/json/JsonPath.h"
#include "data/json/JsonReadError.h"
#include "data/json/RecordTraits.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace mg::json_detail {

using Json = nlohmann::json;

// Halfway between the largest float and the next power of two: numbers below
// it read back as a finite float. The writer's text for the largest float
// ("3.4028235e+38", what an infinite float is saved as) lies just above the
// largest float itself, so the bound cannot be the largest float.
inline constexpr double kFloatRoundsToInfinity = 0x1.ffffffp+127;

class RecordJsonChecker {
  public:
    template <Record R>
    void CheckRecord(const Json& value, R& shape) {
        RequireObject(value);
        const Json* outer = std::exchange(object_, &value);
        shape.Fields(*this);
        object_ = outer;
    }

    // Called by Fields for each field.
    template <class T>
    void operator()(const char* name, T& field) {
        const auto member = object_->find(name);
        if (member == object_->end()) {
            return;
        }
        JsonPathScope scope(path_, name);
        Check(*member, field);
    }

  private:
    template <class T>
    void Check(const Json& value, T& field) {
        if constexpr (IsObservable<T>::value) {
            RequireObject(value);
            if (const auto held = value.find("value"); held != value.end()) {
                JsonPathScope scope(path_, "value");
                CheckLeaf<typename T::ValueType>(*held);
            }
        } else if constexpr (IsSharedPtr<T>::value) {
            CheckNested(value, field.get());
        } else if constexpr (IsVector<T>::value) {
            RequireArray(value);
            for (std::size_t i = 0; i < value.size(); ++i) {
                JsonPathScope scope(path_, i);
                CheckElement(value[i], field, i);
            }
        } else {
            CheckLeaf<T>(value);
        }
    }

    template <class R>
    void CheckNested(const Json& value, R* live) {
        if (live != nullptr) {
            CheckRecord(value, *live);
        } else {
            R fresh{};
            CheckRecord(value, fresh);
        }
    }

    template <class T>
    void CheckElement(const Json& value, std::vector<T>& list, std::size_t index) {
        if constexpr (IsSharedPtr<T>::value) {
            CheckNested(value, index < list.size() ? list[index].get() : nullptr);
        } else {
            CheckLeaf<T>(value);
        }
    }

    template <class T>
    void CheckLeaf(const Json& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            Require(value.is_string(), "expected a string");
        } else if constexpr (std::is_same_v<T, bool>) {
            Require(value.is_boolean(), "expected true or false");
        } else if constexpr (std::is_same_v<T, float>) {
            Require(value.is_number(), "expected a number");
            Require(std::fabs(value.get<double>()) < kFloatRoundsToInfinity,
                    "number out of range for a 32-bit float");
        } else if constexpr (std::is_same_v<T, double>) {
            Require(value.is_number(), "expected a number");
        } else if constexpr (Integer<T>) {
            RequireInteger<T>(value);
        } else if constexpr (Enumeration<T>) {
            RequireInteger<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_same_v<T, BigDouble>) {
            RequireObject(value);
            CheckAmountPart<double>(value, "mantissa");
            CheckAmountPart<std::int64_t>(value, "exponent");
        } else {
            static_assert(sizeof(T) == 0, "a field type the JSON reader does not know");
        }
    }

    template <class Part>
    void CheckAmountPart(const Json& amount, const char* name) {
        JsonPathScope scope(path_, name);
        const auto part = amount.find(name);
        Require(part != amount.end(), "missing");
        CheckLeaf<Part>(*part);
    }

    template <class T>
    void RequireInteger(const Json& value) {
        Require(value.is_number_integer(), "expected an integer");
        bool inRange = false;
        if (value.is_number_unsigned()) {
            inRange = value.get<std::uint64_t>() <=
                      static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        } else {
            const auto number = value.get<std::int64_t>();
            inRange = number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                      number <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
        }
        Require(inRange, "integer out of range");
    }

    void RequireObject(const Json& value) { Require(value.is_object(), "expected an object"); }
    void RequireArray(const Json& value) { Require(value.is_array(), "expected an array"); }
    void Require(bool holds, const char* problem) {
        if (!holds) {
            throw JsonReadError(path_.ToString(), problem);
        }
    }

    JsonPath path_;
    const Json* object_ = nullptr;
};

// Applies a document that RecordJsonChecker has accepted; it relies on that
// check and tests no types itself.
class RecordJsonApplier {
  public:
    template <Record R>
    void ApplyRecord(const Json& value, R& record) {
        const Json* outer = std::exchange(object_, &value);
        record.Fields(*this);
        object_ = outer;
    }

    // Called by Fields for each field.
    template <class T>
    void operator()(const char* name, T& field) {
        const auto member = object_->find(name);
        if (member != object_->end()) {
            Apply(*member, field);
        }
    }

  private:
    template <class T>
    void Apply(const Json& value, T& field) {
        if constexpr (IsObservable<T>::value) {
            if (const auto held = value.find("value"); held != value.end()) {
                field.Set(ReadLeaf<typename T::ValueType>(*held));
            }
        } else if constexpr (IsSharedPtr<T>::value) {
            ApplyNested(value, field);
        } else if constexpr (IsVector<T>::value) {
            ApplyList(value, field);
        } else {
            field = ReadLeaf<T>(value);
        }
    }

    template <class R>
    void ApplyNested(const Json& value, std::shared_ptr<R>& nested) {
        if (!nested) {
            nested = std::make_shared<R>();
        }
        ApplyRecord(value, *nested);
    }

    template <class T>
    void ApplyList(const Json& value, std::vector<T>& list) {
        if constexpr (IsSharedPtr<T>::value) {
            // Elements already there are filled in place; only the tail changes.
            if (list.size() > value.size()) {
                list.resize(value.size());
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i == list.size()) {
                    list.emplace_back();
                }
                ApplyNested(value[i], list[i]);
            }
        } else {
            std::vector<T> values;
            values.reserve(value.size());
            for (const auto& element : value) {
                values.push_back(ReadLeaf<T>(element));
            }
            list = std::move(values);
        }
    }

    template <class T>
    T ReadLeaf(const Json& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value.get_ref<const std::string&>();
        } else if constexpr (std::is_same_v<T, float>) {
            return static_cast<float>(value.get<double>());
        } else if constexpr (Integer<T>) {
            return value.is_number_unsigned() ? static_cast<T>(value.get<std::uint64_t>())
                                              : static_cast<T>(value.get<std::int64_t>());
        } else if constexpr (Enumeration<T>) {
            return static_cast<T>(ReadLeaf<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, BigDouble>) {
            return BigDouble(ReadLeaf<double>(value.at("mantissa")),
                             ReadLeaf<std::int64_t>(value.at("exponent")));
        } else {
            return value.get<T>();
        }
    }

    const Json* object_ = nullptr;
};

}  // namespace mg::json_detail
