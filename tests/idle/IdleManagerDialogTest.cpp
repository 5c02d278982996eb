// Hiring the idle manager: the button follows the cash, a hire pays once,
// sets both crews' flags market first and is announced.
#include "base/Subscription.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "idle/IdleManagerDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg {
namespace {

// Sets the cash one short of the price, 599 against 600, so the dialog starts at the edge where a
// hire must still be refused.
class IdleManagerDialogTest : public ::testing::Test {
  protected:
    IdleManagerDialogTest() {
        auto world = WorldData::CreateEmptyWorldData();
        world->WorldName = "New York";
        world->idleManagerData->ManagerCost = BigDouble(600);
        economy.AllWorlds = {world};
        // Has to equal the world's name above, as the selection is made by name.
        economy.SelectedWorldName.Set("New York");
        economy.netWorth.Set("599");
        app.Scenes().Register("Hire", [](engine::SceneBuilder&) {});
        app.Scenes().LoadSceneNow("Hire");
        engine::Node& node = app.ActiveScene().CreateNode("IdleManagerDialog");
        engine::Node& buttonNode = node.CreateChild("HireButton");
        button = &buttonNode.AddComponent<engine::Button>();
        cost = &buttonNode.CreateChild("CostText").AddComponent<engine::Text>("", 30.0f);
        dialog = &node.AddComponent<IdleManagerDialog>(economy, settings);
        dialog->SetParts({.hireButton = engine::Component::RefTo(*button),
                          .hireButtonImage = {},
                          .costText = engine::Component::RefTo(*cost),
                          .tutorialArrow = {}});
        // The two subscriptions are kept in members so that they last for the whole test. They are
        // declared last and therefore go first, before the list their callbacks write to.
        market = world->marketStatsData->idleEnabled.SubscribeToChanges(
            [this](bool on) { order.push_back(on ? "market" : "market off"); });
        delivery = world->deliveryStatsData->idleEnabled.SubscribeToChanges(
            [this](bool on) { order.push_back(on ? "delivery" : "delivery off"); });
        // Drops whatever was recorded while subscribing, so the list holds only what happens from
        // here on.
        order.clear();
        dialog->OnManagerHired = [this] { order.push_back("announced"); };
        // Runs one frame before the test body, which reads the price label and the button state
        // straight away.
        app.Step(1.0 / 60.0);
    }

    Economy economy;
    GameSettings settings;
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
    IdleManagerDialog* dialog = nullptr;
    engine::Button* button = nullptr;
    engine::Text* cost = nullptr;
    std::vector<std::string> order;
    Subscription market;
    Subscription delivery;
};

TEST_F(IdleManagerDialogTest, TheButtonFollowsTheCashAndAHirePaysOnce) {
    EXPECT_EQ(cost->GetText(), "600");
    EXPECT_FALSE(button->IsInteractable());
    // Calls the purchase directly, past the disabled button, so the dialog's own check is what
    // refuses it: the cash stays at 599 and no flag changes.
    dialog->PurchaseManager();
    EXPECT_EQ(economy.netWorth.Value(), "599");
    EXPECT_TRUE(order.empty());

    // No frame runs between this change and the next check, so the button has to react to the cash
    // itself and not to an update.
    economy.netWorth.Set("1000");
    EXPECT_TRUE(button->IsInteractable());
    dialog->PurchaseManager();
    EXPECT_EQ(economy.netWorth.Value(), "400");
    // One entry each, in this order: listeners to the announcement find both crews already
    // enabled. The price was taken once, 1000 - 600 = 400.
    EXPECT_EQ(order, (std::vector<std::string>{"market", "delivery", "announced"}));
    EXPECT_TRUE(settings.hireManagerTutorialShown);
    EXPECT_FALSE(dialog->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace mg
