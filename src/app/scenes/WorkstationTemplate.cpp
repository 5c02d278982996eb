/*
 * Builds a complete station under an existing node and wires it to one WorkstationComponent. That
 * component is added and set up first, because the tap handlers made afterwards capture a
 * reference to it and forward each tap to one of its methods. The helpers create named children,
 * give them their place and drawing order, and return references that are collected in a
 * WorkstationComponent::Parts. SetParts passes the finished collection on as the very last step.
 * Many pictures and texts start empty and many nodes start hidden, so the layout here is fixed
 * while the content comes later.
 */
#include "app/scenes/WorkstationTemplate.h"

#include "app/scenes/FigureAnimators.h"
#include "app/scenes/WorldButton.h"
#include "app/scenes/WorldSprite.h"
#include "economy/KitchenLayout.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/look/IconLabelRow.h"
#include "game/look/Palette.h"
#include "simulation/stations/LevelArrows.h"
#include "simulation/stations/SteamPuffs.h"
#include "simulation/stations/WorkstationComponent.h"
#include "simulation/stations/WorkstationUnlockGroupComponent.h"
#include "simulation/stations/WorkstationWorkAnimation.h"
#include "simulation/visuals/DishTitle.h"
#include "simulation/visuals/FillBar.h"
#include "simulation/visuals/PillButtonFace.h"
#include "simulation/visuals/WorkstationSprite.h"
#include "simulation/workers/WorkstationBox.h"
#include "simulation/workers/WorkstationQueue.h"

#include <functional>
#include <string>
#include <utility>

namespace mg {
namespace {

using engine::Node;
using engine::Vec2;

// Drawing order inside a station; workers walk at kWorkerOrder (5), so the
// crates and trays (6) stand in front of the legs of whoever waits there.
constexpr int kStationOrder = 0;
// Chef, dish, cooking pieces and labels stay below 5, so a worker walking past covers them.
constexpr int kChefOrder = 1;
constexpr int kDishOrder = 2;
constexpr int kCookOrder = 3;
constexpr int kLabelOrder = 4;
constexpr int kBoxOrder = 6;
constexpr int kBoxLabelOrder = 7;
constexpr int kArrowOrder = 12;

// These anchors are shared: the chef, the empty place, the sleep bubble, the chef's hint arrow and
// the start of the ingredients are all offsets from kChefAt, so moving it moves them together.
constexpr Vec2 kChefAt{-1.2f, 0.7f};
constexpr Vec2 kDishAt{0.55f, 0.45f};
constexpr Vec2 kLevelBadgeAt{-2.0f, 1.4f};
constexpr Vec2 kLevelButtonAt{2.0f, 1.35f};
// The box node is where the first worker stops; its picture sits below it.
constexpr float kBoxNodeY = 0.1f;
// Relative to the box node, so in station units the picture sits at 0.1 - 0.95 = -0.85.
constexpr float kBoxPictureY = -0.95f;

// The text starts empty and is confined to `box`, in world units; callers add colour and outline
// themselves because these differ from label to label.
engine::Text& AddLabel(Node& parent, const char* name, Vec2 at, Vec2 box, float fontSize,
                       int order) {
    Node& node = parent.CreateChild(name);
    node.SetLocalPosition(at);
    auto& text = node.AddComponent<engine::Text>("", fontSize, engine::FontWeight::Bold);
    text.SetWorldSize(box);
    text.SetSortingOrder(order);
    return text;
}

// The box, its queue and its trigger collider share one node, so the place where a worker stops
// and the area that notices the worker move together. The trigger is 2.4 tall around y = 0.1 and
// covers -1.1 to 1.3 in station units, reaching down over the top of the picture. The picture
// stays empty until the box is given one.
WorkstationBox& AddBox(Node& station, const char* name, float laneX) {
    Node& node = station.CreateChild(name);
    node.SetLocalPosition(laneX, kBoxNodeY);
    node.AddComponent<engine::BoxCollider>(Vec2{1.3f, 2.4f}, Vec2{}, /*isTrigger=*/true);
    auto& box = node.AddComponent<WorkstationBox>();
    node.AddComponent<WorkstationQueue>();
    auto& picture = AddSprite(node, "Box", "", {0.0f, kBoxPictureY}, {1.2f, 1.0f}, kBoxOrder);
    auto& amount = AddLabel(node, "AmountTextObject", {0.0f, kBoxPictureY - 0.05f}, {1.1f, 0.42f},
                            0.34f, kBoxLabelOrder);
    amount.SetColor(palette::kTextOnAccent);
    amount.SetOutline(palette::kTextOutline, 0.07f);
    box.SetParts(&picture, &amount);
    return box;
}

// The component goes on the station node itself and the six sprites become the station's direct
// children, so no single node hides them all. Each arrow shares its index and place with a pulse
// that is drawn one order lower, behind it.
LevelArrows& AddLevelArrows(Node& station, Vec2 centre) {
    auto& arrows = station.AddComponent<LevelArrows>();
    std::array<engine::Sprite*, 3> shown{};
    std::array<engine::Sprite*, 3> pulses{};
    const char* names[] = {"firstArrow", "secondArrow", "thirdArrow"};
    const char* pulseNames[] = {"firstSizerArrow", "secondSizerArrow", "thirdSizerArrow"};
    for (int i = 0; i < 3; ++i) {
        // With the centre at (2.0, 1.97) the arrows land at x = 1.6, 2.0 and 2.4, and the middle
        // one is raised from 1.97 to 2.05, which gives the row a slight arch.
        const Vec2 at{centre.x + 0.4f * static_cast<float>(i - 1),
                      centre.y + (i == 1 ? 0.08f : 0.0f)};
        pulses[i] =
            &AddSprite(station, pulseNames[i], "LevelArrowPulse", at, {0.3f, 0.3f}, kArrowOrder);
        shown[i] = &AddSprite(station, names[i], "LevelArrow", at, {0.42f, 0.42f}, kArrowOrder + 1);
    }
    arrows.SetArrows(shown, pulses);
    return arrows;
}

// The sprites have no offset of their own, so they all begin at this node, which works out at
// (-1.45, -0.3) in station units. Array order matches the numbers in the node names.
WorkstationWorkAnimation& AddWorkAnimation(Node& station) {
    Node& node = station.CreateChild("WorkstationWorkAnimationObject");
    // Ingredients start at the chef's hands and land on the dish; dishes
    // leave it towards the delivery tray.
    node.SetLocalPosition(kChefAt.x - 0.25f, kDishAt.y - 0.75f);
    auto& animation = node.AddComponent<WorkstationWorkAnimation>();
    std::array<engine::Sprite*, 3> ingredients{};
    std::array<engine::Sprite*, 3> food{};
    const char* ingredientNames[] = {"Ingredient1", "Ingredient2", "Ingredient3"};
    const char* foodNames[] = {"Food1", "Food2", "Food3"};
    for (int i = 0; i < 3; ++i) {
        ingredients[i] = &AddSprite(node, ingredientNames[i], "", {}, {0.55f, 0.55f}, kCookOrder);
        food[i] = &AddSprite(node, foodNames[i], "", {}, {0.6f, 0.6f}, kCookOrder);
    }
    animation.SetImages(ingredients, food);
    return animation;
}

// The cloud node sits 0.75 above the dish, at (0.55, 1.2), and is hidden as a whole until cooking
// needs it. The puffs are also fully transparent at first, so activating the node does not by
// itself make steam visible.
Node& AddSteam(Node& station) {
    Node& node = station.CreateChild("WorkCloudAnimatorObject");
    node.SetLocalPosition(kDishAt.x, kDishAt.y + 0.75f);
    auto& puffs = node.AddComponent<SteamPuffs>();
    std::array<engine::Sprite*, SteamPuffs::kPuffs> sprites{};
    const char* names[] = {"Puff1", "Puff2", "Puff3"};
    // The name list has three entries, so kPuffs must not exceed three; a larger value would read
    // past its end. Extend both together.
    for (int i = 0; i < SteamPuffs::kPuffs; ++i) {
        sprites[i] = &AddSprite(node, names[i], "Steam", {}, {0.85f, 0.65f}, kLabelOrder);
        // A warm grey: pure white would vanish against the cream counter.
        sprites[i]->SetColor(Color{0.80f, 0.76f, 0.74f, 0.0f});
    }
    puffs.SetPuffs(sprites);
    node.SetActive(false);
    return node;
}

// The position is only where the arrow starts. It is created hidden, and the caller keeps the
// returned node in order to show it.
Node& AddTutorialArrow(Node& station, const char* name, Vec2 at) {
    auto& arrow = AddSprite(station, name, "PointerArrow", at, {0.7f, 0.82f}, kArrowOrder);
    arrow.GetNode().SetActive(false);
    return arrow.GetNode();
}

// The locked station's parts, over the plate: the purchase button in the
// middle with its price, the feature picture to its left; once bought, the
// timer bar with its text above the video and skip buttons. The buttons are
// pills that grow with their text, an icon before it.
constexpr Vec2 kPurchaseAt{0.0f, 0.1f};
constexpr Vec2 kFeatureAt{-2.7f, 0.2f};
constexpr Vec2 kUnlockBarAt{0.0f, 0.75f};
constexpr Vec2 kRewardAt{-1.3f, -0.45f};
constexpr Vec2 kSkipAt{1.3f, -0.45f};
// Above the boxes (6) and their labels (7), so the controls of a locked station are not covered by
// crates or passing workers, and below the hint arrows at 12.
constexpr int kUnlockOrder = 8;

// How one pill button looks: its shape and two tones, the picture before
// its text, and the text's size. The text's box caps how wide the pill can
// grow (a longer string shrinks instead), so the purchase pill stays clear
// of the feature picture and the video and skip pills of each other.
struct PillLook {
    PillButtonFace::Shape shape;
    Color top;
    Color bottom;
    const char* icon;
    float iconSize;
    // Between the icon and the text.
    float gap;
    float labelWidth;
    float fontSize;
    Color outline;
};

// If padding counts on both sides, the widest pill is 0.4 + 0.62 + 0.18 + 2.4 + 0.4 = 4.0, so its
// left edge is at -2.0. The feature picture ends at -2.7 + 0.6 = -2.1, leaving only 0.1 to spare
// when one of these numbers grows.
constexpr PillLook kPurchaseLook{
    .shape = {.height = 1.0f, .minWidth = 2.9f, .padding = 0.4f, .tapMargin = 0.1f},
    .top = palette::kBuyGreen,
    .bottom = palette::kBuyGreenDark,
    .icon = "Coin",
    .iconSize = 0.62f,
    .gap = 0.18f,
    .labelWidth = 2.4f,
    .fontSize = 0.52f,
    .outline = palette::kBuyGreenDark};
constexpr PillLook kRewardLook{
    .shape = {.height = 0.8f, .minWidth = 2.2f, .padding = 0.22f, .tapMargin = 0.08f},
    .top = palette::kMustard,
    .bottom = palette::kMustardDark,
    .icon = "VideoPlay",
    .iconSize = 0.42f,
    .gap = 0.12f,
    .labelWidth = 1.5f,
    .fontSize = 0.36f,
    .outline = palette::kMustardDark};
// The same sizes as the reward pill, since the two sit side by side. At its widest each would take
// 0.22 + 0.42 + 0.12 + 1.5 + 0.22 = 2.48 of the 2.6 between their centres, again with padding on
// both sides.
constexpr PillLook kSkipLook{
    .shape = {.height = 0.8f, .minWidth = 2.2f, .padding = 0.22f, .tapMargin = 0.08f},
    .top = palette::kSuperCashViolet,
    .bottom = palette::kSuperCashVioletDark,
    .icon = "Gem",
    .iconSize = 0.42f,
    .gap = 0.12f,
    .labelWidth = 1.5f,
    .fontSize = 0.36f,
    .outline = palette::kSuperCashVioletDark};

// Non-owning pointers into the station's tree, valid as long as the button's node exists.
struct PillButton {
    Node* node = nullptr;
    PillButtonFace* face = nullptr;
    engine::Text* label = nullptr;
};

struct PillNames {
    const char* button;
    const char* icon;
    const char* label;
};

// Icon and label are children of the button node, so the press squash scales them together with
// the face. The tap box starts at the pill's minimum size. The button is returned hidden, with an
// empty label.
PillButton AddPillButton(Node& station, PillNames names, Vec2 at, const PillLook& look,
                         std::function<void()> onTap) {
    Node& node = station.CreateChild(names.button);
    node.SetLocalPosition(at);
    MakeWorldTapArea(node, {look.shape.minWidth, look.shape.height}, std::move(onTap));
    auto& face = node.AddComponent<PillButtonFace>(look.shape);
    face.SetSortingOrder(kUnlockOrder);
    face.SetColours(look.top, look.bottom);

    // The content is centred on the face's own middle rather than on the node, so the face has to
    // exist before the icon and label are placed.
    const float middle = face.FaceMiddle();
    auto& icon = AddSprite(node, names.icon, look.icon, {0.0f, middle},
                           {look.iconSize, look.iconSize}, kUnlockOrder + 1);
    auto& label =
        AddLabel(node, names.label, {0.0f, middle}, {look.labelWidth, look.fontSize * 1.4f},
                 look.fontSize, kUnlockOrder + 1);
    label.SetColor(palette::kTextOnAccent);
    label.SetOutline(look.outline, 0.06f);
    auto& row = node.AddComponent<IconLabelRow>();
    row.SetParts({.icon = &icon.GetNode(),
                  .iconWidth = look.iconSize,
                  .label = &label,
                  .maxLabelWidth = look.labelWidth,
                  .gap = look.gap});
    // The row needs its icon and label before the face can measure it, so this follows SetParts.
    // The face keeps to a row on the same node, which ties their lifetimes together.
    face.FitTo(&row);
    node.SetActive(false);
    return PillButton{&node, &face, &label};
}

// Bar and timer text share one container, so a single switch shows or hides both. The text is
// drawn one order above the bar and is 0.2 narrower, which keeps it inside the bar's ends.
void AddUnlockBar(Node& station, WorkstationComponent::Parts& parts) {
    Node& container = station.CreateChild("UnlockBarContainer");
    container.SetLocalPosition(kUnlockBarAt);
    Node& bar = container.CreateChild("UnlockBar");
    parts.unlockBar = &bar.AddComponent<FillBar>(Vec2{3.6f, 0.42f});
    parts.unlockBar->SetSortingOrder(kUnlockOrder);
    parts.unlockBar->SetColours(palette::kBarTrack, palette::kBarFill);
    parts.unlockTimerText = &AddLabel(container, "UnlockTimerDisplayText", {0.0f, 0.02f},
                                      {3.4f, 0.4f}, 0.34f, kUnlockOrder + 1);
    parts.unlockTimerText->SetColor(palette::kTextOnAccent);
    parts.unlockTimerText->SetOutline(palette::kTextOutline, 0.06f);
    container.SetActive(false);
    parts.unlockBarContainer = &container;
}

// Fills the purchase, feature, timer, reward, skip and group fields of `parts`, so it must run
// before SetParts. The handlers hold `component` by reference, which works because it lives on the
// same station node as the buttons.
void AddUnlockParts(Node& station, WorkstationComponent& component,
                    WorkstationComponent::Parts& parts) {
    const PillButton purchase =
        AddPillButton(station,
                      {"InactiveWorkstationPurchaseButton", "CostCoinIcon",
                       "InactiveWorkstationPurchaseCostTextObject"},
                      kPurchaseAt, kPurchaseLook, [&component] { component.PurchaseTap(); });
    parts.purchaseButton = purchase.node;
    parts.purchaseFace = purchase.face;
    parts.purchaseCost = purchase.label;

    parts.unlockableSprite =
        &AddSprite(station, "UnlockableSpriteObject", "", kFeatureAt, {1.2f, 1.2f}, kUnlockOrder);
    parts.unlockableSprite->GetNode().SetActive(false);

    AddUnlockBar(station, parts);

    const PillButton reward = AddPillButton(
        station, {"RewardUnlockTimeReduceButton", "VideoIcon", "RewardUnlockTimeReduceButtonText"},
        kRewardAt, kRewardLook, [&component] { component.RewardUnlockTimeReduceTap(); });
    parts.rewardButton = reward.node;
    parts.rewardButtonText = reward.label;

    const PillButton skip =
        AddPillButton(station, {"SkipUnlockTimeReduceButton", "GemIcon", "SkipCostText"}, kSkipAt,
                      kSkipLook, [&component] { component.SkipUnlockTimeReduceTap(); });
    parts.skipButton = skip.node;
    parts.skipCostText = skip.label;

    parts.unlockGroup = &BuildWorkstationUnlockGroup(station);
}

}  // namespace

// Meant to run once per node, since a second call would add a second component and a second set of
// children. `slot.workstation` must not be null, as its station name is read here.
void BuildWorkstation(Node& station, const WorkstationSlot& slot, Economy& economy) {
    auto& component = station.AddComponent<WorkstationComponent>();
    component.Setup(slot.world, slot.workstation, static_cast<int>(slot.index));
    WorkstationComponent::Parts parts;

    auto& plate = AddSprite(station, "WorkstationSpriteObject", "", {},
                            {kitchen::kStationWidth, kitchen::kStationHeight}, kStationOrder);
    // The component that picks the plate's picture sits on the same node as the sprite, which is
    // why the sprite is created without one.
    parts.stationSprite = &plate.GetNode().AddComponent<WorkstationSprite>(economy);

    // The chef stands behind the counter, left of the dish; tapping the chef
    // or the empty place opens the hire dialog.
    Node& chef = station.CreateChild("ChefSpriteObject");
    chef.SetLocalPosition(kChefAt);
    // The figure and the empty place below share the same spot, tap size and handler, so a tap
    // does the same whichever of them is showing.
    MakeWorldButton(chef, "", {1.7f, 1.7f}, {1.5f, 1.7f}, kChefOrder,
                    [&component] { component.ChefTap(); });
    parts.chef = &chef;
    parts.chefAnimator = &chef.AddComponent<engine::Animator>();
    BuildChefAnimator(*parts.chefAnimator);
    Node& unassigned = station.CreateChild("UnassignedChefSpriteObject");
    unassigned.SetLocalPosition(kChefAt);
    MakeWorldButton(unassigned, "EmptyChefProfile", {1.3f, 1.3f}, {1.5f, 1.7f}, kChefOrder,
                    [&component] { component.ChefTap(); });
    parts.unassignedChef = &unassigned;
    auto& sleep = AddSprite(station, "SleepBubble", "SleepBubble",
                            {kChefAt.x + 0.65f, kChefAt.y + 0.85f}, {0.6f, 0.6f}, kLabelOrder);
    // A separate animator lets the bubble float without touching the states of the chef's
    // animator.
    auto& sleepMotion = sleep.GetNode().AddComponent<engine::Animator>();
    sleepMotion.AddState(engine::AnimatorState{
        .name = "float",
        .motion = engine::ProceduralMotion{engine::MotionKind::Bob, 0.5f, 0.18f, 0.0f}});
    parts.sleepBubble = &sleep.GetNode();

    parts.food = &AddSprite(station, "FoodSpriteObject", "", kDishAt, {1.6f, 1.6f}, kDishOrder);

    engine::Text& name =
        AddLabel(station, "Name", {0.0f, -1.42f}, {3.4f, 0.6f}, 0.46f, kLabelOrder);
    // The name is written once from the slot and is not passed on in `parts`, unlike the level
    // text and the prices.
    name.SetText(DishTitle(slot.workstation->stationName));
    name.SetColor(palette::kCocoa);

    parts.levelBadge =
        &AddSprite(station, "LevelBadge", "LevelBadge", kLevelBadgeAt, {0.72f, 0.72f}, kLabelOrder)
             .GetNode();
    // The level text is a sibling of the badge, not its child, so hiding the badge alone would
    // leave the number standing. Both are handed over for that reason.
    parts.levelText =
        &AddLabel(station, "WorkstationLevelText", {kLevelBadgeAt.x, kLevelBadgeAt.y + 0.04f},
                  {0.6f, 0.42f}, 0.36f, kLabelOrder + 1);
    parts.levelText->SetColor(palette::kTextOnAccent);
    parts.levelText->SetOutline(palette::kMustardDark, 0.06f);

    Node& levelButton = station.CreateChild("ActiveWorkstationLevelUpButton");
    levelButton.SetLocalPosition(kLevelButtonAt);
    MakeWorldButton(levelButton, "LevelButton", {0.8f, 0.8f}, {0.9f, 0.9f}, kLabelOrder,
                    [&component] { component.LevelTap(); });
    levelButton.SetActive(false);
    parts.levelButton = &levelButton;
    parts.levelArrows = &AddLevelArrows(station, {kLevelButtonAt.x, kLevelButtonAt.y + 0.62f});

    Node& bar = station.CreateChild("fillBar");
    // The offset cancels the dish's x, 0.55 - 0.55 = 0, so the bar is centred on the station
    // rather than under the dish.
    bar.SetLocalPosition(kDishAt.x - 0.55f, -0.62f);
    parts.fillBar = &bar.AddComponent<FillBar>(Vec2{2.6f, 0.3f});
    parts.fillBar->SetSortingOrder(kCookOrder);
    parts.workCloud = &AddSteam(station);
    parts.workAnimation = &AddWorkAnimation(station);

    parts.marketBox = &AddBox(station, "marketWorkstationBoxPrefab", kitchen::kMarketLaneX);
    parts.deliveryBox = &AddBox(station, "deliveryWorkstationBoxPrefab", kitchen::kDeliveryLaneX);

    // The station's hint arrow rests over the purchase button while the
    // station is locked, and over the level button's own arrows once open.
    parts.purchaseArrowAt = {kPurchaseAt.x, kPurchaseAt.y + 0.95f};
    // This gives y = 2.7, so the 0.82 tall hint arrow ends at 2.29, just above the middle level
    // arrow, whose top is at 2.05 + 0.21 = 2.26.
    parts.levelArrowAt = {kLevelButtonAt.x, kLevelButtonAt.y + 1.35f};
    parts.chefArrowAt = {kChefAt.x, kChefAt.y + 1.2f};
    // A single arrow serves both places: it starts at the purchase spot, and `parts` carries both
    // positions so that it can be moved later.
    parts.tutorialArrow = &AddTutorialArrow(station, "TutorialArrow", parts.purchaseArrowAt);
    parts.chefTutorialArrow = &AddTutorialArrow(station, "ChefTutorialArrow", parts.chefArrowAt);
    AddUnlockParts(station, component, parts);
    // Must stay last: `parts` is a local collection, and anything assigned to it after this call
    // might not reach the component.
    component.SetParts(parts);
}

}  // namespace mg
