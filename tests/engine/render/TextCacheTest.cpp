/*
 * Checks that the text cache hands out one texture per key and string, and null where there is
 * nothing to draw or no font to draw with.
 */
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

#include <gtest/gtest.h>

namespace mg::engine {
namespace {

TEST(TextCacheTest, SameStringReusesItsTextureAndOtherKeysDoNot) {
    auto renderer = Renderer::CreateOffscreen(64, 64);
    Fonts fonts{AssetFolder(MARLOWGATE_ASSET_DIR)};
    TextCache cache(renderer->Native(), fonts);
    const TextKey key{FontWeight::Bold, 32};

    SDL_Texture* first = cache.Get(key, "150 K");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get(key, "150 K"), first);
    EXPECT_NE(cache.Get(key, "151 K"), first);
    EXPECT_NE(cache.Get(TextKey{FontWeight::Bold, 40}, "150 K"), first);
    EXPECT_EQ(cache.Get(key, ""), nullptr);
    // Three textures: "150 K" at 32 and at 40, and "151 K". The repeat and the empty string add
    // none.
    EXPECT_EQ(cache.Size(), 3u);
}

TEST(TextCacheTest, MissingFontGivesNoTextureInsteadOfACrash) {
    auto renderer = Renderer::CreateOffscreen(64, 64);
    Fonts fonts{AssetFolder("/nonexistent")};
    TextCache cache(renderer->Native(), fonts);
    EXPECT_EQ(cache.Get(TextKey{}, "Need More Cash"), nullptr);
    // The cache gives only null; the reason stands in the lookup's error.
    const FontLookup lookup = fonts.Get(FontWeight::Bold, 20);
    EXPECT_NE(lookup.error.find("fonts-quicksand"), std::string::npos) << lookup.error;
}

}  // namespace
}  // namespace mg::engine
