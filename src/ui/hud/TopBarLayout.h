// BuildTopBar: the top bar's scene pieces, what an editor would otherwise
// author: a mustard frame around a cream panel hanging from the top of the
// canvas, a cash pill with its coin, a super-cash pill with its gem, and the
// idle-cash tab that hangs under the cash pill once the world has a manager.
//
//   MainCanvas/TopBar/{BackgroundPanel, ForegroundPanel, CashPill, CashIcon,
//     NetWorthDisplayText, SuperCashPill, SuperCashIcon,
//     SuperCashHoldingDisplayText, IdleCashSection/IdleCashDisplayText,
//     IdleCashTitle, FullScreenDialogSpotObject}
//
// Sizes are canvas units (720 across); the texts stay at least 24 units tall,
// 15 pixels in a 450-pixel-wide window.
#pragma once

namespace mg {

class Economy;
class Random;
class TopBar;

namespace engine {
class Node;
}

// The bar with its TopBar and TopBarCollection, under `canvas`. With no
// random source the coin shower keeps its own.
TopBar& BuildTopBar(engine::Node& canvas, Economy& economy, Random* random);

}  // namespace mg
