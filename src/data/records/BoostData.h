// BoostData: a world's two-times cash boost.
//
// CashMultiplier follows the two time stamps: the record watches both and
// recomputes the multiplier whenever either is set (the "now" stamp is
// rewritten every frame, so the multiplier drops to 1 on the first frame after
// the end). A fresh record holds 0 until the first such change. The record
// owns its watches, so it is neither copied nor moved.
#pragma once

#include "base/Subscription.h"
#include "data/observable/Observable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mg {

class BoostData {
  public:
    BoostData();

    Observable<bool> BoostButtonEnabled;
    bool FreeBoostUsed = false;
    // Time stamp text of "now", rewritten every frame.
    Observable<std::string> Cash2xBoostStartDateTime;
    // Time stamp text of the boost's end; "0" when never boosted.
    Observable<std::string> Cash2xBoostEndDateTime;
    float maxCash2xBoostHrs = 0.0f;
    float Cash2xBoostIncrementHr = 0.0f;
    // 2 while the boost runs, else 1.
    Observable<std::int32_t> CashMultiplier;

    // Sets and notifies CashMultiplier: 2 when the end is later than the
    // record's "now", else 1. Empty or unreadable stamps count as the earliest
    // date, so a damaged stamp ends the boost instead of breaking a reload.
    void UpdateCashMultiplier();

    static std::shared_ptr<BoostData> NewBoostData() { return std::make_shared<BoostData>(); }

    template <class V>
    void Fields(V& v) {
        v("BoostButtonEnabled", BoostButtonEnabled);
        v("FreeBoostUsed", FreeBoostUsed);
        v("Cash2xBoostStartDateTime", Cash2xBoostStartDateTime);
        v("Cash2xBoostEndDateTime", Cash2xBoostEndDateTime);
        v("maxCash2xBoostHrs", maxCash2xBoostHrs);
        v("Cash2xBoostIncrementHr", Cash2xBoostIncrementHr);
        v("CashMultiplier", CashMultiplier);
    }

  private:
    // Declared after the observables, so they are released first.
    Subscription startWatch_;
    Subscription endWatch_;
};

}  // namespace mg
