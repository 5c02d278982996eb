/*
 * Turns a bridge value into text with one generic visitor whose branch is picked at compile time
 * from the stored type. Lists show their length, not their contents: two strings give String[2].
 */
#include "platform/java/JavaValue.h"

#include <sstream>

namespace mg::platform::java {

std::string Describe(const JavaValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            std::ostringstream out;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out << "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out << (v ? "true" : "false");
            } else if constexpr (std::is_same_v<T, std::string>) {
                out << '"' << v << '"';
            } else if constexpr (std::is_same_v<T, JavaStrings>) {
                out << "String[" << v.size() << "]";
            } else if constexpr (std::is_same_v<T, JavaRef>) {
                // The handle can be followed without a check because JavaValue stores a null one
                // as plain null.
                out << v->ClassName();
            } else if constexpr (std::is_same_v<T, JavaArray>) {
                out << "Object[" << v.size() << "]";
            } else {
                // Numbers use the stream's default six digits, so the double 1234567.0 prints as
                // 1.23457e+06.
                out << v;
            }
            return out.str();
        },
        value.Raw());
}

}  // namespace mg::platform::java
