// Names for the cases of parameterised tests, made from the words each case
// already carries.
//
// GoogleTest names a case by its index unless told otherwise, and the names
// ctest discovers carry the printed parameter too. A struct without a printer
// prints as its raw bytes, pointers included, so those names changed from run
// to run. Every case table therefore gives both: a name generator (CaseName,
// NameByField) for the test name, and a PrintTo in the words of the case.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace mg::test {

// Free text as a test name: letters and digits kept, each word capitalised and
// the words run together ("stations bind" -> "StationsBind"). Numbers keep
// their signs and points: "1.25" -> "1_25", ".5" -> "Point5", "-5000" ->
// "Minus5000", "+7" -> "Plus7", "2.5E-7" -> "2_5EMinus7" (a plus inside an
// exponent is dropped). Anything else only separates words ("30-minute" ->
// "30Minute").
inline std::string CaseName(std::string_view text) {
    const auto at = [text](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : '\0';
    };
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = at(i);
        const unsigned char before = i > 0 ? at(i - 1) : ' ';
        const bool afterWord = std::isalnum(before) != 0;
        const bool inExponent = (before == 'E' || before == 'e') && i >= 2 &&
                                std::isdigit(at(i - 2)) != 0 && std::isdigit(at(i + 1)) != 0;
        if (std::isalnum(c) != 0) {
            name += static_cast<char>(wordStart ? std::toupper(c) : c);
            wordStart = false;
            continue;
        }
        if (c == '\'' && afterWord) {
            continue;  // "New York's" -> "NewYorks"
        }
        if (c == '.' && std::isdigit(at(i + 1)) != 0) {
            name += std::isdigit(before) != 0 ? "_" : "Point";
        } else if (c == '-' && std::isalnum(at(i + 1)) != 0 && (!afterWord || inExponent)) {
            name += "Minus";
        } else if (c == '+' && std::isalnum(at(i + 1)) != 0 && !afterWord) {
            name += "Plus";
        }
        wordStart = true;
    }
    return name.empty() ? "Empty" : name;
}

// A number as a person would write it in a case's description: 1.25, 0, 1e+120.
inline std::string NumberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A name generator for INSTANTIATE_TEST_SUITE_P that names each case by one of
// its text fields: NameByField<&Case::what>.
template <auto Field>
struct NameByField {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return CaseName(param.param.*Field);
    }
};

}  // namespace mg::test
