#include "app/scenes/MainScene.h"

#include "app/scenes/KitchenBackdrop.h"
#include "app/scenes/LoadingScene.h"
#include "data/amounts/CurrencyUtil.h"
#include "engine/app/App.h"
#include "engine/render/Palette.h"
#include "engine/render/Text.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/game/CoreServices.h"
#include "game/game/Game.h"
#include "simulation/events/KitchenEvents.h"
#include "simulation/visuals/PictureAliases.h"

#include <string>

namespace mg {
namespace {

namespace palette = engine::palette;
using engine::Node;

// Shows the selected world and the cash while the kitchen view is still to
// come, so a start visibly lands in the right world with the right money.
class WorldSummary final : public engine::Component {
  protected:
    void Start() override {
        auto& economy = GetApp().Services().Get<CoreServices>().records.economy;
        auto* text = GetComponent<engine::Text>();
        auto refresh = [this, &economy, text](const std::string&) {
            text->SetText(economy.SelectedWorldName.Value() + "  ·  " +
                          CurrencyUtil::DisplayWithZero(economy.netWorth.Value()));
        };
        world_ = economy.SelectedWorldName.Subscribe(refresh);
        cash_ = economy.netWorth.Subscribe(refresh);
    }

  private:
    Subscription world_;
    Subscription cash_;
};

}  // namespace

void BuildMainScene(engine::SceneBuilder& builder) {
    engine::Scene& scene = builder.GetScene();
    engine::App& app = *scene.GetApp();
    // Headless tests run without a view, and so without pictures.
    if (auto* pictures = app.Services().Find<engine::Pictures>()) {
        RegisterPictureAliases(*pictures);
    }

    // The kitchen's process-wide events start the scene with no listeners
    // left over from the last one.
    ResetKitchenEvents();

    Node& game = scene.CreateNode("Game");
    game.AddComponent<Game>();

    BuildKitchenBackdrop(scene, app.Services().Get<CoreServices>().records.economy);

    Node& canvas = scene.CreateNode("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.AddComponent<engine::Canvas>();

    Node& summary = canvas.CreateChild("WorldSummary");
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
}

void RegisterStartupScenes(engine::SceneManager& scenes) {
    scenes.Register(std::string(kBootSceneName), &BuildLoadingScene);
    scenes.Register(std::string(kMainSceneName), &BuildMainScene);
}

}  // namespace mg
