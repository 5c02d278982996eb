// WorkstationBox: one of a station's two boxes, the ingredient crate on the
// market lane or the food tray on the delivery lane. Every physics step it
// writes the box's stock on its label (empty for a locked station; "0" for
// an empty tray, nothing for an empty crate) and picks its picture:
// active and empty, active and filled, or inactive. Workers find the box by
// its trigger and read its station from here.
#pragma once

#include "data/records/WorkstationData.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace mg {

namespace engine {
class Sprite;
class Text;
}  // namespace engine

enum class BoxType { Market = 0, Delivery = 1 };

class WorkstationBox final : public engine::Component {
  public:
    static constexpr std::string_view MarketBoxInactiveEmpty = "MarketBoxInactiveEmpty";
    static constexpr std::string_view MarketBoxActiveEmpty = "MarketBoxActiveEmpty";
    static constexpr std::string_view MarketBoxActiveFilled = "MarketBoxActiveFilled";
    static constexpr std::string_view DeliveryBoxInactiveEmpty = "DeliveryBoxInactiveEmpty";
    static constexpr std::string_view DeliveryBoxActiveEmpty = "DeliveryBoxActiveEmpty";
    static constexpr std::string_view DeliveryBoxActiveFilled = "DeliveryBoxActiveFilled";

    // The box picture and the label (children of the box node).
    void SetParts(engine::Sprite* picture, engine::Text* amountText) {
        picture_ = picture;
        amountText_ = amountText;
    }
    void Setup(std::shared_ptr<WorkstationData> workstation, int index, BoxType type);

    int index = 0;
    std::shared_ptr<WorkstationData> workstation;
    BoxType boxType = BoxType::Market;

    // The label's text for the stock as it stands.
    std::string CurrentAmountHold() const;
    void UpdateSprite();

  protected:
    void Start() override;
    void FixedUpdate(double dt) override;

  private:
    void Redraw();
    // The box's own stock: ingredients for the crate, food for the tray.
    const std::string& Stock() const;

    engine::Sprite* picture_ = nullptr;
    engine::Text* amountText_ = nullptr;
};

}  // namespace mg
