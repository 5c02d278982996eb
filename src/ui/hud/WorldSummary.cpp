/*
 * Builds a pill with one line of text and keeps that line in step with two economy values. The
 * builder adds the Text before the component, because Start looks it up on the same node.
 */
#include "ui/hud/WorldSummary.h"

#include "data/amounts/CurrencyUtil.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/look/Palette.h"

#include <string>

namespace mg {

void WorldSummary::Start() {
    auto& economy = GetApp().Services().Get<CoreServices>().records.economy;
    auto* text = GetComponent<engine::Text>();
    // The value passed in is ignored and both are read afresh, so one function can serve both
    // subscriptions.
    auto refresh = [&economy, text](const std::string&) {
        text->SetText(economy.SelectedWorldName.Value() + "  ·  " +
                      CurrencyUtil::DisplayWithZero(economy.netWorth.Value()));
    };
    world_ = economy.SelectedWorldName.Subscribe(refresh);
    cash_ = economy.netWorth.Subscribe(refresh);
}

engine::Node& BuildWorldSummary(engine::Node& canvas) {
    engine::Node& summary = canvas.CreateChild("WorldSummary");
    // Anchor and pivot are both the top centre, so the offset of -36 leaves a 36-unit gap above
    // the pill.
    summary.AddComponent<engine::UiRect>(engine::Vec2{560.0f, 72.0f}, engine::Vec2{0.5f, 1.0f},
                                         engine::Vec2{0.5f, 1.0f});
    summary.SetLocalPosition(0.0f, -36.0f);
    // A cream pill keeps the line readable over any city's sky.
    auto& pill = summary.AddComponent<engine::Image>(palette::kPanelCream, 36.0f);
    pill.SetOutline(palette::kPanelEdge, 3.0f);
    pill.SetShadow(palette::kPanelShadow, {0.0f, -5.0f});
    auto& text = summary.AddComponent<engine::Text>("", 40.0f, engine::FontWeight::Bold);
    text.SetColor(palette::kCocoa);
    summary.AddComponent<WorldSummary>();
    return summary;
}

}  // namespace mg
