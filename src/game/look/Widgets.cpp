/*
 * Builds each piece as a new child node with a UiRect, adds the visible component and colours it
 * from the palette. The pieces differ only in what they add after the shared node step. A button
 * is the one piece with two nodes, because its caption sits on a child of the node that carries
 * the face.
 */
#include "game/look/Widgets.h"

#include "engine/ui/UiRect.h"

namespace mg::widgets {
namespace {

using engine::UiRect;

Node& Sized(Node& parent, std::string name, Vec2 size) {
    Node& node = parent.CreateChild(std::move(name));
    node.AddComponent<UiRect>(size);
    return node;
}

// `top` becomes the face's base colour, `bottom` the other end of its gradient, and `text` the
// caption's colour.
struct Look {
    Color top;
    Color bottom;
    Color text;
};

Look LookOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Accent:
            return {palette::kTomato, palette::kTomatoDark, palette::kTextOnAccent};
        case ButtonStyle::Reward:
            return {palette::kMustard, palette::kMustardDark, palette::kTextOnAccent};
        case ButtonStyle::Neutral:
            return {palette::kPanelCream, palette::kPanelCreamDark, palette::kCocoa};
        // Buy leaves the switch for the return below it, so a value outside the enum gets the
        // green look too and no path ends without a result.
        case ButtonStyle::Buy:
            break;
    }
    return {palette::kBuyGreen, palette::kBuyGreenDark, palette::kTextOnAccent};
}

}  // namespace

// `colour` and `radius` change only the fill and the corners; the edge and shadow stay the same
// for a recoloured card.
Image& Panel(Node& parent, std::string name, Vec2 size, Color colour, float radius) {
    Image& panel = Sized(parent, std::move(name), size).AddComponent<Image>(colour, radius);
    panel.SetOutline(palette::kPanelEdge, 3.0f);
    panel.SetShadow(palette::kPanelShadow, {0.0f, -8.0f}, 18.0f);
    // A tap on a card's empty space must not fall through to the kitchen.
    panel.SetBlocksTaps(true);
    return panel;
}

Text& Label(Node& parent, std::string name, std::string text, Vec2 size, float fontSize,
            Color colour) {
    Text& label =
        Sized(parent, std::move(name), size).AddComponent<Text>(std::move(text), fontSize);
    label.SetColor(colour);
    return label;
}

Button& LabelButton(Node& parent, std::string name, Vec2 size, std::string label, ButtonStyle style,
                    float fontSize) {
    const Look look = LookOf(style);
    Node& node = Sized(parent, std::move(name), size);
    // Face and Button share one node, so the picture and the control have the same rect.
    Image& face = node.AddComponent<Image>(look.top, palette::kRadiusMedium);
    face.SetGradient(look.bottom);
    face.SetShadow(palette::kPanelShadow, {0.0f, -5.0f}, 6.0f);
    Button& button = node.AddComponent<Button>();

    Node& text = node.CreateChild("Label");
    // The caption takes its box from the button through Fill, so it needs no size of its own.
    text.AddComponent<UiRect>().Fill(10.0f);
    Text& caption = text.AddComponent<Text>(std::move(label), fontSize);
    caption.SetColor(look.text);
    // White captions get a shadow to stand out from the coloured face; dark cocoa on cream does
    // without.
    if (style != ButtonStyle::Neutral) {
        caption.SetShadow(palette::kPanelShadow, {0.0f, -2.5f});
    }
    return button;
}

Slider& ProgressBar(Node& parent, std::string name, Vec2 size) {
    Slider& bar = Sized(parent, std::move(name), size).AddComponent<Slider>();
    // No value is set here, so the caller must set the progress on the returned slider.
    bar.SetColor(palette::kBarFill);
    bar.SetTrackColour(palette::kBarTrack);
    return bar;
}

Image& Icon(Node& parent, std::string name, std::string picture, Vec2 size) {
    return Sized(parent, std::move(name), size).AddComponent<Image>(std::move(picture));
}

}  // namespace mg::widgets
