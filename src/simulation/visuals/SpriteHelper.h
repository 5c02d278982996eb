// SpriteHelper: the dish and ingredient pictures, looked up by the keys the
// workstation records carry (WorkstationData.stationName and .ingredient).
//
// Keys match exactly, case and spaces included: the records are authored data,
// and a near-miss such as "Steak" is a data fault that should show up as a
// missing picture rather than be papered over. The answers are picture keys
// ("Pizza", "BurgerPatty"); PictureAliases maps them to the files.
#pragma once

#include <optional>
#include <string_view>

namespace mg {

class SpriteHelper {
  public:
    // The market's own picture and the coin shown with carried cash.
    static constexpr std::string_view Market = "Market";
    static constexpr std::string_view Coin = "Coin";

    static std::optional<std::string_view> IngredientSprite(std::string_view ingredient);
    static std::optional<std::string_view> FoodSprite(std::string_view foodStation);
};

}  // namespace mg
