// The game's one palette: warm kitchen tones every screen draws from, so a
// dialog built next year still matches the top bar built today. Screens name a
// role (PanelCream, BuyGreen) rather than a hex value; retuning the look is an
// edit here. It sits in the game layer, not the engine (which knows no game's
// colours), low enough for the kitchen's stations and workers to use it.
#pragma once

#include "base/Color.h"

namespace mg::palette {

// Panels and surfaces.
inline constexpr Color kPanelCream = Color::FromHex(0xFFF4E0);
inline constexpr Color kPanelCreamDark = Color::FromHex(0xF3DFC1);
inline constexpr Color kPanelEdge = Color::FromHex(0xD9B48A);
inline constexpr Color kPanelShadow = Color::FromHex(0x3B2418, 0.28f);
inline constexpr Color kBackdrop = Color::FromHex(0x2A1A12, 0.55f);
inline constexpr Color kLetterbox = Color::FromHex(0x24160F);
inline constexpr Color kFloorWarm = Color::FromHex(0xF6D9B0);

// Accents.
inline constexpr Color kTomato = Color::FromHex(0xE8553E);
inline constexpr Color kTomatoDark = Color::FromHex(0xB93A27);
inline constexpr Color kMustard = Color::FromHex(0xF4B63F);
inline constexpr Color kMustardDark = Color::FromHex(0xC98A1B);

// Buy and confirm buttons.
inline constexpr Color kBuyGreen = Color::FromHex(0x5CC98F);
inline constexpr Color kBuyGreenDark = Color::FromHex(0x2F9A63);
inline constexpr Color kMintLight = Color::FromHex(0xCDEFD9);

// Disabled and neutral controls.
inline constexpr Color kDisabled = Color::FromHex(0xC9BBAA);
inline constexpr Color kDisabledDark = Color::FromHex(0x9C8B78);

// Progress bars.
inline constexpr Color kBarTrack = Color::FromHex(0x5A3A2A, 0.35f);
inline constexpr Color kBarFill = Color::FromHex(0x6BD49A);

// Text.
inline constexpr Color kCocoa = Color::FromHex(0x4A2C1D);
inline constexpr Color kCocoaSoft = Color::FromHex(0x7A5643);
inline constexpr Color kTextOnAccent = Color::FromHex(0xFFFFFF);
inline constexpr Color kTextOutline = Color::FromHex(0x3B2418);

// Currencies.
inline constexpr Color kCashGold = Color::FromHex(0xFFC93C);
inline constexpr Color kSuperCashViolet = Color::FromHex(0x9B6CE3);
inline constexpr Color kSuperCashVioletDark = Color::FromHex(0x6C43B8);

// Corner radii in canvas units: one scale for every rounded shape.
inline constexpr float kRadiusSmall = 12.0f;
inline constexpr float kRadiusMedium = 22.0f;
inline constexpr float kRadiusLarge = 34.0f;

}  // namespace mg::palette
