/*
 * Keeps one box's label and picture in step with its station's record by polling. Start, every
 * FixedUpdate and a late Setup all end in Redraw, which compares first and writes to the text or
 * sprite only when the value differs. The record is shared, so a change made to its amounts
 * elsewhere shows at the next physics step without any notice.
 */
#include "simulation/workers/WorkstationBox.h"

#include "data/amounts/CurrencyUtil.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace mg {

void WorkstationBox::Setup(std::shared_ptr<WorkstationData> record, int stationIndex,
                           BoxType type) {
    workstation = std::move(record);
    index = stationIndex;
    boxType = type;
    // Before Start has run the drawing is left to Start; a box given another station later shows
    // it at once.
    if (IsStarted()) {
        Redraw();
    }
}

void WorkstationBox::Start() {
    Redraw();
}

void WorkstationBox::FixedUpdate(double /*dt*/) {
    Redraw();
}

const std::string& WorkstationBox::Stock() const {
    // Reads the record without a null test, so a caller must have made one, as UpdateSprite does.
    return boxType == BoxType::Market ? workstation->firstGenAmount : workstation->secondGenAmount;
}

std::string WorkstationBox::CurrentAmountHold() const {
    if (workstation == nullptr || !workstation->isActive.Value()) {
        return {};
    }
    return boxType == BoxType::Delivery
               ? CurrencyUtil::DisplayWithZero(workstation->secondGenAmount)
               : CurrencyUtil::Display(workstation->firstGenAmount);
}

void WorkstationBox::Redraw() {
    if (workstation == nullptr) {
        return;
    }
    if (amountText_ != nullptr) {
        std::string text = CurrentAmountHold();
        if (text != amountText_->GetText()) {
            amountText_->SetText(std::move(text));
        }
    }
    UpdateSprite();
}

void WorkstationBox::UpdateSprite() {
    if (picture_ == nullptr || workstation == nullptr) {
        return;
    }
    const bool market = boxType == BoxType::Market;
    std::string_view picture = market ? MarketBoxInactiveEmpty : DeliveryBoxInactiveEmpty;
    if (workstation->isActive.Value()) {
        const std::string& stock = Stock();
        // The zero string is matched as text, which spares a parse. Text that does not parse to a
        // number above zero keeps the inactive picture chosen above.
        if (stock == CurrencyUtil::Zero) {
            picture = market ? MarketBoxActiveEmpty : DeliveryBoxActiveEmpty;
        } else if (const auto value = BigDouble::TryParse(stock); value && *value > BigDouble(0)) {
            picture = market ? MarketBoxActiveFilled : DeliveryBoxActiveFilled;
        }
    }
    if (picture_->Picture() != picture) {
        picture_->SetPicture(std::string(picture));
    }
}

}  // namespace mg
