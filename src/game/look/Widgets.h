// Ready-made pieces in the game's look, so every screen (the top bar, the
// station dialogs, the shop) is built from the same panels, labels and buttons
// instead of re-choosing colours, radii and shadows each time. Each returns
// the component it made; its node is centred on its parent (move it with
// SetLocalPosition, re-anchor it through its UiRect). The game's look, so the
// game layer's: the kitchen's stations use them as much as the dialogs do.
#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/look/Palette.h"

#include <string>

namespace mg::widgets {

using engine::Button;
using engine::Image;
using engine::Node;
using engine::Slider;
using engine::Text;
using engine::Vec2;

enum class ButtonStyle {
    // Mint green: buying, hiring, confirming.
    Buy,
    // Tomato red: closing, declining, warnings.
    Accent,
    // Mustard: rewards, ads, gifts.
    Reward,
    // Cream: tabs and secondary actions.
    Neutral,
};

// A cream card with a soft shadow and a warm edge: dialogs and bars. It
// blocks taps, so nothing under the card reacts.
Image& Panel(Node& parent, std::string name, Vec2 size, Color colour = palette::kPanelCream,
             float radius = palette::kRadiusLarge);

// A line of text filling a box of the given size, centred, in dark cocoa.
Text& Label(Node& parent, std::string name, std::string text, Vec2 size, float fontSize = 36.0f,
            Color colour = palette::kCocoa);

// A rounded button with a centred label (child node "Label").
Button& LabelButton(Node& parent, std::string name, Vec2 size, std::string label,
                    ButtonStyle style = ButtonStyle::Buy, float fontSize = 36.0f);

// A progress bar with a rounded track and a mint fill.
Slider& ProgressBar(Node& parent, std::string name, Vec2 size);

// A keyed picture fitted into a square or box.
Image& Icon(Node& parent, std::string name, std::string picture, Vec2 size);

}  // namespace mg::widgets
