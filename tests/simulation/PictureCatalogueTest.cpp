// The picture catalogues against the shipped data and art: every dish and
// ingredient key the authored templates use has a picture, every picture name
// the look-ups can answer resolves to an SVG in the asset folder that actually
// rasterises, and keys match exactly.
#include "engine/resources/AssetFolder.h"
#include "engine/resources/Pictures.h"
#include "simulation/visuals/ChefSpriteHelper.h"
#include "simulation/visuals/PictureAliases.h"
#include "simulation/visuals/SpriteHelper.h"
#include "simulation/visuals/UnlockableSpriteHelper.h"
#include "simulation/visuals/WorldEnvironmentSpriteHelper.h"
#include "simulation/workers/WorkstationBox.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace mg {
namespace {

// The worlds that have looks. NONE is left out because the environment look-ups throw for it. A
// new city must be added here, or its pictures go unchecked by the tests below.
constexpr std::array kWorlds{WorldType::NEW_YORK, WorldType::TOKYO, WorldType::MEXICO_CITY};
// Unassigned is left out for the same reason: it has no look, and asking for one throws.
constexpr std::array kCrews{WorkerType::Market, WorkerType::Delivery};

// Every value of `field` anywhere in the template file.
std::set<std::string> TemplateValues(const std::string& file, const std::string& field) {
    // If the file cannot be opened, the parser finds no input and throws, so the calling test
    // fails instead of carrying on with an empty set.
    std::ifstream in(std::string(MARLOWGATE_SOURCE_DIR) + "/assets/data/" + file);
    const auto json = nlohmann::json::parse(in);
    std::set<std::string> values;
    // Nodes still to visit, kept on an explicit stack instead of recursing. The pointers stay
    // valid because the parsed document is const and outlives the loop.
    std::vector<const nlohmann::json*> pending{&json};
    while (!pending.empty()) {
        const nlohmann::json* node = pending.back();
        pending.pop_back();
        // The check for the key must come first: on a const object, operator[] with a missing key
        // is undefined behaviour. Values that are not strings are passed over.
        if (node->is_object() && node->contains(field) && (*node)[field].is_string()) {
            values.insert((*node)[field].get<std::string>());
        }
        // Objects and arrays are both searched, and an object that held the field is still
        // searched further down. Iterating over an object yields its values, so keys need no
        // handling of their own.
        if (node->is_structured()) {
            for (const auto& child : *node) {
                pending.push_back(&child);
            }
        }
    }
    return values;
}

// Every picture name the catalogues can hand out.
std::vector<std::string> AllPictureNames() {
    std::vector<std::string> names{std::string(SpriteHelper::Market),
                                   std::string(SpriteHelper::Coin)};
    // Duplicates do no harm here: a name that also comes from a look-up below is simply checked
    // twice.
    for (const PictureAlias& alias : KitchenPictureAliases()) {
        names.emplace_back(alias.name);
    }
    for (const std::string_view chef : ChefSpriteHelper::AllPictureKeys()) {
        names.emplace_back(chef);
    }
    for (const std::string_view box :
         {WorkstationBox::MarketBoxInactiveEmpty, WorkstationBox::MarketBoxActiveEmpty,
          WorkstationBox::MarketBoxActiveFilled, WorkstationBox::DeliveryBoxInactiveEmpty,
          WorkstationBox::DeliveryBoxActiveEmpty, WorkstationBox::DeliveryBoxActiveFilled}) {
        names.emplace_back(box);
    }
    using Look = WorldEnvironmentSpriteHelper;
    for (const WorldType world : kWorlds) {
        // Pointers to look-ups that need only a world. They can share one list because their
        // signatures are the same; a new look-up of this kind has to be added by hand to be
        // covered.
        for (auto lookup : {&Look::TopMap, &Look::RepeatingFloor, &Look::GreenDoor, &Look::RedDoor,
                            &Look::LockedWorkstationSprite, &Look::UnlockedWorkstationSprite,
                            &Look::WorkerBgIcon}) {
            names.emplace_back(lookup(world));
        }
        for (const WorkerType crew : kCrews) {
            // These look-ups need a crew as well, so they are called for every pair: 3 worlds, 2
            // crews and 3 look-ups give 18 names.
            for (auto lookup :
                 {&Look::WorkerProfilePicture, &Look::WorkerIcon, &Look::WorkerAnimator}) {
                names.emplace_back(lookup(world, crew));
            }
        }
    }
    return names;
}

class PictureCatalogueTest : public ::testing::Test {
  protected:
    // The tests only ask this object whether pictures exist and where they are; the drawing is
    // done directly with SDL_image. That is why a null first argument is enough.
    PictureCatalogueTest() : pictures_(nullptr, engine::AssetFolder(MARLOWGATE_ASSET_DIR)) {
        // Must happen before any look-up, since a name without an alias resolves to svg/<name>.svg
        // instead of its real file.
        RegisterPictureAliases(pictures_);
    }
    engine::Pictures pictures_;
};

TEST_F(PictureCatalogueTest, EveryAuthoredDishAndIngredientHasAPictureOnDisk) {
    for (const char* file : {"New Economy Data.json", "New Workstations Data.json"}) {
        const auto dishes = TemplateValues(file, "stationName");
        const auto ingredients = TemplateValues(file, "ingredient");
        // Without these two checks a renamed field would leave the sets empty, the loops below
        // would not run, and the test would pass having checked nothing.
        ASSERT_FALSE(dishes.empty()) << file;
        ASSERT_FALSE(ingredients.empty()) << file;
        for (const auto& dish : dishes) {
            const auto picture = SpriteHelper::FoodSprite(dish);
            // An ASSERT, because the next line dereferences the optional. The message names the
            // file and the key, so a failure points to the template entry.
            ASSERT_TRUE(picture.has_value()) << file << ": dish \"" << dish << "\"";
            EXPECT_TRUE(pictures_.Exists(*picture)) << *picture;
        }
        for (const auto& ingredient : ingredients) {
            const auto picture = SpriteHelper::IngredientSprite(ingredient);
            ASSERT_TRUE(picture.has_value()) << file << ": ingredient \"" << ingredient << "\"";
            EXPECT_TRUE(pictures_.Exists(*picture)) << *picture;
        }
    }
}

TEST_F(PictureCatalogueTest, EveryPictureNameResolvesToAnSvgThatRasterises) {
    for (const auto& name : AllPictureNames()) {
        const std::string relative = pictures_.RelativePathOf(name);
        // A name without an alias would fall back to svg/<name>.svg by accident.
        EXPECT_NE(relative, "svg/" + name + ".svg") << name << " has no alias";
        const auto path = pictures_.PathOf(name);
        ASSERT_TRUE(std::filesystem::exists(path)) << name << " -> " << path;

        SDL_RWops* stream = SDL_RWFromFile(path.string().c_str(), "rb");
        ASSERT_NE(stream, nullptr) << path;
        // Rasterises 32 pixels wide; a height of 0 lets SDL_image choose it from the aspect ratio.
        // The call does not close the stream, so that is done on the next line, ahead of the
        // ASSERT that may leave the test.
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, 32, 0);
        SDL_RWclose(stream);
        ASSERT_NE(surface, nullptr) << path << ": " << IMG_GetError();
        // Something must be drawn: an SVG that parses to nothing is as broken
        // as a missing one.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        ASSERT_NE(rgba, nullptr);
        const int pixels = rgba->w * rgba->h;
        int opaque = 0;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are found through the pitch, which is in bytes and may be larger than width
            // times 4 because of padding.
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                opaque += row[x * 4 + 3] > 128 ? 1 : 0;
            }
        }
        SDL_FreeSurface(rgba);
        // More than a twentieth of the pixels must be over half opaque. For a square picture that
        // is 32 * 32 = 1024 pixels and a limit of 51, so 52 pixels pass.
        EXPECT_GT(opaque, pixels / 20) << name << " draws almost nothing";
    }
}

TEST(SpriteHelperTest, KeysMatchExactly) {
    struct Case {
        const char* key;
        std::optional<std::string_view> food;
        std::optional<std::string_view> ingredient;
    };
    // Near misses stand beside the real keys: another case, a trailing space, the correct spelling
    // of a misspelt key. Any trimming or case folding in the look-up would make one of them match.
    const Case cases[] = {
        {"steak", "Steak", std::nullopt},
        {"Steak", std::nullopt, std::nullopt},
        {"raw steak", std::nullopt, "RawSteak"},
        {"Raw Steak", std::nullopt, std::nullopt},
        {"tacos", "Taco", std::nullopt},
        {"chips & guacomole", "ChipsAndGuac", std::nullopt},
        {"chips & guacamole", std::nullopt, std::nullopt},
        {"pizza ", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        // A dish is not an ingredient, nor the other way round.
        {"tomato", std::nullopt, "Tomato"},
        {"tomato soup", "TomatoSoup", std::nullopt},
    };
    // Every key goes through both look-ups, so each row also shows that the other catalogue does
    // not know it.
    for (const auto& c : cases) {
        EXPECT_EQ(SpriteHelper::FoodSprite(c.key), c.food) << '"' << c.key << '"';
        EXPECT_EQ(SpriteHelper::IngredientSprite(c.key), c.ingredient) << '"' << c.key << '"';
    }
}

TEST(WorldEnvironmentSpriteHelperTest, EachCityHasItsOwnLookAndOtherWorldsHaveNone) {
    using Look = WorldEnvironmentSpriteHelper;
    EXPECT_EQ(Look::TopMap(WorldType::TOKYO), "TopTokyo");
    EXPECT_EQ(Look::RedDoor(WorldType::MEXICO_CITY), "RedMexicoCityDoor");
    EXPECT_EQ(Look::WorkerIcon(WorldType::NEW_YORK, WorkerType::Delivery),
              "NewYorkDeliveryWorkerIcon");
    EXPECT_EQ(Look::WorkerAnimator(WorldType::TOKYO, WorkerType::Market),
              "TokyoMarketWorkerAnimator");

    std::set<std::string_view> tops;
    for (const WorldType world : kWorlds) {
        tops.insert(Look::TopMap(world));
        EXPECT_NE(Look::LockedWorkstationSprite(world), Look::UnlockedWorkstationSprite(world));
        EXPECT_NE(Look::GreenDoor(world), Look::RedDoor(world));
        EXPECT_NE(Look::WorkerProfilePicture(world, WorkerType::Market),
                  Look::WorkerProfilePicture(world, WorkerType::Delivery));
    }
    // A set drops repeats, so its size equals the number of worlds only if no two cities share a
    // top map.
    EXPECT_EQ(tops.size(), kWorlds.size());

    // NONE and two numbers that belong to none of the three cities. These must throw and not
    // return some default look, unlike the chef look-up with its empty look.
    for (const WorldType bad :
         {WorldType::NONE, static_cast<WorldType>(-1), static_cast<WorldType>(7)}) {
        EXPECT_THROW(Look::TopMap(bad), std::invalid_argument);
        EXPECT_THROW(Look::WorkerBgIcon(bad), std::invalid_argument);
        EXPECT_THROW(Look::WorkerIcon(bad, WorkerType::Market), std::invalid_argument);
    }
    // Here the city is valid and only the crew is wrong, so the crew has to be checked on its own.
    EXPECT_THROW(Look::WorkerProfilePicture(WorldType::TOKYO, WorkerType::Unassigned),
                 std::invalid_argument);
    EXPECT_THROW(Look::WorkerAnimator(WorldType::NEW_YORK, static_cast<WorkerType>(9)),
                 std::invalid_argument);
}

TEST(UnlockableSpriteHelperTest, EveryAuthoredFeatureHasItsOwnPictureAndOtherKeysAreRefused) {
    std::set<std::string_view> pictures;
    for (const std::string& key : TemplateValues("New Economy Data.json", "Unlockable")) {
        // The look-up throws for keys it does not know, so an empty value has to be skipped before
        // it gets there. Any other unknown key in the template throws out of the loop and fails
        // the test.
        if (key.empty()) {
            continue;
        }
        pictures.insert(UnlockableSpriteHelper::UnlockableSprite(key));
    }
    // Counts distinct pictures, so two features sharing one would give 2. A fourth feature in the
    // template needs this number raised.
    EXPECT_EQ(pictures.size(), 3u);  // chefs, adboosts and map each ship on some station
    EXPECT_EQ(UnlockableSpriteHelper::UnlockableSprite("map"), "MapUnlockable");

    for (const char* bad : {"", "Map", "chef", "adboost "}) {
        // Written out as try and catch because the message is checked along with the type.
        // ADD_FAILURE throws nothing by default, so a key that is accepted is reported and the
        // loop goes on to the next one.
        try {
            UnlockableSpriteHelper::UnlockableSprite(bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Should pass in valid unlockable");
        }
    }
}

}  // namespace
}  // namespace mg
