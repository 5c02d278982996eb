/*
 * Derives the cash multiplier from the record's two stamp texts; each notification from either one
 * recomputes it from both, so the order in which they are set does not affect the final value.
 */
#include "data/records/BoostData.h"

#include "data/records/StampReading.h"
#include "data/time/TimeStamp.h"

namespace mg {

namespace {
constexpr std::int32_t kBoostedMultiplier = 2;
constexpr std::int32_t kPlainMultiplier = 1;
}  // namespace

BoostData::BoostData()
    : Cash2xBoostStartDateTime(std::string(TimeStamp::kEarliestText)),
      Cash2xBoostEndDateTime(std::string(TimeStamp::kEarliestText)),
      CashMultiplier(0) {
    // Only changes count: a fresh record keeps its 0 until a stamp is set.
    startWatch_ = Cash2xBoostStartDateTime.SubscribeToChanges(
        [this](const std::string&) { UpdateCashMultiplier(); });
    endWatch_ = Cash2xBoostEndDateTime.SubscribeToChanges(
        [this](const std::string&) { UpdateCashMultiplier(); });
}

void BoostData::UpdateCashMultiplier() {
    const auto now = records_detail::StampOrEarliest(Cash2xBoostStartDateTime.Value());
    const auto end = records_detail::StampOrEarliest(Cash2xBoostEndDateTime.Value());
    // Strictly later: with equal stamps, such as two earliest dates, the boost is over and the
    // result is 1.
    CashMultiplier.Set(end > now ? kBoostedMultiplier : kPlainMultiplier);
}

}  // namespace mg
