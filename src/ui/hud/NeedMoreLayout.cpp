/*
 * Builds the toast from the outside in, a full-size presenter node, the bar, then the text, and
 * hands the pieces to the component. The component sits on the outer node and hides just the bar.
 */
#include "ui/hud/NeedMoreLayout.h"

#include "engine/render/Text.h"
#include "engine/ui/Image.h"
#include "game/look/Palette.h"
#include "ui/hud/NeedMorePresenter.h"
#include "ui/hud/Place.h"

#include <string>

namespace mg {

NeedMorePresenter& BuildNeedMorePresenter(engine::Node& canvas) {
    engine::Node& presenter = canvas.CreateChild("NeedMorePresenter");
    presenter.SetTag(std::string(NeedMorePresenter::kTag));
    presenter.AddComponent<engine::UiRect>().Fill();

    engine::Node& bar = hud::Place(presenter, "BarContainer", {580.0f, 88.0f}, {0.0f, 250.0f});
    Color pill = palette::kCocoa;
    pill.a = 0.9f;
    // The radius of 44 is half the bar's height of 88, which makes the ends round.
    auto& image = bar.AddComponent<engine::Image>(pill, 44.0f);
    image.SetOutline(palette::kTextOutline, 3.0f);
    image.SetShadow(palette::kPanelShadow, {0.0f, -6.0f}, 12.0f);

    engine::Node& textNode = bar.CreateChild("NeedMoreText");
    textNode.AddComponent<engine::UiRect>().Fill(12.0f);
    // The text starts empty because CustomText fills it before each showing.
    auto& text = textNode.AddComponent<engine::Text>("", 40.0f, engine::FontWeight::Bold);
    text.SetColor(palette::kTextOnAccent);
    text.SetShadow(palette::kTextOutline, {0.0f, -2.5f});

    return presenter.AddComponent<NeedMorePresenter>(
        NeedMorePresenter::Elements{&text, &bar, &image});
}

}  // namespace mg
