/*
 * Follows the selected world's boost record and stamps it from the clock when the selection fires
 * and again each frame; with no record held, stamping does nothing.
 */
#include "ui/hud/CashBoostNow.h"

#include "data/records/Economy.h"
#include "data/time/TimeStamp.h"

namespace mg {

void CashBoostNow::Start() {
    selectedWorld_ = economy_.SelectedWorldName.Subscribe([this](const std::string&) {
        boost_ = economy_.SelectedWorld()->boostData;
        Stamp();
    });
}

void CashBoostNow::Update(double /*dt*/) {
    Stamp();
}

void CashBoostNow::Stamp() {
    if (boost_ != nullptr) {
        boost_->Cash2xBoostStartDateTime.Set(TimeStamp::Now(clock_));
    }
}

}  // namespace mg
