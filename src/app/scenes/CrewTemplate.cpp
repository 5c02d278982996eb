/*
 * Assembles a crew station from nodes and components, with one template function for both doors
 * and a layout mirrored by `side`. It hangs the door, label, level button and arrows on the
 * station node, collects pointers to them and hands these to the crew manager in one call, then
 * gives the manager a function that builds workers. The delivery door goes through the same steps
 * and then gets three cash labels of its own.
 */
#include "app/scenes/CrewTemplate.h"

#include "app/scenes/WorkerTemplate.h"
#include "app/scenes/WorldButton.h"
#include "app/scenes/WorldSprite.h"
#include "data/records/Economy.h"
#include "economy/KitchenLayout.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "game/look/Palette.h"
#include "simulation/crews/DeliveryManager.h"
#include "simulation/crews/MarketManager.h"
#include "simulation/stations/LevelArrows.h"
#include "simulation/visuals/StationDoorSprite.h"

#include <array>
#include <string>

namespace mg {
namespace {

using engine::Node;
using engine::Vec2;

// Higher orders draw in front: the door lies behind the label and button (4), the cash labels (11)
// pass in front of these, and the level arrows (12 and 13) come before them all.
constexpr int kDoorOrder = -10;
constexpr int kLabelOrder = 4;
constexpr int kCashOrder = 11;
constexpr int kArrowOrder = 12;
// The trigger covers the door's middle, above the spawn lane and under the
// turn-down height.
constexpr Vec2 kTriggerSize{kitchen::kDoorWidth, 2.0f};

// `side` is +1 when the open kitchen lies to the right of the door.
template <class Crew>
Crew& BuildCrew(engine::Scene& scene, Economy& economy, const char* name, StationDoor door,
                float laneX, float side) {
    // MainScene finds the station by this name to activate a newly earned worker, and quietly does
    // nothing when the lookup fails, so both names must match there.
    Node& station = scene.CreateNode(name);
    station.SetLocalPosition(laneX, kitchen::kDoorCentreY);
    station.AddComponent<engine::BoxCollider>(kTriggerSize, Vec2{}, /*isTrigger=*/true);
    auto& crew = station.AddComponent<Crew>();

    auto& doorSprite = AddSprite(station, "DoorFrame", "", {},
                                 {kitchen::kDoorWidth, kitchen::kDoorHeight}, kDoorOrder);
    doorSprite.GetNode().AddComponent<StationDoorSprite>(economy, door);

    CrewManager::Parts parts;
    Node& label = station.CreateChild("LevelText");
    // Children are placed from the door's centre, so half its height reaches the top edge and 0.38
    // more lifts the label above it.
    label.SetLocalPosition(0.0f, kitchen::kDoorHeight * 0.5f + 0.38f);
    auto& text = label.AddComponent<engine::Text>("", 0.42f, engine::FontWeight::Bold);
    text.SetWorldSize({2.4f, 0.5f});
    text.SetColor(palette::kTextOnAccent);
    text.SetOutline(palette::kTextOutline, 0.08f);
    text.SetSortingOrder(kLabelOrder);
    parts.levelText = &text;

    // The button stands on the kitchen side of the door: x is 1.55 for the market (side 1) and
    // -1.55 for the delivery (side -1).
    const Vec2 buttonAt{side * 1.55f, 0.1f};
    Node& button = station.CreateChild("LevelButton");
    button.SetLocalPosition(buttonAt);
    MakeWorldButton(button, "LevelButton", {0.85f, 0.85f}, {0.95f, 0.95f}, kLabelOrder,
                    [&crew] { crew.LevelTap(); });
    button.SetActive(false);
    parts.levelButton = &button;

    auto& arrow = AddSprite(station, "TutorialArrow", "PointerArrow",
                            {buttonAt.x, buttonAt.y + 1.1f}, {0.55f, 0.64f}, kArrowOrder);
    arrow.GetNode().SetActive(false);
    parts.tutorialArrow = &arrow.GetNode();

    auto& arrows = station.AddComponent<LevelArrows>();
    std::array<engine::Sprite*, 3> shown{};
    std::array<engine::Sprite*, 3> pulses{};
    const char* names[] = {"firstArrow", "secondArrow", "thirdArrow"};
    const char* pulseNames[] = {"firstSizerArrow", "secondSizerArrow", "thirdSizerArrow"};
    for (int i = 0; i < 3; ++i) {
        // Centres the three arrows over the button, 0.38 apart: at the market x is 1.17, 1.55 and
        // 1.93, with y at 0.72. Each pulse shares its arrow's spot, one sorting order behind it.
        const Vec2 at{buttonAt.x + 0.38f * static_cast<float>(i - 1), buttonAt.y + 0.62f};
        pulses[i] =
            &AddSprite(station, pulseNames[i], "LevelArrowPulse", at, {0.3f, 0.3f}, kArrowOrder);
        shown[i] = &AddSprite(station, names[i], "LevelArrow", at, {0.4f, 0.4f}, kArrowOrder + 1);
    }
    arrows.SetArrows(shown, pulses);
    parts.levelArrows = &arrows;
    crew.SetParts(parts);

    // The manager is handed this function for use after BuildCrew has returned, so the economy it
    // points to must outlive the station.
    const Economy* records = &economy;
    crew.SetWorkerTemplate([records](Node& parent, const std::string& workerName) -> Worker& {
        return BuildWorker(parent, workerName, *records);
    });
    return crew;
}

}  // namespace

void BuildMarket(engine::Scene& scene, Economy& economy) {
    BuildCrew<MarketManager>(scene, economy, "Market", StationDoor::Market, kitchen::kMarketLaneX,
                             1.0f);
}

void BuildDelivery(engine::Scene& scene, Economy& economy) {
    auto& delivery = BuildCrew<DeliveryManager>(scene, economy, "Delivery", StationDoor::Delivery,
                                                kitchen::kDeliveryLaneX, -1.0f);
    std::array<engine::Text*, 3> labels{};
    for (int i = 0; i < 3; ++i) {
        Node& node = delivery.GetNode().CreateChild("CashIn" + std::to_string(i));
        auto& text = node.AddComponent<engine::Text>("", 0.5f, engine::FontWeight::Bold);
        text.SetWorldSize({2.6f, 0.6f});
        text.SetColor(palette::kCashGold);
        text.SetOutline(palette::kTextOutline, 0.09f);
        text.SetSortingOrder(kCashOrder);
        node.SetActive(false);
        labels[i] = &text;
    }
    delivery.SetCashLabels(labels);
}

}  // namespace mg
