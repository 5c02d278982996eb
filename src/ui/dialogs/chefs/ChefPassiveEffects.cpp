/*
 * Turns a chef's figures into up to three short lines and shows them without gaps. EffectLinesOf
 * makes the texts, leaving a text empty where there is no gain, and ShowLine hides the empty ones
 * and stacks the rest from the top. The builder creates all three labels hidden, so the block
 * stays blank until the first UpdateDisplay.
 */
#include "ui/dialogs/chefs/ChefPassiveEffects.h"

#include "economy/NumberText.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"

#include <array>
#include <string_view>

namespace mg {
namespace {

// The order matters: UpdateDisplay picks names by index, and the builder pairs them with its
// colours the same way.
constexpr std::array<std::string_view, 3> kLineNames{"CookSpeedText", "IngredientsText",
                                                     "CashText"};

// Shown lines close up from the top, so a one-effect chef has no gaps.
void ShowLine(engine::Node& block, std::string_view name, const std::string& text, int& shown) {
    engine::Node* line = block.Find(name);
    if (line == nullptr) {
        return;
    }
    line->SetActive(!text.empty());
    if (auto* label = line->GetComponent<engine::Text>()) {
        label->SetText(text);
    }
    if (text.empty()) {
        return;
    }
    // `shown` counts the lines already placed. With a height of 27 the slots are at 27, 0 and -27,
    // so a chef with only a cash effect gets that line at 27, not at -27 where it was built.
    if (auto* rect = line->GetComponent<engine::UiRect>()) {
        const float height = rect->SizeDelta().y;
        line->SetLocalPosition(0.0f, height * (1.0f - static_cast<float>(shown)));
    }
    ++shown;
}

}  // namespace

ChefEffectLines EffectLinesOf(const ChefData& chef) {
    ChefEffectLines lines;
    if (chef.Name.empty()) {
        return lines;
    }
    // Both factors are multipliers for which 1 means no effect. A reduce factor of 0.9 gives a
    // reduction of 0.1, and an increase factor of 1.25 gives 0.25. A result of zero or below
    // leaves its line empty.
    const double reduction = (BigDouble::One() - chef.FirstGeneratorReduceFactor).ToDouble();
    const double increase = (chef.SecondGeneratorIncreaseFactor - BigDouble::One()).ToDouble();
    if (chef.WorkTimeReducer > 0.0f) {
        lines.cookSpeed = ShortestFloatText(chef.WorkTimeReducer) + "s faster cooking";
    }
    if (reduction > 0.0) {
        lines.ingredients = "-" + PercentText(reduction, 0) + " Ingredients Per Order";
    }
    if (increase > 0.0) {
        lines.cash = "+" + PercentText(increase, 0) + " Cash Per Order";
    }
    return lines;
}

void ChefPassiveEffects::UpdateDisplay(const ChefData* chef) {
    // A null chef gives three empty texts, which hides lines left from an earlier chef.
    const ChefEffectLines lines = chef != nullptr ? EffectLinesOf(*chef) : ChefEffectLines{};
    int shown = 0;
    ShowLine(GetNode(), kLineNames[0], lines.cookSpeed, shown);
    ShowLine(GetNode(), kLineNames[1], lines.ingredients, shown);
    ShowLine(GetNode(), kLineNames[2], lines.cash, shown);
}

ChefPassiveEffects& BuildChefPassiveEffects(engine::Node& parent, float width, float fontSize) {
    engine::Node& block = parent.CreateChild("ChefPassiveEffects");
    const float lineHeight = fontSize * 1.35f;
    block.AddComponent<engine::UiRect>(engine::Vec2{width, lineHeight * 3.0f});
    // Cook speed in cocoa, savings and cash in the buy green: what the chef
    // gives reads as a gain.
    const std::array<Color, 3> colours{palette::kCocoa, palette::kBuyGreenDark,
                                       palette::kBuyGreenDark};
    for (std::size_t i = 0; i < kLineNames.size(); ++i) {
        auto& text = widgets::Label(block, std::string(kLineNames[i]), "", {width, lineHeight},
                                    fontSize, colours[i]);
        text.SetAlignment(engine::HorizontalAlign::Left);
        text.GetNode().SetLocalPosition(0.0f, lineHeight * (1.0f - static_cast<float>(i)));
        text.GetNode().SetActive(false);
    }
    return block.AddComponent<ChefPassiveEffects>();
}

}  // namespace mg
