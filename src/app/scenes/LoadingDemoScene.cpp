/*
 * Builds the demo loading screen as a tree of nodes under one canvas: a background, a card with
 * title, dishes, progress bar and tap button, and a credit line below the card. Layout is fixed
 * here in canvas units, while the behaviours from DemoComponents add the movement. Those find the
 * Slider, Button or position they work with on their own node, so each is attached once that is in
 * place.
 */
#include "app/scenes/LoadingDemoScene.h"

#include "app/scenes/DemoComponents.h"
#include "engine/render/Palette.h"
#include "engine/render/Text.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"

#include <array>

namespace mg {
namespace {

namespace palette = engine::palette;
using engine::Color;
using engine::FontWeight;
using engine::Node;
using engine::Vec2;

// The bar fills evenly over this time, so it reads 50% after one second.
constexpr double kFillSeconds = 2.0;

// A child with a rectangle of `size`, centred at `position` from the parent's
// centre (canvas units, y up).
Node& Place(Node& parent, std::string name, Vec2 size, Vec2 position = {}) {
    Node& node = parent.CreateChild(std::move(name));
    node.AddComponent<engine::UiRect>(size);
    node.SetLocalPosition(position);
    return node;
}

// Returns the new text so that a caller can go on to give it a shadow or an outline.
engine::Text& AddText(Node& node, std::string text, float size, FontWeight weight, Color colour) {
    auto& label = node.AddComponent<engine::Text>(std::move(text), size, weight);
    label.SetColor(colour);
    return label;
}

// Uses a filling rectangle instead of Place because it has to cover the canvas whatever its size.
// It is created before the card, since later children lie on top.
void BuildBackground(Node& canvas) {
    Node& background = canvas.CreateChild("Background");
    background.AddComponent<engine::UiRect>().Fill();
    auto& image = background.AddComponent<engine::Image>(palette::kFloorWarm);
    image.SetGradient(palette::kMustard);
}

void BuildTitle(Node& card) {
    Node& title = Place(card, "Title", {520.0f, 110.0f}, {0.0f, 330.0f});
    AddText(title, "Marlowgate", 88.0f, FontWeight::Bold, palette::kTomato)
        .SetShadow(palette::kPanelShadow, {0.0f, -3.0f});
    Node& subtitle = Place(card, "Subtitle", {520.0f, 50.0f}, {0.0f, 252.0f});
    AddText(subtitle, "a cosy kitchen in three cities", 32.0f, FontWeight::Medium,
            palette::kCocoaSoft);
}

void BuildDishes(Node& card) {
    // Burger, sushi, taco: one dish of each city's kitchen.
    static constexpr std::array<const char*, 3> kDishes = {"twemoji/1f354", "twemoji/1f363",
                                                           "twemoji/1f32e"};
    Node& row = Place(card, "Dishes", {540.0f, 180.0f}, {0.0f, 80.0f});
    for (std::size_t i = 0; i < kDishes.size(); ++i) {
        // Spreads the plates around the row's centre at x -175, 0 and 175. At 150 wide they leave
        // gaps of 25 and span 500 of the row's 540 units.
        const float x = (static_cast<float>(i) - 1.0f) * 175.0f;
        Node& plate = Place(row, "Plate" + std::to_string(i), {150.0f, 150.0f}, {x, 0.0f});
        // A corner radius of 75, half the plate's side, rounds the square into a circle.
        auto& disc = plate.AddComponent<engine::Image>(palette::kPanelCreamDark, 75.0f);
        disc.SetShadow(palette::kPanelShadow, {0.0f, -5.0f}, 10.0f);
        Node& dish = Place(plate, "Dish", {118.0f, 118.0f}, {0.0f, 6.0f});
        dish.AddComponent<engine::Image>(kDishes[i]);
        // Place has already set the dish's height, which GentleBob takes as its middle when it
        // starts. Phases of 0, 1.1 and 2.2 radians set neighbouring dishes about 0.42 seconds
        // apart.
        dish.AddComponent<GentleBob>(7.0f, static_cast<double>(i) * 1.1);
    }
}

void BuildProgress(Node& card) {
    Node& caption = Place(card, "Caption", {480.0f, 44.0f}, {0.0f, -70.0f});
    AddText(caption, "Warming up the ovens", 30.0f, FontWeight::Medium, palette::kCocoa);
    Node& bar = Place(card, "Progress", {480.0f, 46.0f}, {0.0f, -124.0f});
    // The percentage is a child of the bar, so it sits centred on it and moves along with it.
    Node& percent = Place(bar, "Percent", {200.0f, 40.0f});
    auto& text = AddText(percent, "0%", 28.0f, FontWeight::Bold, palette::kTextOnAccent);
    text.SetOutline(palette::kTextOutline, 2.5f);
    bar.AddComponent<engine::Slider>().SetTrackColour(palette::kBarTrack);
    bar.AddComponent<DemoProgress>(percent, kFillSeconds);
}

void BuildTapButton(Node& card) {
    Node& button = Place(card, "TapButton", {340.0f, 104.0f}, {0.0f, -250.0f});
    auto& face = button.AddComponent<engine::Image>(palette::kBuyGreen, palette::kRadiusMedium);
    face.SetGradient(palette::kBuyGreenDark);
    face.SetShadow(palette::kPanelShadow, {0.0f, -6.0f}, 8.0f);
    button.AddComponent<engine::Button>();
    Node& label = Place(button, "Label", {300.0f, 80.0f});
    AddText(label, "Tap me!", 44.0f, FontWeight::Bold, palette::kTextOnAccent)
        .SetOutline(palette::kBuyGreenDark, 2.5f);

    Node& count = Place(card, "TapCount", {400.0f, 50.0f}, {0.0f, -345.0f});
    AddText(count, "", 34.0f, FontWeight::Bold, palette::kCocoa);
    // TapCounter looks for the Button on its own node, and without one no tap would be counted. It
    // also replaces the empty text with "Taps: 0" as it wakes.
    button.AddComponent<TapCounter>(count);
}

void BuildCredits(Node& canvas) {
    // Hangs on the canvas and not on the card, whose lower edge is at 30 - 440 = -410, well above
    // this line.
    Node& credits = Place(canvas, "Credits", {680.0f, 40.0f}, {0.0f, -600.0f});
    AddText(credits, "Twemoji graphics by Twitter, Inc and contributors, CC-BY 4.0", 22.0f,
            FontWeight::Medium, palette::kCocoaSoft);
}

}  // namespace

void BuildLoadingDemoScene(engine::SceneBuilder& builder) {
    // The root takes the scene's name, which is why script paths begin with "Loading/Card".
    Node& canvas = builder.GetScene().CreateNode(std::string(kLoadingSceneName));
    canvas.AddComponent<engine::Canvas>();
    BuildBackground(canvas);

    Node& card = Place(canvas, "Card", {620.0f, 880.0f}, {0.0f, 30.0f});
    auto& panel = card.AddComponent<engine::Image>(palette::kPanelCream, palette::kRadiusLarge);
    panel.SetOutline(palette::kPanelEdge, 4.0f);
    panel.SetShadow(palette::kPanelShadow, {0.0f, -12.0f}, 18.0f);

    BuildTitle(card);
    BuildDishes(card);
    BuildProgress(card);
    BuildTapButton(card);
    BuildCredits(canvas);
}

void RegisterLoadingDemoScene(engine::SceneManager& scenes) {
    // MainScene registers the real boot scene under the same name "Loading", so a scene manager
    // should be given only one of the two.
    scenes.Register(std::string(kLoadingSceneName), &BuildLoadingDemoScene);
}

}  // namespace mg
