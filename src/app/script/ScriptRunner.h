// ScriptRunner: plays a parsed script against the running game.
//
// Commands run in order, each to completion: a tap is a mouse press and
// release at the node's place, a frame apart, through the app's event path
// (the one SDL's own events take); a drag is a press there, kDragFrames
// moves a frame apart along the line, and a release at its end, still moving,
// so what it scrolls glides on as after a player's quick drag; only a node on
// screen can be tapped or dragged. A wait runs frames; an expectation compares
// what the scene shows now. The first failed command stops the run
// with a message saying what was expected and what was found; `quit` stops it
// too, after the game has had its quit callback.
#pragma once

#include "app/headless/FrameDriver.h"
#include "app/script/ScriptCommand.h"
#include "app/script/ScriptProbe.h"
#include "engine/app/Event.h"
#include "engine/system/Settings.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

struct ScriptOutcome {
    enum class End { Finished, Quit, Failed };
    End end = End::Finished;
    // For a failure: "demo.mgs:4: expect-text ...: expected ..., found ...".
    std::string message;

    bool Failed() const { return end == End::Failed; }
};

class ScriptRunner {
  public:
    // The frames a drag's moves are spread over.
    static constexpr int kDragFrames = 8;

    // Told after `set` changed a setting, so whatever reads it once (the
    // safe-area inset) can read it again.
    using SettingChanged = std::function<void(std::string_view key)>;

    ScriptRunner(FrameDriver& driver, engine::Settings& settings, ScriptProbe& probe,
                 std::string scriptName, SettingChanged settingChanged = {});

    ScriptOutcome Run(const std::vector<ScriptCommand>& commands);

  private:
    // Empty on success, else what went wrong (without the line prefix).
    std::string Execute(const ScriptAction& action);
    // Where a player would press the node, or why no player could.
    Result<engine::Vec2> PressPoint(const std::string& path, std::string_view verb);
    std::string Tap(const TapCommand& command);
    std::string Drag(const DragCommand& command);
    std::string ExpectText(const ExpectTextCommand& command);
    std::string ExpectVisible(const ExpectVisibleCommand& command);
    std::string ExpectHidden(const ExpectHiddenCommand& command);
    std::string ExpectGone(const ExpectGoneCommand& command);
    std::string Set(const SetCommand& command);
    void InjectMouse(engine::EventType type, engine::Vec2 canvas, bool held);

    FrameDriver& driver_;
    engine::Settings& settings_;
    ScriptProbe& probe_;
    std::string scriptName_;
    SettingChanged settingChanged_;
};

}  // namespace mg
