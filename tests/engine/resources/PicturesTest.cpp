/*
 * Checks how picture keys become SVG paths and then textures, against a real offscreen renderer.
 * Get rasterises the file at the asked size and keeps the texture for later calls; a failed lookup
 * tests false and carries its reason in error.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Pictures.h"

#include <gtest/gtest.h>

namespace mg::engine {
namespace {

class PicturesTest : public ::testing::Test {
  protected:
    // Declared before pictures_, which takes its native handle on construction; members are
    // destroyed in reverse, so the renderer also goes last.
    std::unique_ptr<Renderer> renderer_ = Renderer::CreateOffscreen(64, 64);
    Pictures pictures_{renderer_->Native(), AssetFolder(MARLOWGATE_ASSET_DIR)};
};

TEST_F(PicturesTest, MissingKeyNamesTheFileAndHowToGetItBack) {
    const PictureLookup missing = pictures_.Get("twemoji/ffffff", 32, 32);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("twemoji/ffffff.svg"), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find("npm ci"), std::string::npos) << missing.error;

    const PictureLookup ownArt = pictures_.Get("NoSuchPanel", 32, 32);
    EXPECT_NE(ownArt.error.find("svg/NoSuchPanel.svg"), std::string::npos) << ownArt.error;
}

TEST_F(PicturesTest, SvgRasterisesToTheAskedSizeAndIsCachedPerSize) {
    const PictureLookup burger = pictures_.Get("twemoji/1f354", 128, 128);
    ASSERT_TRUE(burger) << burger.error;
    EXPECT_EQ(TextureSize(burger.texture).x, 128);
    EXPECT_EQ(TextureSize(burger.texture).y, 128);

    // A zero height is worked out from the width: 40 by 0 gives 40 by 40 here.
    const PictureLookup small = pictures_.Get("twemoji/1f354", 40, 0);
    ASSERT_TRUE(small);
    EXPECT_EQ(TextureSize(small.texture).x, 40);
    EXPECT_EQ(TextureSize(small.texture).y, 40);

    // Repeating 128 by 128 returns the same texture, so only two entries exist.
    EXPECT_EQ(pictures_.Get("twemoji/1f354", 128, 128).texture, burger.texture);
    EXPECT_EQ(pictures_.CachedCount(), 2u);
}

TEST_F(PicturesTest, AliasesNameArtInTheGamesOwnWords) {
    pictures_.Alias("Hamburger", "twemoji/1f354");
    EXPECT_EQ(pictures_.RelativePathOf("Hamburger"), "twemoji/1f354.svg");
    // With no alias, a bare name falls under svg/.
    EXPECT_EQ(pictures_.RelativePathOf("RoundButton"), "svg/RoundButton.svg");
    EXPECT_TRUE(pictures_.Get("Hamburger", 16, 16));
}

}  // namespace
}  // namespace mg::engine
