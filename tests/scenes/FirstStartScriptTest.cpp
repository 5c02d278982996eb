// The first-start script played in-process on the real boot and main scenes,
// through the headless view, the frame driver and the script runner, as the
// binary plays it in tests/e2e; here the test can also look into the data
// folder afterwards and find the six save files.
#include "app/headless/FrameDriver.h"
#include "app/headless/ViewProbe.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "engine/render/GameView.h"
#include "game/game/SaveFileNames.h"
#include "scenes/StartupHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace mg {
namespace {

TEST(FirstStartScript, PlaysThroughOnTheStartupScenes) {
    testing::TempDataFolder folder;
    testing::StartupHarness h(
        folder.Path(), testing::StartupSettings(R"({"outcome":"conversion","delaySeconds":1.0})"));
    engine::GameViewOptions options;
    options.offscreen = true;
    options.offscreenWidth = 450;
    options.offscreenHeight = 800;
    options.assets = engine::AssetFolder(MARLOWGATE_ASSET_DIR);
    options.audio.openDevice = false;
    engine::GameView view(h.app, options);
    // As a headless run: nothing is drawn unless a picture is asked for.
    h.app.SetRenderPass(nullptr);
    h.Boot();

    std::ifstream in(std::string(MARLOWGATE_SOURCE_DIR) + "/tests/e2e/first_start.mgs");
    std::stringstream text;
    text << in.rdbuf();
    auto script = ParseScript(text.str(), "first_start.mgs");
    ASSERT_TRUE(script) << script.Message();

    FrameDriver driver(h.app, h.clock);
    ViewProbe probe(h.app, view);
    ScriptRunner runner(driver, h.settings, probe, "first_start.mgs");
    const auto outcome = runner.Run(script.Value());
    EXPECT_FALSE(outcome.Failed()) << outcome.message;
    // The run ends with the six save files in the data folder.
    for (const auto name :
         {SaveFileNames::economyName, SaveFileNames::workstationName,
          SaveFileNames::gameSettingsName, SaveFileNames::economyNameBackup,
          SaveFileNames::workstationNameBackup, SaveFileNames::gameSettingsNameBackup}) {
        EXPECT_TRUE(h.storage.Exists(name)) << name;
    }
}

}  // namespace
}  // namespace mg
