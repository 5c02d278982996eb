// ToastPort: the one-line message at the top of the kitchen ("Unlock first
// workstation", "Wait for cooldown", the need-more-cash toast). The ui layer's NeedMorePresenter
// provides it; with no provider the message is only logged by the caller.
#pragma once

#include <string_view>

namespace mg {

class ToastPort {
  public:
    virtual ~ToastPort() = default;
    virtual void CustomText(std::string_view text) = 0;
    // The standing "need more" toasts of a purchase the cash or super cash
    // does not cover.
    virtual void PresentNeedMoreCash() = 0;
    virtual void PresentNeedMoreSuperCash() = 0;
};

}  // namespace mg
