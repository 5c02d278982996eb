// A station's level button and chef figure: each opens its dialog for the
// station every time, and completes its tutorial step (once) with its events.
#include "economy/StationFixtures.h"
#include "engine/app/ServiceRegistry.h"
#include "engine/system/LogCapture.h"
#include "game/ports/DialogPort.h"
#include "simulation/stations/StationDialogTaps.h"

#include <gtest/gtest.h>

#include <vector>

namespace mg {
namespace {

// Runs the two tap functions through one table-driven test against a dialog port that records what
// it is asked to open. Each case gets its own settings, port and log, then taps twice, so two
// opened dialogs but a single logged event show which half of a tap repeats. The tap functions
// take no port themselves and reach it through the service registry.
struct Dialogs final : DialogPort {
    std::vector<std::pair<std::string, std::shared_ptr<WorkstationData>>> opened;
    engine::Node* OpenDialog(std::string_view name, DialogContext context) override {
        // Casting by value throws std::bad_any_cast when the subject holds another type, so a tap
        // must pass exactly this shared_ptr.
        opened.emplace_back(std::string(name),
                            std::any_cast<std::shared_ptr<WorkstationData>>(context.subject));
        return nullptr;
    }
    void CloseDialog(std::string_view) override {}
    bool IsOpen(std::string_view) const override { return false; }
};

TEST(StationDialogTapsTest, EachTapOpensItsDialogAndTheFirstCompletesItsStep) {
    const struct {
        void (*tap)(GameSettings&, engine::ServiceRegistry*,
                    const std::shared_ptr<WorkstationData>&);
        const char* dialog;
        bool GameSettings::*flag;
        const char* event;
    } cases[] = {
        {&LevelTap, "WorkstationLevelDialog", &GameSettings::WorkstationLevelUpTutorialShown,
         "Tutorial:Step:WorkstationLevelTapFinish"},
        {&ChefTap, "HireChefDialogObject", &GameSettings::HireChefTutorialShown,
         "Tutorial:Step:HireChefTutorialShown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        engine::LogCapture log;
        GameSettings settings;
        Dialogs dialogs;
        engine::ServiceRegistry services;
        services.Provide<DialogPort>(dialogs);
        const auto station = test::MakeStation("pizza", 3);

        c.tap(settings, &services, station);
        c.tap(settings, &services, station);
        EXPECT_TRUE(settings.*(c.flag));
        // Fatal, because the next lines index both entries.
        ASSERT_EQ(dialogs.opened.size(), 2u);
        EXPECT_EQ(dialogs.opened[0].first, c.dialog);
        EXPECT_EQ(dialogs.opened[1].second, station);
        std::size_t events = 0;
        for (const auto& message : log.Messages()) {
            // The quotes are part of the search, so a longer event name that merely contains this
            // one does not count; each matching message adds 1.
            events += message.find(std::string("\"") + c.event + "\"") != std::string::npos;
        }
        EXPECT_EQ(events, 1u);
    }
}

}  // namespace
}  // namespace mg
