// The alias table of PictureAliases.h. Twemoji codepoints were chosen for the
// nearest likeness; where no emoji reads as the food (a patty, noodles,
// churros...) the picture is one of our own drawings under svg/food/. The
// table is constant data: nothing runs before main to build it.
#include "simulation/visuals/PictureAliases.h"

#include "engine/resources/Pictures.h"

#include <string>

namespace mg {
namespace {

constexpr PictureAlias kAliases[]{
    // Ingredients.
    {"Flour", "twemoji/1f33e"},  // sheaf of grain
    {"BurgerPatty", "svg/food/BurgerPatty"},
    {"Corn", "twemoji/1f33d"},
    {"Potato", "twemoji/1f954"},
    {"RawSteak", "twemoji/1f969"},
    {"RawChicken", "svg/food/RawChicken"},
    {"Tomato", "twemoji/1f345"},
    {"Sugar", "twemoji/1f9c2"},  // a shaker
    {"Cheese", "twemoji/1f9c0"},
    {"Honey", "twemoji/1f36f"},
    {"Noodle", "svg/food/Noodle"},
    {"Sausage", "svg/food/Sausage"},
    {"Eggs", "twemoji/1f95a"},
    {"Fish", "twemoji/1f41f"},
    {"Shrimp", "twemoji/1f990"},
    {"Rice", "twemoji/1f35a"},
    {"Octopus", "twemoji/1f419"},
    {"Pork", "twemoji/1f953"},  // bacon
    {"Avocado", "twemoji/1f951"},

    // Dishes.
    {"Pizza", "twemoji/1f355"},
    {"Hamburger", "twemoji/1f354"},
    {"Taco", "twemoji/1f32e"},
    {"Spaghetti", "twemoji/1f35d"},
    {"Steak", "twemoji/1f356"},  // cooked, on the bone; the raw cut is the ingredient
    {"FriedChicken", "twemoji/1f357"},
    {"FrenchFries", "twemoji/1f35f"},
    {"Donut", "twemoji/1f369"},
    {"FriedRice", "twemoji/1f958"},  // rice in a shallow pan
    {"HotDog", "twemoji/1f32d"},
    {"Macaroni", "svg/food/Macaroni"},
    {"Pancake", "twemoji/1f95e"},
    {"Ramen", "twemoji/1f35c"},
    {"TomatoSoup", "svg/food/TomatoSoup"},
    {"Sandwich", "twemoji/1f96a"},
    {"TunaRoll", "twemoji/1f363"},
    {"Tempura", "twemoji/1f364"},
    {"RiceBall", "twemoji/1f359"},
    {"Takoyaki", "twemoji/1f9c6"},  // round brown balls
    {"ChickenKatsu", "svg/food/ChickenKatsu"},
    {"Dumplings", "twemoji/1f95f"},
    {"Yakitori", "twemoji/1f362"},  // a skewer
    {"SalmonRoll", "svg/food/SalmonRoll"},
    {"Okonomiyaki", "svg/food/Okonomiyaki"},
    {"Tamales", "twemoji/1fad4"},
    {"ChipsAndGuac", "svg/food/ChipsAndGuac"},
    {"Carnitas", "twemoji/1f32f"},  // in a burrito
    {"Elotes", "svg/food/Elotes"},
    {"Churros", "svg/food/Churros"},
    {"CarneAsada", "twemoji/1f959"},  // grilled meat in flatbread
    {"Horchata", "twemoji/1f95b"},    // a glass of something milky

    {"Market", "twemoji/1f6d2"},
    {"Coin", "twemoji/1fa99"},
    // The super cash gem, as on the top bar, and the video button's sign.
    {"Gem", "twemoji/1f48e"},
    {"VideoPlay", "svg/kitchen/VideoPlay"},

    // What a locked station unlocks: a cook for the chef booklet and shop,
    // a megaphone for the ad campaign's cash boost, a folded map for the map.
    {"ChefUnlockable", "twemoji/1f9d1-200d-1f373"},
    {"AdsCampaignUnlockable", "twemoji/1f4e3"},
    {"MapUnlockable", "twemoji/1f5fa"},
    // The tutorial's pointer in the dialogs.
    {"PointingHand", "twemoji/1f447"},
    // The stars of the unlock announcement.
    {"Sparkle", "twemoji/2728"},

    // Chefs: one cook per catalogue entry and super chef, profile and
    // figure alike; the empty look is the place waiting for a chef.
    {"NewYorkBlueMaleTier1CookSpeedProfile", "twemoji/1f468-1f3fb-200d-1f373"},
    {"NewYorkBlueMaleTier1CookSpeedAnimator", "twemoji/1f468-1f3fb-200d-1f373"},
    {"NewYorkBlueMaleTier1IngredientReduceProfile", "twemoji/1f468-1f3ff-200d-1f373"},
    {"NewYorkBlueMaleTier1IngredientReduceAnimator", "twemoji/1f468-1f3ff-200d-1f373"},
    {"NewYorkBlueFemaleTier2IngredientReduceProfile", "twemoji/1f469-1f3fd-200d-1f373"},
    {"NewYorkBlueFemaleTier2IngredientReduceAnimator", "twemoji/1f469-1f3fd-200d-1f373"},
    {"NewYorkBlueFemaleTier1ProductionIncreaseProfile", "twemoji/1f469-1f3fc-200d-1f373"},
    {"NewYorkBlueFemaleTier1ProductionIncreaseAnimator", "twemoji/1f469-1f3fc-200d-1f373"},
    {"NewYorkBlueMaleTier2ProductionIncreaseProfile", "twemoji/1f468-1f3fe-200d-1f373"},
    {"NewYorkBlueMaleTier2ProductionIncreaseAnimator", "twemoji/1f468-1f3fe-200d-1f373"},
    {"TokyoBlueMaleTier1CookSpeedProfile", "twemoji/1f468-1f3fb-200d-1f373"},
    {"TokyoBlueMaleTier1CookSpeedAnimator", "twemoji/1f468-1f3fb-200d-1f373"},
    {"TokyoBlueFemaleTier1CookSpeedProfile", "twemoji/1f469-1f3fb-200d-1f373"},
    {"TokyoBlueFemaleTier1CookSpeedAnimator", "twemoji/1f469-1f3fb-200d-1f373"},
    {"TokyoBlueFemaleTier1IngredientReduceProfile", "twemoji/1f469-1f3fc-200d-1f373"},
    {"TokyoBlueFemaleTier1IngredientReduceAnimator", "twemoji/1f469-1f3fc-200d-1f373"},
    {"TokyoBlueFemaleTier2IngredientReduceProfile", "twemoji/1f469-200d-1f373"},
    {"TokyoBlueFemaleTier2IngredientReduceAnimator", "twemoji/1f469-200d-1f373"},
    {"TokyoBlueMaleTier1ProductionIncreaseProfile", "twemoji/1f468-1f3fc-200d-1f373"},
    {"TokyoBlueMaleTier1ProductionIncreaseAnimator", "twemoji/1f468-1f3fc-200d-1f373"},
    {"MexicoCityBlueMaleTier1CookSpeedProfile", "twemoji/1f468-1f3fd-200d-1f373"},
    {"MexicoCityBlueMaleTier1CookSpeedAnimator", "twemoji/1f468-1f3fd-200d-1f373"},
    {"MexicoCityBlueMaleTier2CookSpeedProfile", "twemoji/1f468-1f3fe-200d-1f373"},
    {"MexicoCityBlueMaleTier2CookSpeedAnimator", "twemoji/1f468-1f3fe-200d-1f373"},
    {"MexicoCityBlueFemaleTier1IngredientReduceProfile", "twemoji/1f469-1f3fd-200d-1f373"},
    {"MexicoCityBlueFemaleTier1IngredientReduceAnimator", "twemoji/1f469-1f3fd-200d-1f373"},
    {"MexicoCityBlueFemaleTier1ProductionIncreaseProfile", "twemoji/1f469-1f3fe-200d-1f373"},
    {"MexicoCityBlueFemaleTier1ProductionIncreaseAnimator", "twemoji/1f469-1f3fe-200d-1f373"},
    {"GeraldProfile", "twemoji/1f9d1-1f3fc-200d-1f373"},
    {"GeraldAnimator", "twemoji/1f9d1-1f3fc-200d-1f373"},
    {"NikiProfile", "twemoji/1f469-1f3ff-200d-1f373"},
    {"NikiAnimator", "twemoji/1f469-1f3ff-200d-1f373"},
    {"BerryProfile", "twemoji/1f9d1-1f3ff-200d-1f373"},
    {"BerryAnimator", "twemoji/1f9d1-1f3ff-200d-1f373"},
    {"EmptyChefProfile", "svg/kitchen/EmptyChef"},
    {"EmptyChefAnimator", "svg/kitchen/EmptyChef"},

    // The kitchen's own furniture and signs.
    {"MarketBoxInactiveEmpty", "svg/kitchen/MarketBoxInactiveEmpty"},
    {"MarketBoxActiveEmpty", "svg/kitchen/MarketBoxActiveEmpty"},
    {"MarketBoxActiveFilled", "svg/kitchen/MarketBoxActiveFilled"},
    {"DeliveryBoxInactiveEmpty", "svg/kitchen/DeliveryBoxInactiveEmpty"},
    {"DeliveryBoxActiveEmpty", "svg/kitchen/DeliveryBoxActiveEmpty"},
    {"DeliveryBoxActiveFilled", "svg/kitchen/DeliveryBoxActiveFilled"},
    {"LevelArrow", "svg/kitchen/LevelArrow"},
    {"LevelArrowPulse", "svg/kitchen/PulseRing"},
    {"LevelButton", "svg/kitchen/LevelButton"},
    {"LevelBadge", "svg/kitchen/LevelBadge"},
    {"PointerArrow", "svg/kitchen/TutorialArrow"},
    {"Steam", "svg/kitchen/Steam"},
    {"FigureShadow", "svg/kitchen/Shadow"},
    {"MarketCarry", "svg/kitchen/CarryCrate"},
    {"DeliveryCarry", "twemoji/1f961"},  // a take-out box
    {"SleepBubble", "twemoji/1f4a4"},

    // Our own city art.
    {"TopNewYork", "svg/world/TopNewYork"},
    {"TopTokyo", "svg/world/TopTokyo"},
    {"TopMexicoCity", "svg/world/TopMexicoCity"},
    {"RepeatingFloorNewYork", "svg/world/RepeatingFloorNewYork"},
    {"RepeatingFloorTokyo", "svg/world/RepeatingFloorTokyo"},
    {"RepeatingFloorMexicoCity", "svg/world/RepeatingFloorMexicoCity"},
    {"GreenNewYorkDoor", "svg/world/GreenNewYorkDoor"},
    {"GreenTokyoDoor", "svg/world/GreenTokyoDoor"},
    {"GreenMexicoCityDoor", "svg/world/GreenMexicoCityDoor"},
    {"RedNewYorkDoor", "svg/world/RedNewYorkDoor"},
    {"RedTokyoDoor", "svg/world/RedTokyoDoor"},
    {"RedMexicoCityDoor", "svg/world/RedMexicoCityDoor"},
    {"LockedNewYorkWorkstation", "svg/world/LockedNewYorkWorkstation"},
    {"LockedTokyoWorkstation", "svg/world/LockedTokyoWorkstation"},
    {"LockedMexicoCityWorkstation", "svg/world/LockedMexicoCityWorkstation"},
    {"UnlockedNewYorkWorkstation", "svg/world/UnlockedNewYorkWorkstation"},
    {"UnlockedTokyoWorkstation", "svg/world/UnlockedTokyoWorkstation"},
    {"UnlockedMexicoCityWorkstation", "svg/world/UnlockedMexicoCityWorkstation"},
    {"NewYorkWorkerIconBg", "svg/world/NewYorkWorkerIconBg"},
    {"TokyoWorkerIconBg", "svg/world/TokyoWorkerIconBg"},
    {"MexicoCityWorkerIconBg", "svg/world/MexicoCityWorkerIconBg"},

    // Crews: market workers bring the produce in, delivery workers are
    // dressed to serve. One picture is the profile, the icon and the
    // walking figure alike.
    {"NewYorkMarketWorkerProfile", "twemoji/1f468-1f3fe-200d-1f33e"},
    {"NewYorkMarketWorkerIcon", "twemoji/1f468-1f3fe-200d-1f33e"},
    {"NewYorkMarketWorkerAnimator", "twemoji/1f468-1f3fe-200d-1f33e"},
    {"NewYorkDeliveryWorkerProfile", "twemoji/1f935-1f3fc-200d-2640-fe0f"},
    {"NewYorkDeliveryWorkerIcon", "twemoji/1f935-1f3fc-200d-2640-fe0f"},
    {"NewYorkDeliveryWorkerAnimator", "twemoji/1f935-1f3fc-200d-2640-fe0f"},
    {"TokyoMarketWorkerProfile", "twemoji/1f469-1f3fb-200d-1f33e"},
    {"TokyoMarketWorkerIcon", "twemoji/1f469-1f3fb-200d-1f33e"},
    {"TokyoMarketWorkerAnimator", "twemoji/1f469-1f3fb-200d-1f33e"},
    {"TokyoDeliveryWorkerProfile", "twemoji/1f935-1f3fb-200d-2642-fe0f"},
    {"TokyoDeliveryWorkerIcon", "twemoji/1f935-1f3fb-200d-2642-fe0f"},
    {"TokyoDeliveryWorkerAnimator", "twemoji/1f935-1f3fb-200d-2642-fe0f"},
    {"MexicoCityMarketWorkerProfile", "twemoji/1f9d1-1f3fd-200d-1f33e"},
    {"MexicoCityMarketWorkerIcon", "twemoji/1f9d1-1f3fd-200d-1f33e"},
    {"MexicoCityMarketWorkerAnimator", "twemoji/1f9d1-1f3fd-200d-1f33e"},
    {"MexicoCityDeliveryWorkerProfile", "twemoji/1f935-1f3fd-200d-2640-fe0f"},
    {"MexicoCityDeliveryWorkerIcon", "twemoji/1f935-1f3fd-200d-2640-fe0f"},
    {"MexicoCityDeliveryWorkerAnimator", "twemoji/1f935-1f3fd-200d-2640-fe0f"},
};

}  // namespace

std::span<const PictureAlias> KitchenPictureAliases() {
    return kAliases;
}

void RegisterPictureAliases(engine::Pictures& pictures) {
    for (const PictureAlias& alias : KitchenPictureAliases()) {
        pictures.Alias(std::string(alias.name), std::string(alias.file));
    }
}

}  // namespace mg
