// AdScreen: where a desktop stand-in shows a full-screen ad (the desktop
// exchange's blocking ads, the ad network's interstitial). The scene
// provides it to the app's services while it exists; a stand-in that finds
// none plays the ad unseen, with the same timing.
//
// The stand-in drives the ad: it says what to show and how many seconds are
// left; the screen tells it when the player closes the ad early.
#pragma once

#include <functional>
#include <string>

namespace mg::platform {

class AdScreen {
  public:
    virtual ~AdScreen() = default;

    // Shows `title` ("Video", "Still", "Interstitial") over everything.
    // `onClose` runs when the player taps the close button.
    virtual void Show(const std::string& title, int secondsLeft, std::function<void()> onClose) = 0;
    virtual void SetSecondsLeft(int secondsLeft) = 0;
    virtual void Hide() = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace mg::platform
