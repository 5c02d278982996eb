// Measuring a string from the typeface, with no frame drawn.
#include "engine/render/Text.h"
#include "engine/render/TextWidth.h"
#include "engine/ui/ViewFixture.h"

#include <gtest/gtest.h>

namespace mg::engine {
namespace {

class TextWidthTest : public testing::ViewFixture {};

TEST_F(TextWidthTest, WidthFollowsTheStringAndTheFontSizeWithoutDrawing) {
    // With no render pass nothing is drawn, so the widths must come from the fonts alone.
    app_.SetRenderPass(nullptr);
    const Text one("1", 40.0f);
    const Text price("12.5 M", 40.0f);
    const Text bigPrice("12.5 M", 80.0f);
    const Text regular("12.5 M", 40.0f, FontWeight::Regular);

    // A failed measurement becomes 0 and fails the check below.
    const float oneWide = NaturalWidth(app_, one).value_or(0.0f);
    const float priceWide = NaturalWidth(app_, price).value_or(0.0f);
    EXPECT_GT(oneWide, 0.0f);
    EXPECT_GT(priceWide, 3.0f * oneWide);
    // Twice the font size gives twice the width, within 2 percent of the smaller one's.
    EXPECT_NEAR(NaturalWidth(app_, bigPrice).value_or(0.0f), 2.0f * priceWide, 0.02f * priceWide);
    EXPECT_LT(NaturalWidth(app_, regular).value_or(0.0f), priceWide) << "bold is the wider cut";
    // An empty string measures 0, a known width, unlike the nullopt of an app without a view.
    EXPECT_EQ(NaturalWidth(app_, Text("", 40.0f)), 0.0f);
}

TEST(TextWidth, AnAppWithoutAViewHasNoFontsToMeasureWith) {
    App app;
    EXPECT_EQ(NaturalWidth(app, Text("12.5 M", 40.0f)), std::nullopt);
}

}  // namespace
}  // namespace mg::engine
