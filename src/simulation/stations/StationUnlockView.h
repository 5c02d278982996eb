// StationUnlockView: what the unlocking of a workstation asks of the station
// it runs on. WorkstationComponent implements it over its nodes; the rules
// (StationUnlock) stay free of nodes, so they are tested on a recording view.
#pragma once

#include "economy/UnlockTimer.h"

#include <string>
#include <string_view>

namespace mg {

class StationUnlockView {
  public:
    virtual ~StationUnlockView() = default;

    // The purchase button with its price; affordable picks the button
    // picture, the price look and whether the tutorial arrow points at it.
    virtual void ShowPurchaseOffer(const std::string& price, bool affordable) = 0;
    virtual void HidePurchaseOffer() = 0;
    // The running timer: its bar and text, the video and skip buttons.
    virtual void ShowTimer(const UnlockTimerView& timer) = 0;
    virtual void HideTimer() = 0;
    // The picture of the feature the station unlocks; empty hides it.
    virtual void ShowFeaturePicture(std::string_view picture) = 0;
    // Arrow and empty-chef placeholder go when the station opens.
    virtual void HideOpeningHints() = 0;
    // The station's own unlock animation, with its sound.
    virtual void PlayUnlockAnimation() = 0;
    // The in-app review request, a routine of the station.
    virtual void StartReview() = 0;
    // The first station ever opened: the workers may start.
    virtual void FirstTutorialFinished() = 0;
};

}  // namespace mg
