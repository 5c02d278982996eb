/*
 * Builds the boot screen and wires it to the SceneLoader that runs it. The loader sits on the
 * root, the visible screen is one child of that root and the attribution handler another. While
 * the card is being built, the bar, the percentage and the player id are passed to the loader as
 * plain pointers, so those nodes must live as long as it does.
 */
#include "app/scenes/LoadingScene.h"

#include "engine/anim/GentleBob.h"
#include "engine/render/Text.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/boot/AppsFlyerObjectScript.h"
#include "game/boot/RegionHelper.h"
#include "game/boot/SceneLoader.h"
#include "game/look/Palette.h"

#include <array>
#include <string>

namespace mg {
namespace {

using engine::FontWeight;
using engine::Node;
using engine::Vec2;

// Adds a child of a fixed size, with `position` measured from the parent's centre to the child's
// centre.
Node& Place(Node& parent, std::string name, Vec2 size, Vec2 position = {}) {
    Node& node = parent.CreateChild(std::move(name));
    node.AddComponent<engine::UiRect>(size);
    node.SetLocalPosition(position);
    return node;
}

engine::Text& AddText(Node& node, std::string text, float size, FontWeight weight, Color colour) {
    auto& label = node.AddComponent<engine::Text>(std::move(text), size, weight);
    label.SetColor(colour);
    return label;
}

// Returns the card, not the background, because the dishes and the progress bar are added to it
// afterwards.
Node& BuildCard(Node& screen) {
    Node& background = screen.CreateChild("Background");
    background.AddComponent<engine::UiRect>().Fill();
    // Taps on the game under the loading screen must not get through.
    auto& backdrop = background.AddComponent<engine::Image>(palette::kFloorWarm);
    backdrop.SetGradient(palette::kMustard);
    backdrop.SetBlocksTaps(true);

    // The card is a sibling of the background, created after it so that it lies on top.
    Node& card = Place(screen, "Card", {620.0f, 880.0f}, {0.0f, 30.0f});
    auto& panel = card.AddComponent<engine::Image>(palette::kPanelCream, palette::kRadiusLarge);
    panel.SetOutline(palette::kPanelEdge, 4.0f);
    panel.SetShadow(palette::kPanelShadow, {0.0f, -12.0f}, 18.0f);

    Node& title = Place(card, "Title", {520.0f, 110.0f}, {0.0f, 330.0f});
    AddText(title, "Marlowgate", 88.0f, FontWeight::Bold, palette::kTomato)
        .SetShadow(palette::kPanelShadow, {0.0f, -3.0f});
    Node& subtitle = Place(card, "Subtitle", {520.0f, 50.0f}, {0.0f, 252.0f});
    AddText(subtitle, "a cosy kitchen in three cities", 32.0f, FontWeight::Medium,
            palette::kCocoaSoft);
    return card;
}

void BuildDishes(Node& card) {
    // One dish of each city's kitchen: burger, sushi, taco.
    static constexpr std::array<const char*, 3> kDishes = {"twemoji/1f354", "twemoji/1f363",
                                                           "twemoji/1f32e"};
    Node& row = Place(card, "Dishes", {540.0f, 180.0f}, {0.0f, 80.0f});
    for (std::size_t i = 0; i < kDishes.size(); ++i) {
        // Puts the middle plate at the row's centre and the others 175 to either side; with plates
        // 150 wide, 25 units stay free between them.
        const float x = (static_cast<float>(i) - 1.0f) * 175.0f;
        Node& plate = Place(row, "Plate" + std::to_string(i), {150.0f, 150.0f}, {x, 0.0f});
        auto& disc = plate.AddComponent<engine::Image>(palette::kPanelCreamDark, 75.0f);
        disc.SetShadow(palette::kPanelShadow, {0.0f, -5.0f}, 10.0f);
        Node& dish = Place(plate, "Dish", {118.0f, 118.0f}, {0.0f, 6.0f});
        dish.AddComponent<engine::Image>(kDishes[i]);
        // The second argument grows with the index (0, 1.1, 2.2), so no two dishes are given the
        // same one.
        dish.AddComponent<engine::GentleBob>(7.0f, static_cast<double>(i) * 1.1);
    }
}

// Needs a loader that already exists, since it ends by storing pointers in it. A text or bar
// replaced here has to be stored there again.
void BuildProgress(Node& card, SceneLoader& loader) {
    Node& caption = Place(card, "Caption", {480.0f, 44.0f}, {0.0f, -70.0f});
    AddText(caption, "Warming up the ovens", 30.0f, FontWeight::Medium, palette::kCocoa);

    Node& bar = Place(card, "Progress", {480.0f, 46.0f}, {0.0f, -124.0f});
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetColor(palette::kBarFill);
    slider.SetTrackColour(palette::kBarTrack);
    slider.SetFillInset(5.0f);
    Node& percent = Place(bar, "Percent", {200.0f, 40.0f});
    auto& percentText = AddText(percent, "0%", 28.0f, FontWeight::Bold, palette::kTextOnAccent);
    percentText.SetOutline(palette::kTextOutline, 2.5f);

    Node& playerId = Place(card, "PlayerId", {560.0f, 40.0f}, {0.0f, -230.0f});
    auto& playerIdText = AddText(playerId, "", 24.0f, FontWeight::Medium, palette::kCocoaSoft);

    Node& region = Place(card, "Region", {560.0f, 36.0f}, {0.0f, -275.0f});
    // This text stays out of the loader's hands: RegionHelper sits on the same node, and no
    // pointer to the text is passed on.
    AddText(region, "", 22.0f, FontWeight::Medium, palette::kCocoaSoft);
    region.AddComponent<RegionHelper>();

    loader.FillBar = &slider;
    loader.percentLoadedText = &percentText;
    loader.userIdText = &playerIdText;
}

void BuildCredits(Node& screen) {
    // Belongs to the screen, so it appears and disappears with the card, but lies below the card's
    // lower edge at -410.
    Node& credits = Place(screen, "Credits", {680.0f, 40.0f}, {0.0f, -600.0f});
    AddText(credits, "Twemoji graphics by Twitter, Inc and contributors, CC-BY 4.0", 22.0f,
            FontWeight::Medium, palette::kCocoaSoft);
}

}  // namespace

// The order matters: the loader comes first because BuildProgress fills it in, and the card comes
// before the parts placed on it. The loader's pointers are set only after it has joined the node,
// so it can't count on them while it is being added.
void BuildLoadingScene(engine::SceneBuilder& builder) {
    Node& root = builder.GetScene().CreateNode("SceneLoader");
    root.AddComponent<engine::Canvas>(kLoadingCanvasOrder);
    auto& loader = root.AddComponent<SceneLoader>();

    // The screen is a node of its own below the root, so switching it off leaves the loader and
    // the attribution handler active.
    Node& screen = root.CreateChild("LoadingScreen");
    screen.AddComponent<engine::UiRect>().Fill();
    Node& card = BuildCard(screen);
    BuildDishes(card);
    BuildProgress(card, loader);
    BuildCredits(screen);
    // Gives the loader the whole screen, background and credits included, and not just the card.
    loader.loadingScreen = &screen;

    Node& attribution = root.CreateChild("AppsFlyerObject");
    auto& handler = attribution.AddComponent<AppsFlyerObjectScript>();
    handler.getConversionData = true;
    loader.AppsFlyerObject = &attribution;
}

}  // namespace mg
