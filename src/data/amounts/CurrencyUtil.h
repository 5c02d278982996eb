// CurrencyUtil: arithmetic, comparison and the on-screen short form of amount
// texts. Records keep amounts as text; every operation reads its texts, works
// with BigDouble and writes the result back in the stored text form.
//
// Texts passed in must be amount texts; a text that is not one raises the
// errors of BigDouble::Parse (never a silent zero).
#pragma once

#include "data/amounts/BigDouble.h"

#include <array>
#include <string>
#include <string_view>

namespace mg {

class CurrencyUtil {
  public:
    // The text form of the zero amount.
    static constexpr std::string_view Zero = "0";
    // Code of the letter a, the base of the two-letter suffixes (aa, ab, ...).
    static constexpr int charA = 97;
    // Named suffixes, indexed by the power of 1000.
    static constexpr std::array<std::string_view, 5> units = {"", "K", "M", "B", "T"};

    static bool LessThanEqualTo(std::string_view curr1, std::string_view curr2);
    static bool GreaterThanEqualTo(std::string_view curr1, std::string_view curr2);
    static bool GreaterThan(std::string_view curr1, std::string_view curr2);

    static std::string Add(std::string_view curr1, std::string_view curr2);
    // May be negative; callers check affordability first.
    static std::string Subtract(std::string_view curr1, std::string_view curr2);
    static std::string Divide(std::string_view curr1, std::string_view curr2);

    // How much of currToTake can really be taken from currAvail: "0" when
    // nothing is available, else the smaller of the two.
    static std::string CurrencyAmountToRemove(std::string_view currAvail,
                                              std::string_view currToTake);

    // The short form shown on screen: "7", "999", "1.23 K", "45.6 M", "1 aa";
    // empty for amounts below 1.
    static std::string Display(std::string_view curr);
    static std::string Display(const BigDouble& value);
    // Display, or "0" when that is empty.
    static std::string DisplayWithZero(std::string_view curr);
    // The suffix of the short form alone: "", "K", ..., "T", "aa" ... "zz";
    // empty below 1 and beyond "zz".
    static std::string AmountSuffix(std::string_view curr);
    static std::string AmountSuffix(const BigDouble& value);

    // Zero for NaN and the infinities (a rate divided by zero), else unchanged.
    static BigDouble VerifyCurrency(const BigDouble& currency) noexcept;
};

}  // namespace mg
