// The two key tables of SpriteHelper.h. They are short, so a linear scan over
// a constant array beats building a map at start-up.
#include "simulation/visuals/SpriteHelper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mg {
namespace {

using KeyToPicture = std::pair<std::string_view, std::string_view>;

// Ingredient keys and their picture keys. The second is not always the first with a capital:
// "patty" answers "BurgerPatty", so a picture key can't be derived from the record's text. The
// array takes its size from the rows, so a new ingredient needs a row here and no count to update.
constexpr std::array kIngredients{
    KeyToPicture{"flour", "Flour"},        KeyToPicture{"patty", "BurgerPatty"},
    KeyToPicture{"corn", "Corn"},          KeyToPicture{"potato", "Potato"},
    KeyToPicture{"raw steak", "RawSteak"}, KeyToPicture{"raw chicken", "RawChicken"},
    KeyToPicture{"tomato", "Tomato"},      KeyToPicture{"sugar", "Sugar"},
    KeyToPicture{"cheese", "Cheese"},      KeyToPicture{"honey", "Honey"},
    KeyToPicture{"noodle", "Noodle"},      KeyToPicture{"sausage", "Sausage"},
    KeyToPicture{"eggs", "Eggs"},          KeyToPicture{"fish", "Fish"},
    KeyToPicture{"shrimp", "Shrimp"},      KeyToPicture{"rice", "Rice"},
    KeyToPicture{"octopus", "Octopus"},    KeyToPicture{"pork", "Pork"},
    KeyToPicture{"avocado", "Avocado"},
};

// Dish keys, kept apart from the ingredients because the two are asked for through different
// methods: "steak" is found here, "raw steak" only above. Some picture keys differ in number as
// well as case, such as "tacos" and "Taco".
constexpr std::array kDishes{
    KeyToPicture{"pizza", "Pizza"},
    KeyToPicture{"hamburger", "Hamburger"},
    KeyToPicture{"tacos", "Taco"},
    KeyToPicture{"spaghetti", "Spaghetti"},
    KeyToPicture{"steak", "Steak"},
    KeyToPicture{"fried chicken", "FriedChicken"},
    KeyToPicture{"french fries", "FrenchFries"},
    KeyToPicture{"donut", "Donut"},
    KeyToPicture{"fried rice", "FriedRice"},
    KeyToPicture{"hot dog", "HotDog"},
    KeyToPicture{"macaroni", "Macaroni"},
    KeyToPicture{"pancake", "Pancake"},
    KeyToPicture{"ramen", "Ramen"},
    KeyToPicture{"tomato soup", "TomatoSoup"},
    KeyToPicture{"sandwich", "Sandwich"},
    KeyToPicture{"tuna roll", "TunaRoll"},
    KeyToPicture{"tempura", "Tempura"},
    KeyToPicture{"rice ball", "RiceBall"},
    KeyToPicture{"takoyaki", "Takoyaki"},
    KeyToPicture{"chicken katsu", "ChickenKatsu"},
    KeyToPicture{"dumplings", "Dumplings"},
    KeyToPicture{"yakitori", "Yakitori"},
    KeyToPicture{"salmon roll", "SalmonRoll"},
    KeyToPicture{"okonomiyaki", "Okonomiyaki"},
    KeyToPicture{"tamales", "Tamales"},
    // The authored data spells it this way; the key must match it.
    KeyToPicture{"chips & guacomole", "ChipsAndGuac"},
    KeyToPicture{"carnitas", "Carnitas"},
    KeyToPicture{"elotes", "Elotes"},
    KeyToPicture{"churros", "Churros"},
    KeyToPicture{"carne asada", "CarneAsada"},
    KeyToPicture{"horchata", "Horchata"},
};

// Shared by both tables; N is deduced from the array passed in, so tables of different lengths use
// the same scan.
template <std::size_t N>
std::optional<std::string_view> Find(const std::array<KeyToPicture, N>& table,
                                     std::string_view key) {
    // The scan stops at the first equal key, so a second row with the same key would never be
    // reached. Row order has no other effect.
    const auto* found = std::find_if(table.begin(), table.end(), [key](const KeyToPicture& entry) {
        return entry.first == key;
    });
    // An unknown key, the empty one included, gives nullopt and not an empty name, so callers can
    // tell that there is no picture.
    if (found == table.end()) {
        return std::nullopt;
    }
    // The view points at a string literal in the table, so it stays valid for the whole run and
    // callers may keep it.
    return found->second;
}

}  // namespace

std::optional<std::string_view> SpriteHelper::IngredientSprite(std::string_view ingredient) {
    return Find(kIngredients, ingredient);
}

// WorkstationDish uses the empty answer to switch its sprite off.
std::optional<std::string_view> SpriteHelper::FoodSprite(std::string_view foodStation) {
    return Find(kDishes, foodStation);
}

}  // namespace mg
