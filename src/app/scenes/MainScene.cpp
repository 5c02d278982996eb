#include "app/scenes/MainScene.h"

#include "app/scenes/LoadingScene.h"
#include "core/amounts/CurrencyUtil.h"
#include "core/game/CoreServices.h"
#include "core/game/Game.h"
#include "engine/app/App.h"
#include "engine/render/Palette.h"
#include "engine/render/Text.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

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
    Node& game = builder.GetScene().CreateNode("Game");
    game.AddComponent<Game>();

    Node& canvas = builder.GetScene().CreateNode("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.AddComponent<engine::Canvas>();
    Node& floor = canvas.CreateChild("Floor");
    floor.AddComponent<engine::UiRect>().Fill();
    floor.AddComponent<engine::Image>(palette::kFloorWarm).SetGradient(palette::kMustard);

    Node& summary = canvas.CreateChild("WorldSummary");
    summary.AddComponent<engine::UiRect>(engine::Vec2{640.0f, 60.0f}, engine::Vec2{0.5f, 1.0f},
                                         engine::Vec2{0.5f, 1.0f});
    summary.SetLocalPosition(0.0f, -40.0f);
    auto& text = summary.AddComponent<engine::Text>("", 40.0f, engine::FontWeight::Bold);
    text.SetColor(palette::kCocoa);
    summary.AddComponent<WorldSummary>();
}

void RegisterStartupScenes(engine::SceneManager& scenes) {
    scenes.Register(std::string(kBootSceneName), &BuildLoadingScene);
    scenes.Register(std::string(kMainSceneName), &BuildMainScene);
}

}  // namespace mg
