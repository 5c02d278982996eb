#include "app/script/ScriptRunner.h"

#include "app/script/NodePath.h"
#include "engine/input/SyntheticEvents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <spdlog/spdlog.h>

namespace mg {
namespace {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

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
        if (auto problem = Execute(command.action); !problem.empty()) {
            return {ScriptOutcome::End::Failed, scriptName_ + ":" + std::to_string(command.line) +
                                                    ": " + command.source + ": " + problem};
        }
        if (driver_.App().QuitRequested()) {
            return {ScriptOutcome::End::Quit, {}};
        }
    }
    return {ScriptOutcome::End::Finished, {}};
}

std::string ScriptRunner::Execute(const ScriptAction& action) {
    auto& app = driver_.App();
    return std::visit(Overloaded{
                          [&](const TapCommand& c) { return Tap(c); },
                          [&](const WaitCommand& c) {
                              driver_.PassTime(c.seconds);
                              return std::string();
                          },
                          [&](const AdvanceClockCommand& c) {
                              driver_.Clock().AdvanceSeconds(c.seconds);
                              return std::string();
                          },
                          [&](const ExpectTextCommand& c) { return ExpectText(c); },
                          [&](const ExpectVisibleCommand& c) { return ExpectVisible(c); },
                          [&](const ExpectHiddenCommand& c) { return ExpectHidden(c); },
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

void ScriptRunner::InjectMouse(engine::EventType type, SDL_FPoint point) {
    const engine::Vec2 window{point.x, point.y};
    driver_.App().InjectEvent(type == engine::EventType::MouseMotion
                                  ? engine::MouseMotionEvent(window, false)
                                  : engine::MouseButtonEvent(type, window));
}

std::string ScriptRunner::Tap(const TapCommand& command) {
    auto& app = driver_.App();
    if (app.IsPaused()) {
        return "cannot tap while the game is paused (resume first)";
    }
    auto& scene = app.Scenes().Active();
    engine::Node* node = FindNode(scene, command.path);
    if (node == nullptr) {
        return DescribeMissing(scene, command.path);
    }
    if (!node->IsActiveInHierarchy()) {
        return "expected a visible node to tap, found it hidden";
    }
    const auto point = probe_.TapPoint(*node);
    if (!point) {
        return "the node has no place on screen to tap";
    }
    InjectMouse(engine::EventType::MouseMotion, *point);
    InjectMouse(engine::EventType::MouseDown, *point);
    driver_.RunFrames(1);
    InjectMouse(engine::EventType::MouseUp, *point);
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
        // A missing node counts as hidden, since dialogs are destroyed when they
        // close; but its parent must exist, so a mistyped path still fails.
        const auto slash = command.path.rfind('/');
        if (slash != std::string::npos) {
            const std::string_view parent = std::string_view(command.path).substr(0, slash);
            if (FindNode(scene, parent) == nullptr) {
                return "expected hidden, found " + DescribeMissing(scene, parent);
            }
        }
        return {};
    }
    if (node->IsActiveInHierarchy() && probe_.IsVisible(*node)) {
        return "expected hidden, found it visible";
    }
    return {};
}

std::string ScriptRunner::Set(const SetCommand& command) {
    if (command.quoted) {
        settings_.Set(command.key, command.value);
    } else {
        settings_.SetFromText(command.key, command.value);
    }
    spdlog::info("Setting {} = {}", command.key, settings_.Get(command.key).dump());
    if (settingChanged_) {
        settingChanged_(command.key);
    }
    return {};
}

}  // namespace mg
