/*
 * Assembles one worker as a small node tree: the collider, body, Worker component and tap area go
 * on the node itself, and the pictures, text and bar hang below it as children. Pointers to these
 * pieces gather in a Worker::Parts, which reaches the worker through SetParts once the whole tree
 * exists. The crew node's name picks between the market and the delivery layout. The figures, the
 * goods, the amount, the flying pieces and the arrow start hidden, while the shadow and the work
 * bar are left active.
 */
#include "app/scenes/WorkerTemplate.h"

#include "app/scenes/FigureAnimators.h"
#include "app/scenes/WorldSprite.h"
#include "engine/anim/Animator.h"
#include "engine/input/TapArea.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/look/Palette.h"
#include "simulation/visuals/FillBar.h"
#include "simulation/visuals/SpriteHelper.h"
#include "simulation/workers/CollectiblesComponent.h"
#include "simulation/workers/SetOutline.h"
#include "simulation/workers/Worker.h"

#include <memory>

namespace mg {
namespace {

using engine::Node;
using engine::Vec2;

constexpr int kShadowOrder = 4;
constexpr int kWorkerOrder = 5;
// Carried goods at 8 draw over the station crates (6) and their labels (7), while the figure at 5
// stays behind both.
constexpr int kCarryOrder = 8;
constexpr int kWorkerUiOrder = 9;
constexpr int kFlyingOrder = 10;
constexpr int kArrowOrder = 12;
constexpr Vec2 kFigureSize{1.3f, 1.3f};
constexpr float kArrowRestY = 1.1f;

Worker::Figure AddFigure(Node& worker, const char* name, const Economy& economy) {
    auto& sprite = AddSprite(worker, name, "", {}, kFigureSize, kWorkerOrder);
    auto outline = std::make_shared<SetOutline>(sprite, economy);
    auto& animator = sprite.GetNode().AddComponent<engine::Animator>();
    // Both callbacks hold the same SetOutline through a shared_ptr, because no other owner is left
    // once this function returns.
    BuildWorkerAnimator(
        animator, [outline] { outline->OnStateEnter(); }, [outline] { outline->OnStateExit(); });
    sprite.GetNode().SetActive(false);
    return Worker::Figure{&sprite.GetNode(), &sprite, &animator};
}

}  // namespace

Worker& BuildWorker(Node& crew, const std::string& name, const Economy& economy) {
    Node& node = crew.CreateChild(name);
    node.AddComponent<engine::BoxCollider>(Vec2{0.8f, 1.2f});
    node.AddComponent<engine::Body>().SetKinematic(true);
    auto& worker = node.AddComponent<Worker>();
    // Workers win taps over the station art they walk across.
    node.AddComponent<engine::TapArea>(1).OnTap = [&worker] { worker.OnTap(); };

    Worker::Parts parts;
    // The shadow's picture is solid; the sprite makes it soft.
    AddSprite(node, "Shadow", "FigureShadow", {0.0f, -0.62f}, {0.95f, 0.3f}, kShadowOrder)
        .SetAlpha(0.22f);
    parts.marketWorker = AddFigure(node, "MarketWorker", economy);
    parts.deliveryWorker = AddFigure(node, "DeliveryWorker", economy);

    // The exact name "Market" gives the market look; a crew node with another name gets the
    // delivery box, held on the left at x = -0.42.
    const bool market = crew.Name() == "Market";
    parts.carriedGoods = &AddSprite(node, "CarriedGoods", market ? "MarketCarry" : "DeliveryCarry",
                                    {market ? 0.42f : -0.42f, -0.12f}, {0.62f, 0.55f}, kCarryOrder);
    parts.carriedGoods->GetNode().SetActive(false);

    Node& container = node.CreateChild("AmountHoldContainer");
    container.SetLocalPosition(0.0f, 0.92f);
    Node& textNode = container.CreateChild("AmountHoldText");
    auto& text = textNode.AddComponent<engine::Text>("", 0.4f, engine::FontWeight::Bold);
    text.SetWorldSize({1.8f, 0.45f});
    text.SetColor(palette::kTextOnAccent);
    text.SetOutline(palette::kTextOutline, 0.08f);
    text.SetSortingOrder(kWorkerUiOrder);
    parts.amountHoldText = &text;
    auto& coin = AddSprite(container, "CoinImage", std::string(SpriteHelper::Coin), {0.0f, 0.0f},
                           {0.38f, 0.38f}, kWorkerUiOrder);
    if (!market) {
        // The amount reads up to the coin on its right.
        text.SetAlignment(engine::HorizontalAlign::Right);
        // With boxes centred on their nodes, the 1.8 wide text ends at -0.95 + 0.9 = -0.05 and the
        // 0.38 wide coin starts at 0.22 - 0.19 = 0.03, a gap of 0.08.
        textNode.SetLocalPosition(-0.95f, 0.0f);
        coin.GetNode().SetLocalPosition(0.22f, 0.0f);
    }
    // The coin is switched off apart from its container, so showing the container alone leaves the
    // amount without its coin.
    coin.GetNode().SetActive(false);
    parts.coinImage = &coin.GetNode();
    parts.amountHoldContainer = &container;
    container.SetActive(false);

    Node& bar = node.CreateChild("FillBar");
    bar.SetLocalPosition(0.0f, -0.86f);
    parts.fillBar = &bar.AddComponent<FillBar>(Vec2{1.2f, 0.24f});
    parts.fillBar->SetSortingOrder(kWorkerUiOrder);

    auto& arrow = AddSprite(node, "TutorialArrow", "PointerArrow", {0.0f, kArrowRestY},
                            {0.5f, 0.58f}, kArrowOrder);
    arrow.GetNode().SetActive(false);
    parts.tutorialArrow = &arrow.GetNode();

    auto& collectibles = node.AddComponent<CollectiblesComponent>();
    std::array<Collectible*, 2> holders{};
    for (int i = 0; i < 2; ++i) {
        auto& flying = AddSprite(node, i == 0 ? "Collectible0" : "Collectible1", "", {},
                                 {0.55f, 0.55f}, kFlyingOrder);
        holders[i] = &flying.GetNode().AddComponent<Collectible>(flying);
        flying.GetNode().SetActive(false);
    }
    collectibles.SetHolders(holders);
    parts.collectibles = &collectibles;

    // Handed over last, when each pointer has its target. The pointers own nothing: the nodes and
    // components belong to the tree under `crew`.
    worker.SetParts(parts);
    return worker;
}

}  // namespace mg
