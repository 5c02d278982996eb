// amount_text: bytes into the amount reader.
//
// Properties: the reader answers every text (a value or a refusal, never a
// crash); what parses writes a text that reads back to the same text, so the
// same amount; and the short display form never fails for anything that
// parses.
#include "FuzzCheck.h"
#include "data/amounts/BigDouble.h"
#include "data/amounts/CurrencyUtil.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mg::BigDouble;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = BigDouble::TryParse(text);
    if (!value) {
        return 0;
    }
    const std::string written = value->ToString();
    const auto read = BigDouble::TryParse(written);
    MG_FUZZ_CHECK(read.has_value(), "a written amount does not read");
    MG_FUZZ_CHECK(read->ToString() == written, "a written amount reads back as another");
    try {
        (void)mg::CurrencyUtil::Display(*value);
        (void)mg::CurrencyUtil::AmountSuffix(*value);
        (void)mg::CurrencyUtil::DisplayWithZero(written);
    } catch (...) {
        MG_FUZZ_CHECK(false, "the display form failed");
    }
    return 0;
}
