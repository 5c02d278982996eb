// DialogFixture: a live scene with a main canvas over a hand-made economy of
// one New York column, recording the sounds played and the dialogs asked
// for, so a dialog can be built, tapped and read on its own.
#pragma once

#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "economy/StationFixtures.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ports/DialogPort.h"
#include "game/ports/SoundPort.h"
#include "game/ports/ToastPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg::test {

// Puts a running app over a small economy and answers its sound, toast and dialog ports with
// recorders, so a test can act on a dialog and then read back what it asked for. The constructor
// fills the economy and provides the ports before the scene loads and the canvas is made, so
// anything a test adds later finds them in place. Tests then reach nodes by their path below the
// canvas, tap or read them, and step frames by hand. The recorders only append, so their lists
// cover the whole test in call order.
struct RecordingSounds final : SoundPort {
    std::vector<std::string> played;
    void Play(std::string_view name) override { played.emplace_back(name); }
};

// The two fixed messages land in the same list as custom texts, so one comparison checks both
// wording and order.
struct RecordingToasts final : ToastPort {
    std::vector<std::string> shown;
    void CustomText(std::string_view text) override { shown.emplace_back(text); }
    void PresentNeedMoreCash() override { shown.emplace_back("Need More Cash"); }
    void PresentNeedMoreSuperCash() override { shown.emplace_back("Need More Super Cash"); }
};

// No dialog is built and IsOpen stays false even after a request, so asking twice for the same
// name records two entries.
struct RecordingDialogs final : DialogPort {
    struct Opened {
        std::string name;
        // Kept with its callbacks, so a test can run onConfirm or onNo itself to play the answer.
        DialogContext context;
    };
    std::vector<Opened> opened;
    engine::Node* OpenDialog(std::string_view name, DialogContext context) override {
        opened.push_back({std::string(name), std::move(context)});
        return nullptr;
    }
    void CloseDialog(std::string_view) override {}
    bool IsOpen(std::string_view) const override { return false; }
};

class DialogFixture : public ::testing::Test {
  protected:
    DialogFixture() {
        auto world = WorldData::CreateEmptyWorldData();
        world->WorldName = "New York";
        // The order sets the index Station() takes: 0 is pizza, 1 hot dog, 2 taco.
        world->workstationList = {MakeStation("pizza", 1), MakeStation("hot dog", 1),
                                  MakeStation("taco", 0, false)};
        economy.AllWorlds = {world};
        economy.SelectedWorldName.Set("New York");
        economy.netWorth.Set("0");
        economy.superCash.Set("0");
        app.Services().Provide<SoundPort>(sounds);
        app.Services().Provide<DialogPort>(dialogs);
        app.Services().Provide<ToastPort>(toasts);
        app.Scenes().Register("Dialogs", [](engine::SceneBuilder&) {});
        app.Scenes().LoadSceneNow("Dialogs");
        canvas = &app.ActiveScene().CreateNode("MainCanvas");
        canvas->SetTag("MainCanvas");
        canvas->AddComponent<engine::Canvas>();
    }

    std::shared_ptr<WorldData> World() { return economy.AllWorlds[0]; }
    std::shared_ptr<WorkstationData> Station(std::size_t index) {
        return World()->workstationList[index];
    }
    void Frame(int frames = 1) { app.Step(1.0 / 60.0, frames); }
    // A missing node fails the test without stopping it. The placeholder carries the path, so a
    // failed text comparison says where it looked.
    std::string TextOf(const std::string& path) {
        engine::Node* node = canvas->Find(path);
        EXPECT_NE(node, nullptr) << path;
        auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }
    // A missing node counts as hidden, and so does an active node under an inactive parent.
    bool Shown(const std::string& path) {
        engine::Node* node = canvas->Find(path);
        return node != nullptr && node->IsActiveInHierarchy();
    }
    // A player's tap, short of the input's hit test: the button must be shown
    // and interactable, as a real tap needs.
    void Tap(const std::string& path) {
        engine::Node* node = canvas->Find(path);
        // A failed ASSERT leaves Tap only; the calling test runs on.
        ASSERT_NE(node, nullptr) << path;
        auto* button = node->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(node->IsActiveInHierarchy()) << path;
        // A disabled button swallows the tap without failing, so a test can tap it and check that
        // nothing changed.
        if (button->IsInteractable() && button->OnTap) {
            button->OnTap();
        }
    }
    bool Interactable(const std::string& path) {
        engine::Node* node = canvas->Find(path);
        auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->IsInteractable();
    }
    int Played(std::string_view sound) const {
        int count = 0;
        for (const auto& name : sounds.played) {
            count += name == sound ? 1 : 0;
        }
        return count;
    }

    Economy economy;
    GameSettings settings;
    RecordingSounds sounds;
    RecordingDialogs dialogs;
    RecordingToasts toasts;
    // Declared after the economy and the recorders, so it is destroyed before them and its
    // services never outlive what they point to.
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
    // Owned by the scene, so it is valid only while that scene stays loaded.
    engine::Node* canvas = nullptr;
};

}  // namespace mg::test
