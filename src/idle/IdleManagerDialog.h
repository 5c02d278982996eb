// IdleManagerDialog: the hire dialog of the world's idle manager. It shows
// the manager's price, keeps its hire button's look in step with the cash
// (enabled and gold when affordable, greyed otherwise), bounces its tutorial
// arrow while the hiring tutorial runs, and hires: the price is paid, both
// crews' idle flags are set (market first) and the hire is announced.
#pragma once

#include "base/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <optional>

namespace mg {

struct Economy;
struct GameSettings;
struct WorldData;
namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class IdleManagerDialog final : public engine::Component {
  public:
    struct Parts {
        engine::Ref<engine::Button> hireButton;
        engine::Ref<engine::Image> hireButtonImage;
        engine::Ref<engine::Text> costText;
        engine::Ref<engine::Node> tutorialArrow;
    };
    // Runs after a hire, once the flags are set: the announcement to the
    // crews and workers.
    std::function<void()> OnManagerHired;
    // Runs when the dialog closes (its close button, or after a hire).
    std::function<void()> OnClosed;

    IdleManagerDialog(Economy& economy, GameSettings& settings)
        : economy_(economy), settings_(settings) {}
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    void WorldCheck();
    void CheckTutorialArrow();
    void PurchaseManager();
    void Close();
    // Whether the hire button takes taps (the cash covers the price).
    bool CanHire() const;
    // The hire button's look and state for the cash in hand.
    void UpdateHireButton();

  protected:
    void Start() override;

  private:
    void ShowArrow(bool shown);

    Economy& economy_;
    GameSettings& settings_;
    Parts parts_;
    std::shared_ptr<WorldData> world_;
    Subscription worldName_;
    Subscription netWorth_;
    std::optional<float> arrowRestY_;
};

}  // namespace mg
