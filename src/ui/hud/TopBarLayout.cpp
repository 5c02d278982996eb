/*
 * Builds the bar's node tree in code and gathers pointers to the pieces that the two components on
 * the bar work with. Small helpers each place one piece and, where it is needed later, return it;
 * BuildTopBar calls them in drawing order and attaches the components last. Most pieces are
 * measured from the bar's top centre, so a more negative y lies lower.
 */
#include "ui/hud/TopBarLayout.h"

#include "engine/render/Text.h"
#include "engine/ui/Image.h"
#include "game/look/Palette.h"
#include "ui/hud/HudPictures.h"
#include "ui/hud/Place.h"
#include "ui/hud/TopBar.h"
#include "ui/hud/TopBarCollection.h"

#include <string>

namespace mg {
namespace {

using engine::Node;
using engine::Vec2;
using hud::Place;

// The frame spans 44 to 152 up from the lower edge and the cream panel 50 to 146, an inset of 6
// above and below. Change the height and kRowY must follow.
constexpr float kBarHeight = 160.0f;
// Lower edges of the two panels, up from the bar's lower edge.
constexpr float kBackgroundLift = 44.0f;
constexpr float kForegroundLift = 50.0f;
// The cream panel's middle is 50 + 48 = 98 up, which is 160 - 98 = 62 below the top, so the row
// sits centred in it.
constexpr float kRowY = -62.0f;
// The 44-unit tab reaches from 114 to 158 below the top; the frame ends at 116, so the tab tucks 2
// units against it.
constexpr float kIdleTabY = -136.0f;

// Children measured from the bar's top centre.
constexpr Vec2 kTop{0.5f, 1.0f};
// As a pivot this makes x the left edge of a text, so a figure grows to the right and its start
// stays put.
constexpr Vec2 kLeftMiddle{0.0f, 0.5f};

engine::UiRect& BuildPanels(Node& bar) {
    Node& background = Place(bar, "BackgroundPanel", {704.0f, 108.0f}, {0.0f, kBackgroundLift},
                             {0.5f, 0.0f}, {0.5f, 0.0f});
    auto& frame = background.AddComponent<engine::Image>(palette::kMustard, palette::kRadiusLarge);
    frame.SetGradient(palette::kMustardDark);
    frame.SetShadow(palette::kPanelShadow, {0.0f, -8.0f}, 16.0f);
    // The bar is a solid strip: a tap on it must not reach the kitchen.
    frame.SetBlocksTaps(true);

    Node& foreground = Place(bar, "ForegroundPanel", {688.0f, 96.0f}, {0.0f, kForegroundLift},
                             {0.5f, 0.0f}, {0.5f, 0.0f});
    // A radius 6 smaller than the frame's matches the 6-unit inset, so the two corner curves keep
    // an even rim.
    auto& card =
        foreground.AddComponent<engine::Image>(palette::kPanelCream, palette::kRadiusLarge - 6.0f);
    card.SetGradient(palette::kPanelCreamDark);
    card.SetOutline(palette::kPanelEdge, 2.0f);
    return *background.GetComponent<engine::UiRect>();
}

// The radius of 31 is half the 62-unit height, which makes the ends full half circles.
void Pill(Node& bar, std::string name, float width, float centreX) {
    Node& pill = Place(bar, std::move(name), {width, 62.0f}, {centreX, kRowY}, kTop);
    // The edge colour, faint: a recess in the cream that holds the figure.
    Color recess = palette::kPanelEdge;
    recess.a = 0.35f;
    auto& shape = pill.AddComponent<engine::Image>(recess, 31.0f);
    shape.SetOutline(palette::kPanelEdge, 2.0f);
}

// The left edge and width must fit between icon and pill end: the cash icon ends at -277, its
// figure runs from -266 to 26, and the pill ends at 36.
engine::Text& Amount(Node& bar, std::string name, float left, float width, float size) {
    Node& node = Place(bar, std::move(name), {width, 60.0f}, {left, kRowY}, kTop, kLeftMiddle);
    auto& text = node.AddComponent<engine::Text>("0", size, engine::FontWeight::Bold);
    text.SetColor(palette::kCocoa);
    text.SetAlignment(engine::HorizontalAlign::Left);
    text.SetShadow(palette::kPanelCream, {0.0f, -2.0f});
    return text;
}

Node& Icon(Node& bar, std::string name, std::string_view picture, float size, float centreX) {
    Node& icon = Place(bar, std::move(name), {size, size}, {centreX, kRowY}, kTop);
    icon.AddComponent<engine::Image>(std::string(picture));
    return icon;
}

// Plain pointers into the bar's tree, which owns the nodes. The title is a sibling of the section,
// not a child, so moving or hiding one does not carry the other along.
struct IdleTab {
    Node* section;
    Node* title;
    engine::Text* rate;
};

// The section spans -268 to -32. The caption starts 12 inside its left edge, and the rate,
// anchored to the right edge, ends 12 inside that one.
IdleTab BuildIdleTab(Node& bar) {
    Node& section = Place(bar, "IdleCashSection", {236.0f, 44.0f}, {-150.0f, kIdleTabY}, kTop);
    auto& tab = section.AddComponent<engine::Image>(palette::kBuyGreen, 22.0f);
    tab.SetGradient(palette::kBuyGreenDark);
    tab.SetShadow(palette::kPanelShadow, {0.0f, -4.0f}, 6.0f);
    Node& rateNode = Place(section, "IdleCashDisplayText", {128.0f, 40.0f}, {-12.0f, 0.0f},
                           {1.0f, 0.5f}, {1.0f, 0.5f});
    auto& rate = rateNode.AddComponent<engine::Text>("0/min", 28.0f, engine::FontWeight::Bold);
    rate.SetColor(palette::kTextOnAccent);
    rate.SetAlignment(engine::HorizontalAlign::Right);
    rate.SetShadow(palette::kPanelShadow, {0.0f, -2.0f});

    Node& title =
        Place(bar, "IdleCashTitle", {96.0f, 40.0f}, {-256.0f, kIdleTabY}, kTop, kLeftMiddle);
    auto& caption = title.AddComponent<engine::Text>("Idle", 26.0f, engine::FontWeight::Bold);
    caption.SetColor(palette::kMintLight);
    caption.SetAlignment(engine::HorizontalAlign::Left);
    return {&section, &title, &rate};
}

// Hangs from the bar's top edge and reaches far below its 160 units, giving a dialog a 720 by 1000
// area to refer to.
engine::UiRect& BuildDialogSpot(Node& bar) {
    Node& spot = Place(bar, "FullScreenDialogSpotObject", {720.0f, 1000.0f}, {}, kTop, kTop);
    return *spot.GetComponent<engine::UiRect>();
}

}  // namespace

TopBar& BuildTopBar(Node& canvas, Economy& economy, Random* random) {
    Node& bar = Place(canvas, "TopBar", {720.0f, kBarHeight}, {}, kTop, kTop);

    TopBar::Elements elements;
    elements.backgroundPanel = &BuildPanels(bar);
    // Found by name because BuildPanels returns only the background, so the name here must match
    // the one used there.
    elements.foregroundPanel = bar.Find("ForegroundPanel")->GetComponent<engine::UiRect>();

    // Pills, then icons, then figures: the coins fly between the pills and
    // the icons, so they sink into an icon and never hide a figure.
    Pill(bar, "CashPill", 372.0f, -150.0f);
    Pill(bar, "SuperCashPill", 252.0f, 206.0f);
    Node& cashIcon = Icon(bar, "CashIcon", hud_pictures::kCash, 78.0f, -316.0f);
    Node& superCashIcon = Icon(bar, "SuperCashIcon", hud_pictures::kSuperCash, 62.0f, 106.0f);
    elements.NetWorthDisplayText = &Amount(bar, "NetWorthDisplayText", -266.0f, 292.0f, 46.0f);
    elements.SuperCashHoldingDisplayText =
        &Amount(bar, "SuperCashHoldingDisplayText", 146.0f, 180.0f, 42.0f);

    const IdleTab idle = BuildIdleTab(bar);
    elements.IdleCashSection = idle.section;
    elements.IdleCashTitle = idle.title;
    elements.IdleCashDisplayText = idle.rate;
    elements.FullScreenDialogSpotObject = &BuildDialogSpot(bar);

    // The fields are filled by position, so their order in Elements matters. Each coin gets the
    // same picture as its icon.
    bar.AddComponent<TopBarCollection>(
        TopBarCollection::Elements{&cashIcon, &superCashIcon, std::string(hud_pictures::kCash),
                                   std::string(hud_pictures::kSuperCash), random});
    return bar.AddComponent<TopBar>(economy, elements);
}

}  // namespace mg
