// RecordTraits: what the JSON visitors need to know about a field's type.
//
// A record is any type with a `template <class V> void Fields(V&)` member that
// names its written fields. The other field shapes are the observables,
// shared nested records, lists, amounts, enumerations and plain values.
#pragma once

#include "data/observable/Observable.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace mg::json_detail {

// A visitor that accepts any field; only used to ask whether Fields exists.
struct AnyFieldVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class R>
concept Record = requires(R& record, AnyFieldVisitor& visitor) {
    record.Fields(visitor);
};

template <class T>
struct IsObservable : std::false_type {};
template <class T>
struct IsObservable<Observable<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Integers that are not bool; the save format's integers are 32 or 64 bits.
template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
concept Enumeration = std::is_enum_v<T>;

}  // namespace mg::json_detail
