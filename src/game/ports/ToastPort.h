// ToastPort: the one-line message at the top of the kitchen ("Unlock first
// workstation", "Wait for cooldown"). The ui layer's NeedMorePresenter
// provides it; with no provider the message is only logged by the caller.
#pragma once

#include <string_view>

namespace mg {

class ToastPort {
  public:
    virtual ~ToastPort() = default;
    virtual void CustomText(std::string_view text) = 0;
};

}  // namespace mg
