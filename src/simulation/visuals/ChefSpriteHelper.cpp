// The chef look table (ChefSpriteHelper.h).
#include "simulation/visuals/ChefSpriteHelper.h"

#include "game/look/Palette.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace mg {
namespace {

// One row of the city catalogue. The first four fields are the key and must all match; the last
// two are the picture keys given back.
struct ChefLook {
    WorldType world;
    Sex sex;
    std::int32_t tier;
    ChefType type;
    std::string_view profile;
    std::string_view animator;
};

// Not every combination has a row: New York has no tier 2 CookSpeed chef, for example, so such a
// chef falls through to the name search. Lookup takes the first match, so a second row with the
// same four key fields would never be reached.
constexpr std::array kRegular{
    ChefLook{WorldType::NEW_YORK, Sex::Male, 1, ChefType::CookSpeed,
             "NewYorkBlueMaleTier1CookSpeedProfile", "NewYorkBlueMaleTier1CookSpeedAnimator"},
    ChefLook{WorldType::NEW_YORK, Sex::Male, 1, ChefType::IngredientsReduced,
             "NewYorkBlueMaleTier1IngredientReduceProfile",
             "NewYorkBlueMaleTier1IngredientReduceAnimator"},
    ChefLook{WorldType::NEW_YORK, Sex::Female, 2, ChefType::IngredientsReduced,
             "NewYorkBlueFemaleTier2IngredientReduceProfile",
             "NewYorkBlueFemaleTier2IngredientReduceAnimator"},
    ChefLook{WorldType::NEW_YORK, Sex::Female, 1, ChefType::ProductionIncreased,
             "NewYorkBlueFemaleTier1ProductionIncreaseProfile",
             "NewYorkBlueFemaleTier1ProductionIncreaseAnimator"},
    ChefLook{WorldType::NEW_YORK, Sex::Male, 2, ChefType::ProductionIncreased,
             "NewYorkBlueMaleTier2ProductionIncreaseProfile",
             "NewYorkBlueMaleTier2ProductionIncreaseAnimator"},
    ChefLook{WorldType::TOKYO, Sex::Male, 1, ChefType::CookSpeed,
             "TokyoBlueMaleTier1CookSpeedProfile", "TokyoBlueMaleTier1CookSpeedAnimator"},
    ChefLook{WorldType::TOKYO, Sex::Female, 1, ChefType::CookSpeed,
             "TokyoBlueFemaleTier1CookSpeedProfile", "TokyoBlueFemaleTier1CookSpeedAnimator"},
    ChefLook{WorldType::TOKYO, Sex::Female, 1, ChefType::IngredientsReduced,
             "TokyoBlueFemaleTier1IngredientReduceProfile",
             "TokyoBlueFemaleTier1IngredientReduceAnimator"},
    ChefLook{WorldType::TOKYO, Sex::Female, 2, ChefType::IngredientsReduced,
             "TokyoBlueFemaleTier2IngredientReduceProfile",
             "TokyoBlueFemaleTier2IngredientReduceAnimator"},
    ChefLook{WorldType::TOKYO, Sex::Male, 1, ChefType::ProductionIncreased,
             "TokyoBlueMaleTier1ProductionIncreaseProfile",
             "TokyoBlueMaleTier1ProductionIncreaseAnimator"},
    ChefLook{WorldType::MEXICO_CITY, Sex::Male, 1, ChefType::CookSpeed,
             "MexicoCityBlueMaleTier1CookSpeedProfile", "MexicoCityBlueMaleTier1CookSpeedAnimator"},
    ChefLook{WorldType::MEXICO_CITY, Sex::Male, 2, ChefType::CookSpeed,
             "MexicoCityBlueMaleTier2CookSpeedProfile", "MexicoCityBlueMaleTier2CookSpeedAnimator"},
    ChefLook{WorldType::MEXICO_CITY, Sex::Female, 1, ChefType::IngredientsReduced,
             "MexicoCityBlueFemaleTier1IngredientReduceProfile",
             "MexicoCityBlueFemaleTier1IngredientReduceAnimator"},
    ChefLook{WorldType::MEXICO_CITY, Sex::Female, 1, ChefType::ProductionIncreased,
             "MexicoCityBlueFemaleTier1ProductionIncreaseProfile",
             "MexicoCityBlueFemaleTier1ProductionIncreaseAnimator"},
};

struct NamedLook {
    // Lower case, as authored (Gérald's accent is a combining mark).
    std::string_view name;
    std::string_view profile;
    std::string_view animator;
};

// The names are compared byte by byte, so the accent must stay as the two bytes of the combining
// mark after a plain "e". A name spelt with the single-character "é" has seven bytes instead of
// eight and does not match.
constexpr std::array kSuper{
    NamedLook{"ge\xcc\x81rald", "GeraldProfile", "GeraldAnimator"},
    NamedLook{"niki", "NikiProfile", "NikiAnimator"},
    NamedLook{"berry", "BerryProfile", "BerryAnimator"},
};

// Built at compile time from both tables, so a new row is included without further edits. The size
// is two keys per row plus the two empty ones: 2 * (14 + 3) + 2 = 36. If the loops wrote more than
// that, the constant would fail to compile.
constexpr std::array<std::string_view, 2 * (kRegular.size() + kSuper.size()) + 2> kAllKeys = [] {
    std::array<std::string_view, 2 * (kRegular.size() + kSuper.size()) + 2> keys{};
    std::size_t i = 0;
    for (const ChefLook& look : kRegular) {
        keys[i++] = look.profile;
        keys[i++] = look.animator;
    }
    for (const NamedLook& look : kSuper) {
        keys[i++] = look.profile;
        keys[i++] = look.animator;
    }
    keys[i++] = ChefSpriteHelper::EmptyProfile;
    keys[i++] = ChefSpriteHelper::EmptyAnimator;
    return keys;
}();

// ASCII lower case only: the accent's bytes pass through unchanged.
bool SameNameIgnoringCase(std::string_view name, std::string_view lower) {
    // The length test must come first, because std::equal is given no end for the second range and
    // would read past it for a longer name.
    return name.size() == lower.size() &&
           std::equal(name.begin(), name.end(), lower.begin(), [](char a, char b) {
               // The casts matter for the accent's bytes: std::tolower is undefined for negative
               // values other than EOF, and where char is signed those bytes are negative. Only
               // the first side is lowered, so the table's names must already be lower case.
               return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
           });
}

// The search shared by ChefProfile and ChefAnimator, so a chef's two pictures come from the same
// row. Pick receives both keys of the matching row and returns the one wanted.
template <class Pick>
std::string_view Lookup(const ChefData* chef, WorldType world, Pick pick, std::string_view empty) {
    // A record without a name counts as no chef, even if its other fields would match a row.
    if (chef == nullptr || chef->Name.empty()) {
        return empty;
    }
    // City rows are tried before names, so a chef with a super chef's name still gets the city
    // look if all four fields match.
    for (const ChefLook& look : kRegular) {
        if (look.world == world && look.sex == chef->Sex && look.tier == chef->tier &&
            look.type == chef->ChefType) {
            return pick(look.profile, look.animator);
        }
    }
    // The world plays no part here: a super chef looks the same in every city.
    for (const NamedLook& look : kSuper) {
        if (SameNameIgnoringCase(chef->Name, look.name)) {
            return pick(look.profile, look.animator);
        }
    }
    return empty;
}

}  // namespace

// The returned view points at constant text, so it stays valid after the chef record is gone.
std::string_view ChefSpriteHelper::ChefProfile(const ChefData* chef, WorldType world) {
    return Lookup(
        chef, world, [](std::string_view profile, std::string_view) { return profile; },
        EmptyProfile);
}

std::string_view ChefSpriteHelper::ChefAnimator(const ChefData* chef, WorldType world) {
    return Lookup(
        chef, world, [](std::string_view, std::string_view animator) { return animator; },
        EmptyAnimator);
}

// Covers the same tables Lookup reads. Keys appear in table order, each profile followed by its
// animator, with the empty pair last.
std::span<const std::string_view> ChefSpriteHelper::AllPictureKeys() {
    return kAllKeys;
}

std::optional<Color> ChefSpriteHelper::TextMaterial(std::int32_t tier) {
    switch (tier) {
        case 1:
            return palette::kCocoaSoft;
        case 2:
            return palette::kBuyGreenDark;
        case 99:
            return palette::kSuperCashViolet;
        // No colour is substituted for an unknown tier; the caller has to handle the missing
        // value.
        default:
            return std::nullopt;
    }
}

}  // namespace mg
