// NumberText: the plain number texts of the level dialogs and chef cards.
//
// Seconds are shown in the shortest form that reads back as the same 32-bit
// float ("2.5", "0.4", "12"), never in exponent form, because a cook time or a
// chef's bonus is a handful of seconds. Percentages are written with a point
// and a trailing "%" (the desktop's number format), so that
// StringUtils::FromPercentageString reads them back.
#pragma once

#include <string>

namespace mg {

// The shortest fixed-point text that reads back as the same float.
std::string ShortestFloatText(float value);

// `fraction` as a percentage with the given number of decimals: 0.123 with 1
// decimal gives "12.3%", 0.9 with none gives "90%". The fraction is read to
// fifteen significant digits and a half is rounded away from zero: 0.125 with
// none gives "13%".
std::string PercentText(double fraction, int decimals);

}  // namespace mg
