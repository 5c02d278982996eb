#include "app/scenes/WorkstationTemplate.h"

#include "economy/KitchenLayout.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/look/Palette.h"
#include "simulation/visuals/DishTitle.h"
#include "simulation/visuals/WorkstationDish.h"
#include "simulation/visuals/WorkstationSprite.h"

namespace mg {
namespace {

// Drawing order of the kitchen's layers; workers and effects go above.
constexpr int kStationOrder = 0;
constexpr int kDishOrder = 1;
constexpr int kLabelOrder = 2;

}  // namespace

void BuildWorkstation(engine::Node& station, const WorkstationSlot& slot, Economy& economy) {
    // The station's art spans its whole plate, centred on the station's node.
    engine::Node& background = station.CreateChild("WorkstationSprite");
    auto& backgroundSprite = background.AddComponent<engine::Sprite>(
        "", engine::Vec2{kitchen::kStationWidth, kitchen::kStationHeight});
    backgroundSprite.SetSortingOrder(kStationOrder);
    background.AddComponent<WorkstationSprite>(economy).SetWorkstation(slot.workstation);

    // The dish sits on the counter, centre stage between the two lanes.
    engine::Node& dish = station.CreateChild("FoodSprite");
    dish.SetLocalPosition(0.0f, 0.45f);
    dish.AddComponent<engine::Sprite>("", engine::Vec2{1.9f, 1.9f}).SetSortingOrder(kDishOrder);
    dish.AddComponent<WorkstationDish>().SetWorkstation(slot.workstation);

    engine::Node& name = station.CreateChild("Name");
    name.SetLocalPosition(0.0f, -1.42f);
    auto& text = name.AddComponent<engine::Text>(DishTitle(slot.workstation->stationName), 0.46f,
                                                 engine::FontWeight::Bold);
    text.SetWorldSize({3.4f, 0.6f});
    text.SetColor(palette::kCocoa);
    text.SetSortingOrder(kLabelOrder);
}

}  // namespace mg
