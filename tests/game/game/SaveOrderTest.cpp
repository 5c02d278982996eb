// The controller's two events: BeforeSave, so an amount still on its way into
// the records is in the file a pause writes, and WorldAdopted, once per run,
// after the start's loading, validation and migration and before the other
// components of the main scene start.
#include "engine/system/LogCapture.h"
#include "game/game/CoreHarness.h"
#include "game/game/Game.h"
#include "game/game/SaveFileNames.h"
#include "game/ports/CashAnimationPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg {
namespace {

// Something that holds cash not yet in the economy (a count-up, a reward on
// its way) and puts it there only when told a save is coming.
class PendingCash final : public engine::Component {
  public:
    explicit PendingCash(std::vector<std::string>& log) : log_(log) {}
    void Hold(std::string amount) { pending_ = std::move(amount); }

  protected:
    void Awake() override {
        Game* game = Game::Instance();
        beforeSave_ = game->BeforeSave().Subscribe([this] { Land(); });
        adopted_ = game->WorldAdopted().Subscribe([this, game] {
            log_.push_back("adopted " + game->economy().SelectedWorldName.Value() +
                           (started_ ? " after my start" : " before my start"));
        });
    }
    void Start() override { started_ = true; }

  private:
    void Land() {
        log_.push_back("before save");
        if (!pending_.empty()) {
            Game::Instance()->economy().AddToNetWorth(pending_);
            pending_.clear();
        }
    }

    std::vector<std::string>& log_;
    std::string pending_;
    bool started_ = false;
    Subscription beforeSave_;
    Subscription adopted_;
};

// The top bar as the controller sees it: it records what it was asked.
class RecordingCashAnimation final : public CashAnimationPort {
  public:
    explicit RecordingCashAnimation(std::vector<std::string>& log) : log_(log) {}
    void AnimateAddCash(const std::string& amount) override { log_.push_back("cash " + amount); }
    void AnimateAddSuperCash(const std::string& amount) override {
        log_.push_back("super cash " + amount);
    }
    void LandAll() override { log_.push_back("land all"); }

  private:
    std::vector<std::string>& log_;
};

class SaveOrderTest : public ::testing::Test {
  protected:
    SaveOrderTest() {
        h_.app.Scenes().Register("Main", [this](engine::SceneBuilder& builder) {
            builder.Root().CreateChild("Game").AddComponent<Game>();
            builder.Root().CreateChild("Holder").AddComponent<PendingCash>(log_);
        });
    }
    void StartMainScene() {
        ASSERT_TRUE(h_.app.Scenes().LoadSceneNow("Main"));
        h_.Frames(1);
        ASSERT_NE(Game::Instance(), nullptr);
    }
    void Pause() {
        h_.app.EnterBackground();
        h_.Frames(1);
        h_.app.EnterForeground();
        h_.Frames(1);
    }
    std::string SavedNetWorth() {
        Economy saved;
        ReadJsonInto(h_.folder.Text(SaveFileNames::economyName), saved);
        return saved.netWorth.Value();
    }

    // Outlives the harness: the app's teardown still saves, and the holder
    // still hears it.
    std::vector<std::string> log_;
    engine::LogCapture capture_;
    testing::CoreHarness h_;
};

TEST_F(SaveOrderTest, CashThatLandsInBeforeSaveIsInTheFileAPauseWrites) {
    StartMainScene();
    h_.records.economy.netWorth.Set("1000");
    // Held after the start's saves, so only the pause can carry it.
    h_.app.ActiveScene().Find("Holder")->GetComponent<PendingCash>()->Hold("700");
    log_.clear();

    Pause();
    EXPECT_EQ(log_, std::vector<std::string>{"before save"});
    EXPECT_EQ(SavedNetWorth(), "1700");
    EXPECT_EQ(h_.records.economy.netWorth.Value(), "1700");
}

TEST_F(SaveOrderTest, CountUpsLandFirstAndAMissingTopBarIsSkipped) {
    StartMainScene();
    log_.clear();
    capture_.Clear();
    Pause();  // nobody provides the port: skipped, and the save still happens
    EXPECT_EQ(log_, std::vector<std::string>{"before save"});
    EXPECT_EQ(capture_.Count("SAVED DATA"), 1u);

    RecordingCashAnimation topBar(log_);
    h_.app.Services().Provide<CashAnimationPort>(topBar);
    log_.clear();
    Pause();
    EXPECT_EQ(log_, (std::vector<std::string>{"land all", "before save"}));
    // Backups are saves too.
    log_.clear();
    Game::Instance()->SaveBackup();
    EXPECT_EQ(log_, (std::vector<std::string>{"land all", "before save"}));
    h_.app.Services().Withdraw<CashAnimationPort>();
}

TEST_F(SaveOrderTest, TheWorldIsAdoptedOnceAfterMigrationAndBeforeTheSceneStarts) {
    StartMainScene();
    // A first start migrates into New York; the start's saves come first.
    EXPECT_EQ(log_, (std::vector<std::string>{"before save", "before save",
                                              "adopted New York before my start"}));

    log_.clear();
    ASSERT_TRUE(h_.app.Scenes().LoadSceneNow("Main"));
    h_.Frames(2);
    // The later main scene's holders hear no adoption: it happened once.
    for (const auto& line : log_) {
        EXPECT_EQ(line.rfind("adopted", 0), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace mg
