/*
 * Plays commands one after another against the game reached through driver_. Run hands each action
 * to Execute, which picks the handler for its type; a handler answers with an empty string or with
 * the problem, which Run turns into the outcome's message. Taps and drags find their node through
 * PressPoint, send window events through InjectMouse and run frames between them, so the game
 * handles each stage in turn. Expectations look the node up afresh in the active scene and run no
 * frames, so a script must wait before checking something that takes time.
 */
#include "app/script/ScriptRunner.h"

#include "app/script/NodePath.h"
#include "engine/input/SyntheticEvents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdint>

namespace mg {
namespace {

// Joins several lambdas into one object that can be called with any of their argument types, so
// std::visit can choose by the command's type. The using line is needed because call operators
// inherited from different bases would otherwise be ambiguous.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Lets Overloaded{...} deduce its bases from the lambdas, whose types have no names to write out.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// The driver, settings and probe are kept by reference and must outlive the runner; the script
// name and the callback are its own.
ScriptRunner::ScriptRunner(FrameDriver& driver, engine::Settings& settings, ScriptProbe& probe,
                           std::string scriptName, SettingChanged settingChanged)
    : driver_(driver),
      settings_(settings),
      probe_(probe),
      scriptName_(std::move(scriptName)),
      settingChanged_(std::move(settingChanged)) {}

ScriptOutcome ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const auto& command : commands) {
        spdlog::debug("script {}:{}: {}", scriptName_, command.line, command.source);
        // Tested before the quit request, so a command that fails is reported as Failed even if
        // the game has asked to quit meanwhile.
        if (auto problem = Execute(command.action); !problem.empty()) {
            return {ScriptOutcome::End::Failed, scriptName_ + ":" + std::to_string(command.line) +
                                                    ": " + command.source + ": " + problem};
        }
        // Asked after each command, not just after quit: a tap on a button that makes the game
        // quit ends the script here too, and the remaining commands are not played.
        if (driver_.App().QuitRequested()) {
            return {ScriptOutcome::End::Quit, {}};
        }
    }
    return {ScriptOutcome::End::Finished, {}};
}

std::string ScriptRunner::Execute(const ScriptAction& action) {
    auto& app = driver_.App();
    // std::visit needs a handler for each type the action can hold and one return type from them
    // all, so handlers that cannot fail still return an empty std::string. A new command type
    // without a handler does not compile.
    return std::visit(Overloaded{
                          [&](const TapCommand& c) { return Tap(c); },
                          [&](const DragCommand& c) { return Drag(c); },
                          [&](const WaitCommand& c) {
                              driver_.PassTime(c.seconds);
                              return std::string();
                          },
                          [&](const AdvanceClockCommand& c) {
                              // Moves the clock without running frames here, unlike a wait.
                              driver_.Clock().AdvanceSeconds(c.seconds);
                              return std::string();
                          },
                          [&](const ExpectTextCommand& c) { return ExpectText(c); },
                          [&](const ExpectVisibleCommand& c) { return ExpectVisible(c); },
                          [&](const ExpectHiddenCommand& c) { return ExpectHidden(c); },
                          [&](const ExpectGoneCommand& c) { return ExpectGone(c); },
                          [&](const ScreenshotCommand& c) {
                              const auto status = probe_.Screenshot(c.file);
                              return status ? std::string()
                                            : "the screenshot failed: " + status.Message();
                          },
                          [&](const PauseCommand&) {
                              app.EnterBackground();
                              return std::string();
                          },
                          [&](const ResumeCommand&) {
                              app.EnterForeground();
                              return std::string();
                          },
                          [&](const FocusLostCommand&) {
                              app.SetFocused(false);
                              return std::string();
                          },
                          [&](const FocusGainedCommand&) {
                              app.SetFocused(true);
                              return std::string();
                          },
                          [&](const QuitCommand&) {
                              app.RequestQuit();
                              return std::string();
                          },
                          [&](const SetCommand& c) { return Set(c); },
                      },
                      action);
}

void ScriptRunner::InjectMouse(engine::EventType type, engine::Vec2 canvas, bool held) {
    const engine::Vec2 window = probe_.ToWindow(canvas);
    // Stamped with the run's own time, not the machine's, so a drag's release
    // speed (and the glide after it) is the same on every run.
    const auto ms =
        static_cast<std::uint64_t>(std::llround(driver_.App().Time().realSeconds * 1000.0)) + 1;
    // At 0.25 real seconds the stamp is 251, and at time 0 it is 1. held reaches motion events
    // alone; for a button the event type already says whether it went down or up.
    driver_.App().InjectEvent(type == engine::EventType::MouseMotion
                                  ? engine::MouseMotionEvent(window, held, ms)
                                  : engine::MouseButtonEvent(type, window, ms));
}

// The checks Tap and Drag share; verb only words the messages. No event is injected here, so a
// refusal leaves the game's input untouched.
Result<engine::Vec2> ScriptRunner::PressPoint(const std::string& path, std::string_view verb) {
    auto& app = driver_.App();
    if (app.IsPaused()) {
        return Status::Failure("cannot " + std::string(verb) +
                               " while the game is paused (resume first)");
    }
    auto& scene = app.Scenes().Active();
    engine::Node* node = FindNode(scene, path);
    if (node == nullptr) {
        return Status::Failure(DescribeMissing(scene, path));
    }
    if (!node->IsActiveInHierarchy()) {
        return Status::Failure("expected a visible node to " + std::string(verb) +
                               ", found it hidden");
    }
    // Only the point is handed back, not the node, since the frames run afterwards may destroy the
    // node.
    return probe_.TapPoint(*node);
}

std::string ScriptRunner::Tap(const TapCommand& command) {
    const Result<engine::Vec2> point = PressPoint(command.path, "tap");
    if (!point) {
        return point.Message();
    }
    // The pointer moves to the node first, so it is already there when the button goes down.
    InjectMouse(engine::EventType::MouseMotion, point.Value(), false);
    InjectMouse(engine::EventType::MouseDown, point.Value(), false);
    // Gives the press a frame of its own; without it press and release would both fall into the
    // next frame.
    driver_.RunFrames(1);
    InjectMouse(engine::EventType::MouseUp, point.Value(), false);
    // Lets the game handle the release before the next command, so an expectation right after a
    // tap sees its effect.
    driver_.RunFrames(1);
    return {};
}

std::string ScriptRunner::Drag(const DragCommand& command) {
    const Result<engine::Vec2> point = PressPoint(command.path, "drag");
    if (!point) {
        return point.Message();
    }
    const engine::Vec2 start = point.Value();
    const engine::Vec2 travel{command.dx, command.dy};
    const engine::Vec2 end = start + travel;
    // Checked before the press, so a refused drag never leaves the button held down.
    if (!probe_.OnScreen(end)) {
        return "expected a drag that ends on screen, found it ending at (" +
               std::to_string(std::lround(end.x)) + ", " + std::to_string(std::lround(end.y)) + ")";
    }
    InjectMouse(engine::EventType::MouseMotion, start, false);
    InjectMouse(engine::EventType::MouseDown, start, false);
    driver_.RunFrames(1);
    for (int step = 1; step <= kDragFrames; ++step) {
        // Each point is computed from start, not from the one before, so rounding errors do not
        // add up. With 8 frames and a dx of 80, step 1 lies 10 units along, step 4 lies 40, and
        // step 8 has a share of 1, which is the end.
        const float share = static_cast<float>(step) / static_cast<float>(kDragFrames);
        InjectMouse(engine::EventType::MouseMotion, start + travel * share, true);
        driver_.RunFrames(1);
    }
    // Comes straight after the last move's frame; idle frames added before it would let the drag
    // come to rest. A whole drag takes 1 + 8 + 1 = 10 frames.
    InjectMouse(engine::EventType::MouseUp, end, false);
    driver_.RunFrames(1);
    return {};
}

std::string ScriptRunner::ExpectText(const ExpectTextCommand& command) {
    auto& scene = driver_.App().Scenes().Active();
    const engine::Node* node = FindNode(scene, command.path);
    if (node == nullptr) {
        return "expected text " + Quoted(command.text) + ", found " +
               DescribeMissing(scene, command.path);
    }
    const auto text = probe_.TextOf(*node);
    if (!text) {
        return "expected text " + Quoted(command.text) + ", found a node without text";
    }
    // Compares the whole text exactly, so "Play" matches neither "play" nor "Play now".
    if (*text != command.text) {
        return "expected text " + Quoted(command.text) + ", found " + Quoted(*text);
    }
    return {};
}

std::string ScriptRunner::ExpectVisible(const ExpectVisibleCommand& command) {
    auto& scene = driver_.App().Scenes().Active();
    engine::Node* node = FindNode(scene, command.path);
    if (node == nullptr) {
        return "expected visible, found " + DescribeMissing(scene, command.path);
    }
    // Activity is tested before the probe so the message can name the cause: a node active in
    // itself but not in the hierarchy is switched off by a parent.
    if (!node->IsActiveInHierarchy()) {
        return node->IsActiveSelf() ? "expected visible, found it hidden by an inactive parent"
                                    : "expected visible, found it inactive";
    }
    if (!probe_.IsVisible(*node)) {
        return "expected visible, found it active but not shown (faded out or off screen)";
    }
    return {};
}

std::string ScriptRunner::ExpectHidden(const ExpectHiddenCommand& command) {
    const engine::Scene& scene = driver_.App().Scenes().Active();
    engine::Node* node = FindNode(scene, command.path);
    if (node == nullptr) {
        return "expected hidden, found " + DescribeMissing(scene, command.path);
    }
    // Either reason is enough to pass: the node is inactive, or it is active but the probe finds
    // it not shown. A missing node has already failed above; expect-gone is the command for that.
    if (node->IsActiveInHierarchy() && probe_.IsVisible(*node)) {
        return "expected hidden, found it visible";
    }
    return {};
}

std::string ScriptRunner::ExpectGone(const ExpectGoneCommand& command) {
    const engine::Scene& scene = driver_.App().Scenes().Active();
    if (FindNode(scene, command.path) != nullptr) {
        return "expected gone, found it there";
    }
    // The parent must be there, so a mistyped path still fails; a top-level
    // node's parent is the scene root, which always is.
    const auto slash = command.path.rfind('/');
    // For menu/list/item the parent looked up is menu/list; a path without a slash skips the
    // check.
    if (slash != std::string::npos) {
        const std::string_view parent = std::string_view(command.path).substr(0, slash);
        if (FindNode(scene, parent) == nullptr) {
            return "expected gone, found " + DescribeMissing(scene, parent);
        }
    }
    return {};
}

std::string ScriptRunner::Set(const SetCommand& command) {
    // Quoting picks the setter: "5" is stored as the text itself, while a bare 5 goes to
    // SetFromText.
    if (command.quoted) {
        settings_.Set(command.key, command.value);
    } else {
        settings_.SetFromText(command.key, command.value);
    }
    // Reads the setting back after storing it, so the log shows what the settings now hold, not
    // what the script wrote.
    spdlog::info("Setting {} = {}", command.key, settings_.Get(command.key).dump());
    // The callback is optional, and calling an empty std::function would throw. It runs after the
    // store, so a listener that reads the key gets the new value.
    if (settingChanged_) {
        settingChanged_(command.key);
    }
    return {};
}

}  // namespace mg
