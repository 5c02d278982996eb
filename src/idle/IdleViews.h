// The idle pieces' looks, built in canvas units (720 x 1280) under the main
// canvas: the welcome-back dialog, the manager's hire dialog, the all-speed
// boost button and the hidden diagnostic texts. Each builder names its nodes
// as scripts and tests find them (MainCanvas/IdleDialogScript/IdleContainer/
// CollectButton, ...) and wires the component's parts and buttons. The two
// dialogs are built when they open (the dialog stack's factories call these)
// and destroyed when they close.
#pragma once

namespace mg {

struct Economy;
struct GameSettings;
class AllSpeedBoostButton;
class IdleDialogScript;
class IdleManagerDialog;
namespace engine {
class Node;
class Text;
}  // namespace engine

IdleDialogScript& BuildIdleDialog(engine::Node& canvas, Economy& economy);
IdleManagerDialog& BuildIdleManagerDialog(engine::Node& canvas, Economy& economy,
                                          GameSettings& settings);
AllSpeedBoostButton& BuildAllSpeedBoostButton(engine::Node& canvas);

// MainCanvas/IdleDebug with its four texts, hidden.
struct IdleDebugTexts {
    engine::Text* minutesPassed = nullptr;
    engine::Text* storedTime = nullptr;
    engine::Text* currentTime = nullptr;
    engine::Text* idleCashRate = nullptr;
};
IdleDebugTexts BuildIdleDebug(engine::Node& canvas);

}  // namespace mg
