// An icon and a price laid side by side: centred as a pair, never touching,
// for a one-digit price and a long one, measured without a frame drawn.
#include "engine/render/TextWidth.h"
#include "engine/ui/ViewFixture.h"
#include "game/look/IconLabelRow.h"

#include <gtest/gtest.h>

#include <string>

namespace mg {
namespace {

// Builds a row of one icon and one label and works out, from node positions and the measured text
// width, where both ends of the pair lie. The fixture keeps plain pointers to parts the scene
// owns. A test changes the label, steps the app once so the row can lay itself out, and reads
// positions after that. Text widths are measured rather than written down, so the checks don't
// depend on the font's exact sizes.
constexpr float kIcon = 52.0f;
constexpr float kGap = 14.0f;
constexpr float kBox = 300.0f;
constexpr float kCentre = 20.0f;

class IconLabelRowTest : public engine::testing::ViewFixture {
  protected:
    void SetUp() override {
        app_.SetRenderPass(nullptr);
        Build([this](engine::Scene& scene) {
            engine::Node& canvas = AddCanvas(scene);
            engine::Node& parent = AddRect(canvas, "Row", {360, 640}, {600, 80});
            icon_ = &AddRect(parent, "Icon", {0, 5}, {kIcon, kIcon});
            label_ =
                &AddRect(parent, "Label", {0, 5}, {kBox, 60}).AddComponent<engine::Text>("", 46.0f);
            row_ = &parent.AddComponent<IconLabelRow>();
            row_->SetParts({.icon = icon_,
                            .iconWidth = kIcon,
                            .label = label_,
                            .maxLabelWidth = kBox,
                            .gap = kGap,
                            .centreX = kCentre});
        });
    }
    // Where the string's left end lands in its box, as Text draws it.
    float TextLeft(float text) const {
        // x is the middle of the box, so the alignment decides where the string begins. With x at
        // 60 and a string 100 wide, it starts at -90 for left, 10 for centre and 110 for right.
        const float x = label_->GetNode().LocalPosition().x;
        switch (label_->Horizontal()) {
            case engine::HorizontalAlign::Left:
                return x - kBox / 2;
            case engine::HorizontalAlign::Right:
                return x + kBox / 2 - text;
            case engine::HorizontalAlign::Centre:
                break;
        }
        return x - text / 2;
    }
    float LabelWidth() {
        // Capped at the same width the row was given as its maximum. A width that can't be
        // measured counts as 0, which the pair test then refuses.
        return std::min(engine::NaturalWidth(app_, *label_).value_or(0.0f), kBox);
    }

    engine::Node* icon_ = nullptr;
    engine::Text* label_ = nullptr;
    IconLabelRow* row_ = nullptr;
};

TEST_F(IconLabelRowTest, ShortAndLongPricesSitCentredAsAPairWithTheGapBetween) {
    using engine::HorizontalAlign;
    for (const HorizontalAlign align :
         {HorizontalAlign::Centre, HorizontalAlign::Left, HorizontalAlign::Right}) {
        label_->SetAlignment(align);
        for (const char* price : {"1", "12.5 M", "999.99 AA"}) {
            SCOPED_TRACE(std::string(price) + " aligned " +
                         std::to_string(static_cast<int>(align)));
            label_->SetText(price);
            app_.Step(0.02);
            const float text = LabelWidth();
            ASSERT_GT(text, 0.0f);
            const float iconLeft = icon_->LocalPosition().x - kIcon / 2;
            const float iconRight = icon_->LocalPosition().x + kIcon / 2;
            const float textLeft = TextLeft(text);
            EXPECT_NEAR(textLeft - iconRight, kGap, 0.01f);
            // For a string 100 wide the pair spans 52 + 14 + 100 = 166, so it runs from -63 to 103
            // around 20: icon up to -11, text from 3.
            EXPECT_NEAR((iconLeft + textLeft + text) / 2, kCentre, 0.01f);
            EXPECT_NEAR(row_->Width(), kIcon + kGap + text, 0.01f);
            EXPECT_FLOAT_EQ(icon_->LocalPosition().y, 5.0f) << "only x moves";
        }
    }
}

TEST_F(IconLabelRowTest, AStringWiderThanItsBoxCountsAsTheBoxAndAnEmptyOneAsNothing) {
    label_->SetText("123,456,789,012,345,678 AA");
    app_.Step(0.02);
    EXPECT_NEAR(row_->Width(), kIcon + kGap + kBox, 0.01f);

    label_->SetText("");
    app_.Step(0.02);
    // Without text the gap goes as well: the width is 52, not 66.
    EXPECT_FLOAT_EQ(row_->Width(), kIcon);
    EXPECT_FLOAT_EQ(icon_->LocalPosition().x, kCentre);
}

}  // namespace
}  // namespace mg
