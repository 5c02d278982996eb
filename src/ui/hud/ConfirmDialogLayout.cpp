/*
 * Builds the two dialogs as node trees: a root filling the parent, the card, the texts, then the
 * dialog component, its buttons and the pop-in. The shared helpers hold what the dialogs have in
 * common, and each factory adds its own sizes and heights. The component comes after the texts
 * because its constructor takes pointers to them, and before the buttons because their taps call
 * into it.
 */
#include "ui/hud/ConfirmDialogLayout.h"

#include "data/amounts/BigDouble.h"
#include "data/amounts/CurrencyUtil.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "ui/hud/ConfirmationDialog.h"
#include "ui/hud/HudPictures.h"
#include "ui/hud/SuperCashConfirmPurchaseDialog.h"

#include <string>

namespace mg {
namespace {

using engine::Node;
using engine::Vec2;

// The buttons sit at -136 and +136, so they are 272 apart; at 236 wide each, 36 units stay free
// between them.
constexpr Vec2 kButtonSize{236.0f, 96.0f};
constexpr float kButtonGap = 136.0f;
constexpr float kPopFrom = 0.86f;
constexpr double kPopSeconds = 0.22;

// The root takes the dialog's kName, the same name the dialog hands to the stack when it closes.
Node& Root(Node& parent, std::string_view name) {
    Node& root = parent.CreateChild(std::string(name));
    root.AddComponent<engine::UiRect>().Fill();
    return root;
}

void Card(Node& root, Vec2 size) {
    widgets::Panel(root, "Card", size);
}

// The dialog grows in from a little smaller, easing out.
void PopIn(Node& root) {
    // A root outside a scene or an app has no tweens to grow it, so it is left at its own scale
    // rather than stuck at 0.86.
    engine::Scene* scene = root.GetScene();
    engine::App* app = scene != nullptr ? scene->GetApp() : nullptr;
    if (app != nullptr) {
        root.SetLocalScale(kPopFrom);
        app->Tweens().Scale(root, 1.0f, kPopSeconds).SetEase(engine::Ease::OutCubic);
    }
}

engine::Text& Question(Node& root, const std::string& text, Vec2 size, float y) {
    engine::Text& question = widgets::Label(root, "ConfirmText", text, size, 40.0f);
    question.SetWrap(true);
    question.GetNode().SetLocalPosition(0.0f, y);
    return question;
}

// Needs only NoTapped and ConfirmTapped from the dialog, so one template serves both classes. The
// lambdas hold a plain reference: the dialog must stay in place on the root for as long as its
// buttons can be tapped.
template <class Dialog>
void Buttons(Node& root, Dialog& dialog, float y) {
    engine::Button& no =
        widgets::LabelButton(root, "NoButton", kButtonSize, "No", widgets::ButtonStyle::Accent);
    no.GetNode().SetLocalPosition(-kButtonGap, y);
    no.OnTap = [&dialog] { dialog.NoTapped(); };
    engine::Button& yes = widgets::LabelButton(root, "ConfirmButton", kButtonSize, "Yes");
    yes.GetNode().SetLocalPosition(kButtonGap, y);
    yes.OnTap = [&dialog] { dialog.ConfirmTapped(); };
}

// A readable amount whose short form comes back empty shows the zero text, so the cost is not left
// blank.
std::string CostText(const std::string& amount) {
    const auto value = BigDouble::TryParse(amount);
    if (!value) {
        return amount;
    }
    const std::string shown = CurrencyUtil::Display(*value);
    return shown.empty() ? std::string(CurrencyUtil::Zero) : shown;
}

}  // namespace

Node& BuildConfirmationDialog(Node& parent, DialogContext context) {
    Node& root = Root(parent, ConfirmationDialog::kName);
    Card(root, {600.0f, 420.0f});
    engine::Text& question = Question(root, context.text, {520.0f, 200.0f}, 60.0f);

    auto& dialog = root.AddComponent<ConfirmationDialog>(&question);
    // The context is passed by value, so its callbacks can be moved out; its text has already been
    // used by then.
    dialog.OnConfirmTap = std::move(context.onConfirm);
    dialog.OnNoTap = std::move(context.onNo);
    Buttons(root, dialog, -120.0f);
    PopIn(root);
    return root;
}

Node& BuildSuperCashConfirmPurchaseDialog(Node& parent, DialogContext context) {
    Node& root = Root(parent, SuperCashConfirmPurchaseDialog::kName);
    Card(root, {600.0f, 500.0f});
    engine::Text& question = Question(root, context.text, {520.0f, 110.0f}, 150.0f);

    // The cost: a gem and the figure in a recess, centred as a pair.
    Node& recess =
        widgets::Panel(root, "CostRecess", {300.0f, 100.0f}, palette::kPanelCreamDark, 50.0f)
            .GetNode();
    recess.SetLocalPosition(0.0f, 20.0f);
    widgets::Icon(root, "CostIcon", std::string(hud_pictures::kSuperCash), {70.0f, 70.0f})
        .GetNode()
        .SetLocalPosition(-90.0f, 20.0f);
    engine::Text& cost = widgets::Label(root, "CostAmount", CostText(context.amount),
                                        {170.0f, 80.0f}, 54.0f, palette::kSuperCashViolet);
    // Measured from their middles, the gem spans -125 to -55 and the figure's box -45 to 125, an
    // even pair. Left alignment keeps a short figure close to the gem.
    cost.SetAlignment(engine::HorizontalAlign::Left);
    cost.SetShadow(palette::kPanelShadow, {0.0f, -2.5f});
    cost.GetNode().SetLocalPosition(40.0f, 20.0f);

    auto& dialog = root.AddComponent<SuperCashConfirmPurchaseDialog>(&cost, &question);
    dialog.OnConfirmTap = std::move(context.onConfirm);
    dialog.OnNoTap = std::move(context.onNo);
    Buttons(root, dialog, -150.0f);
    PopIn(root);
    return root;
}

}  // namespace mg
