// CashAnimationPort: how a grant reaches the player's cash with the top bar's
// coin shower and count-up, without the giver knowing the top bar. Amounts
// are amount texts. The whole grant is credited even if the count-up is cut
// short: LandAll() puts every running count-up's remainder into the economy
// at once (the game calls it before every save, so a pause or a quit never
// loses a grant halfway up).
//
// With no provider a caller credits the economy directly.
#pragma once

#include <string>

namespace mg {

class CashAnimationPort {
  public:
    virtual ~CashAnimationPort() = default;
    virtual void AnimateAddCash(const std::string& amount) = 0;
    virtual void AnimateAddSuperCash(const std::string& amount) = 0;
    virtual void LandAll() = 0;
};

}  // namespace mg
