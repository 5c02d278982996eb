/*
 * Builds the ad canvas once, hidden, and drives it through a screen component that other code
 * reaches as the AdScreen service. Show fills in the title and countdown, reveals the canvas,
 * drops the app's focus and asks for a cover of the tap gate. SetSecondsLeft then moves the
 * countdown and the bar together, and Hide undoes what Show did. A tap on the close button goes to
 * the callback given to Show. showing_ pairs each loss of focus with one return of it.
 */
#include "services/ads/DesktopAd.h"

#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/look/Palette.h"

#include <algorithm>

namespace mg {
namespace {

using engine::FontWeight;
using engine::Node;
using engine::Vec2;

// The ad's night-kitchen backdrop: darker than any screen of the game, so an
// ad never reads as part of it.
constexpr Color kAdNight = Color::FromHex(0x24160F);
constexpr Color kAdDusk = Color::FromHex(0x6B3A22);
constexpr Color kScreenDark = Color::FromHex(0x3B2418);

// The position is relative to the parent, so anything placed on the card also moves by the card's
// own -20.
Node& Place(Node& parent, std::string name, Vec2 size, Vec2 position) {
    Node& node = parent.CreateChild(std::move(name));
    node.AddComponent<engine::UiRect>(size);
    node.SetLocalPosition(position);
    return node;
}

engine::Text& AddText(Node& node, std::string text, float size, FontWeight weight, Color colour) {
    auto& label = node.AddComponent<engine::Text>(std::move(text), size, weight);
    label.SetColor(colour);
    return label;
}

void BuildBackdrop(Node& root) {
    Node& backdrop = root.CreateChild("Backdrop");
    backdrop.AddComponent<engine::UiRect>().Fill();
    auto& image = backdrop.AddComponent<engine::Image>(kAdDusk);
    image.SetGradient(kAdNight);
    image.SetBlocksTaps(true);
}

void BuildCard(Node& root) {
    Node& card = Place(root, "Card", {640.0f, 900.0f}, {0.0f, -20.0f});
    auto& panel = card.AddComponent<engine::Image>(palette::kPanelCream, palette::kRadiusLarge);
    panel.SetOutline(palette::kPanelEdge, 4.0f);
    panel.SetShadow(palette::kPanelShadow, {0.0f, -14.0f}, 22.0f);
    panel.SetBlocksTaps(true);

    Node& badge = Place(card, "Badge", {150.0f, 52.0f}, {0.0f, 400.0f});
    // A radius of 26 is half the badge's height of 52, so its ends are fully round.
    auto& pill = badge.AddComponent<engine::Image>(palette::kMustard, 26.0f);
    pill.SetOutline(palette::kMustardDark, 3.0f);
    AddText(badge, "AD", 30.0f, FontWeight::Bold, palette::kCocoa);

    Node& screen = Place(card, "Screen", {560.0f, 420.0f}, {0.0f, 30.0f});
    auto& frame = screen.AddComponent<engine::Image>(kScreenDark, palette::kRadiusMedium);
    frame.SetGradient(kAdNight);
    Node& dish = Place(screen, "Dish", {230.0f, 230.0f}, {-70.0f, 20.0f});
    dish.AddComponent<engine::Image>("twemoji/1f35c");
    Node& side = Place(screen, "Side", {150.0f, 150.0f}, {150.0f, -90.0f});
    side.AddComponent<engine::Image>("twemoji/1f363");
    Node& play = Place(screen, "Play", {96.0f, 96.0f}, {170.0f, 120.0f});
    play.AddComponent<engine::Image>("twemoji/25b6");

    Node& caption = Place(card, "Caption", {560.0f, 46.0f}, {0.0f, -230.0f});
    AddText(caption, "Fresh from a kitchen near you", 32.0f, FontWeight::Medium,
            palette::kCocoaSoft);

    Node& footer = Place(card, "Footer", {560.0f, 44.0f}, {0.0f, -370.0f});
    AddText(footer, "Watch to the end for your reward", 28.0f, FontWeight::Medium,
            palette::kCocoaSoft);
}

// The bar hangs on the root, not on the card, so its -310 is a canvas position. It falls between
// the caption, at -20 - 230 = -250, and the footer, at -20 - 370 = -390.
engine::Slider& BuildProgress(Node& root) {
    Node& bar = Place(root, "Progress", {540.0f, 40.0f}, {0.0f, -310.0f});
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetColor(palette::kBarFill);
    slider.SetTrackColour(palette::kBarTrack);
    slider.SetFillInset(5.0f);
    return slider;
}

// The "15" is a placeholder: Show replaces it through SetSecondsLeft before the canvas is
// revealed.
engine::Text& BuildCountdown(Node& root) {
    Node& countdown = Place(root, "Countdown", {110.0f, 110.0f}, {-270.0f, 540.0f});
    auto& disc = countdown.AddComponent<engine::Image>(palette::kPanelCream, 55.0f);
    disc.SetOutline(palette::kMustard, 6.0f);
    disc.SetShadow(palette::kPanelShadow, {0.0f, -5.0f}, 10.0f);
    return AddText(countdown, "15", 46.0f, FontWeight::Bold, palette::kCocoa);
}

void BuildCloseButton(Node& root, DesktopAdScreen& screen) {
    Node& close = Place(root, "CloseButton", {110.0f, 110.0f}, {270.0f, 540.0f});
    auto& disc = close.AddComponent<engine::Image>(palette::kTomato, 55.0f);
    disc.SetGradient(palette::kTomatoDark);
    disc.SetOutline(palette::kPanelCream, 5.0f);
    disc.SetShadow(palette::kPanelShadow, {0.0f, -5.0f}, 10.0f);
    auto& button = close.AddComponent<engine::Button>();
    // The button keeps a ref and looks the screen up at each tap, because the screen lives on
    // another node and may be gone before the button is.
    button.OnTap = [ref = screen.GetRef()] {
        if (auto* live = dynamic_cast<DesktopAdScreen*>(ref.Get())) {
            live->CloseTapped();
        }
    };
    Node& cross = Place(close, "Cross", {110.0f, 110.0f}, {0.0f, 4.0f});
    auto& label = AddText(cross, "X", 54.0f, FontWeight::Bold, palette::kTextOnAccent);
    label.SetOutline(palette::kTomatoDark, 2.0f);
}

}  // namespace

void DesktopAdScreen::Awake() {
    GetApp().Services().Provide<platform::AdScreen>(*this);
}

void DesktopAdScreen::OnDestroy() {
    auto& services = GetApp().Services();
    // Withdraws the service only while it is still this screen, so another screen provided since
    // then keeps its place.
    if (services.Find<platform::AdScreen>() == this) {
        services.Withdraw<platform::AdScreen>();
    }
    // Destroyed in the middle of an ad, Hide may never come, so the focus is given back here.
    if (showing_) {
        GetApp().SetFocused(true);
    }
}

void DesktopAdScreen::Show(const std::string& title, int secondsLeft,
                           std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    // Must be set before SetSecondsLeft below, which divides by it.
    totalSeconds_ = std::max(secondsLeft, 0);
    parts_.title->SetText(title);
    SetSecondsLeft(secondsLeft);
    parts_.root->SetActive(true);
    // A second Show without a Hide changes the title, time and callback but takes neither the
    // cover nor the focus again, so one Hide still ends it.
    if (!showing_) {
        showing_ = true;
        // Without CoreServices the ad still shows, just with no cover on the tap gate.
        if (const auto* core = GetApp().Services().Find<CoreServices>()) {
            cover_ = core->records.tapGate.Hold("ad");
        }
        GetApp().SetFocused(false);
    }
}

// Counts down in text while the bar fills: with 15 seconds in total and 5 left, the bar stands at
// 1 - 5/15, about 0.67. Negative input counts as 0, and an ad with no length shows a full bar.
void DesktopAdScreen::SetSecondsLeft(int secondsLeft) {
    const int left = std::max(secondsLeft, 0);
    parts_.countdown->SetText(std::to_string(left));
    const float done = totalSeconds_ > 0
                           ? 1.0f - static_cast<float>(left) / static_cast<float>(totalSeconds_)
                           : 1.0f;
    parts_.progress->SetValue(done);
}

// Can be called when nothing is showing: the focus and the cover are touched only if a Show came
// before. Dropping the callback also frees whatever it captured and leaves a later CloseTapped
// with nothing to call.
void DesktopAdScreen::Hide() {
    parts_.root->SetActive(false);
    onClose_ = nullptr;
    if (showing_) {
        showing_ = false;
        cover_.Release();
        GetApp().SetFocused(true);
    }
}

// Calls a copy of the callback, because the callback may call Hide, which clears onClose_ and
// would destroy the function while it is still running.
void DesktopAdScreen::CloseTapped() {
    // The stand-in decides what a close means and hides the screen itself.
    if (auto onClose = onClose_) {
        onClose();
    }
}

DesktopAdScreen& BuildDesktopAd(engine::Scene& scene, Node& host) {
    Node& root = scene.CreateNode("DesktopAd");
    root.AddComponent<engine::Canvas>(kDesktopAdCanvasOrder);
    BuildBackdrop(root);
    BuildCard(root);

    Node& title = Place(root, "Title", {560.0f, 96.0f}, {0.0f, 300.0f});
    auto& titleText = AddText(title, "Video", 76.0f, FontWeight::Bold, palette::kTomato);
    titleText.SetShadow(palette::kPanelShadow, {0.0f, -3.0f});

    // The screen copies these pointers when it is constructed, so every part except the close
    // button has to exist first. The close button comes after, since it needs the screen.
    DesktopAdScreen::Parts parts;
    parts.root = &root;
    parts.title = &titleText;
    parts.progress = &BuildProgress(root);
    parts.countdown = &BuildCountdown(root);
    auto& screen = host.AddComponent<DesktopAdScreen>(parts);
    BuildCloseButton(root, screen);
    // Only the canvas is switched off; the screen sits on the host node, so hiding the canvas does
    // not disable it.
    root.SetActive(false);
    return screen;
}

}  // namespace mg
