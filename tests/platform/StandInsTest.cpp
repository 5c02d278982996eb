// The desktop stand-ins behave as the game sees the real services: the
// attribution answer follows its setting and its delay in game time, the
// analytics user id outlives a restart and a damaged id file is replaced in
// the open, and events land as JSON lines.
#include "base/SeededRandom.h"
#include "engine/system/LogCapture.h"
#include "platform/analytics/JsonLinesGameAnalytics.h"
#include "platform/analytics/LocalAnalyticsSession.h"
#include "platform/attribution/ScriptedInstallAttribution.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mg::platform {
namespace {

// A scratch directory that lasts as long as the object. The process id and test name keep parallel
// runs apart, and clearing the path first removes leftovers from an earlier process with the same
// id. It must be made inside a running test, because the name comes from the current one.
class TempFolder {
  public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("mg-standins-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Turns each callback into one line of text, so a single vector comparison checks which callbacks
// came, in what order and how often. The two app-open callbacks drop their argument.
struct Recorder : InstallAttributionListener {
    std::vector<std::string> calls;
    void OnConversionDataSuccess(const std::string& json) override {
        calls.push_back("success " + json);
    }
    void OnConversionDataFail(const std::string& error) override {
        calls.push_back("fail " + error);
    }
    void OnAppOpenAttribution(const std::string&) override { calls.push_back("open"); }
    void OnAppOpenAttributionFailure(const std::string&) override { calls.push_back("open fail"); }
};

struct AttributionCase {
    const char* settings;
    // Must stay below the row's delaySeconds, as 1.4 does below 1.5, because the test expects
    // silence right after this step. Rows that never answer use 0.
    double firstWait;  // nothing before this much game time
    std::vector<std::string> afterFiveSeconds;
};

TEST(ScriptedInstallAttribution, AnswersOnceAsTheSettingsSayAfterTheDelay) {
    const std::vector<AttributionCase> cases = {
        {R"({"outcome":"conversion","delaySeconds":1.5,"conversionData":{"campaign":"spring"}})",
         1.4,
         {R"(success {"campaign":"spring"})"}},
        {R"({"outcome":"failure","delaySeconds":0.5,"error":"no network"})",
         0.4,
         {"fail no network"}},
        {R"({"outcome":"silence"})", 0.0, {}},
        // A typo is not taken for a conversion.
        {R"({"outcome":"conversoin"})", 0.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        ScriptedInstallAttribution service(
            ScriptedInstallAttribution::Config::FromSettings(nlohmann::json::parse(c.settings)));
        Recorder recorder;
        service.InitSDK("key", "app", &recorder);
        service.Update(10.0);  // time before the start does not count
        EXPECT_TRUE(recorder.calls.empty());
        service.StartSDK();
        service.Update(c.firstWait);
        EXPECT_TRUE(recorder.calls.empty());
        // Fifty steps of 0.1 add five seconds to firstWait, so the first row reaches about 6.4
        // against a delay of 1.5. Running on well past the delay would show a second answer as an
        // extra entry.
        for (int i = 0; i < 50; ++i) {
            service.Update(0.1);
        }
        EXPECT_EQ(recorder.calls, c.afterFiveSeconds);
    }
}

TEST(LocalAnalyticsSession, KeepsTheUserIdAcrossRestartsAndDrawsNewSessions) {
    TempFolder folder;
    // Both sessions draw from this one generator, which has moved on by the time the second is
    // made. Equal user ids therefore come from the folder and not from a repeated seed.
    SeededRandom random(7);
    LocalAnalyticsSession first(folder.Path(), random);
    ASSERT_EQ(first.UserId().size(), 32u);
    EXPECT_GT(first.SessionId(), 0);
    const auto firstSession = first.SessionId();
    first.BeginSession();
    EXPECT_NE(first.SessionId(), firstSession);

    LocalAnalyticsSession again(folder.Path(), random);
    EXPECT_EQ(again.UserId(), first.UserId());
}

TEST(LocalAnalyticsSession, ADamagedOrUnreadableIdFileIsReplacedAndTheLogSaysSo) {
    TempFolder folder;
    SeededRandom random(7);
    const auto file = folder.Path() / LocalAnalyticsSession::kUserFileName;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing and get the
        // path as an argument.
        void (*damage)(const std::filesystem::path&);
        const char* reason;
    };
    for (const Case& c : {
             Case{"not an id", [](const auto& path) { std::ofstream(path) << "not an id"; },
                  "it does not hold a user id"},
             // Reading this file fails with an I/O error, like a bad sector.
             Case{"unreadable",
                  [](const auto& path) { std::filesystem::create_symlink("/proc/self/mem", path); },
                  "Reading "},
         }) {
        SCOPED_TRACE(c.what);
        // Clears what the previous round left, since a symlink cannot be created over an existing
        // file. On a symlink this removes the link and not its target; on the first round there is
        // nothing to remove.
        std::filesystem::remove(file);
        c.damage(file);
        // Starts after the damage is done and before the session is built, so the messages
        // searched below belong to this round.
        engine::LogCapture log;

        LocalAnalyticsSession repaired(folder.Path(), random);
        ASSERT_EQ(repaired.UserId().size(), 32u);
        bool said = false;
        for (const auto& line : log.Messages()) {
            // Only the start of the message is compared, because an I/O error goes on with details
            // that the table does not spell out.
            said |= line.starts_with(
                "Analytics stand-in replaced its user id file "
                "analytics-user.txt: " +
                std::string(c.reason));
        }
        EXPECT_TRUE(said);
        // The new id is what the next start finds.
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        // A fresh session reads the folder again, which proves the new id was stored and not just
        // held in memory.
        EXPECT_EQ(LocalAnalyticsSession(folder.Path(), random).UserId(), repaired.UserId());
    }
}

TEST(JsonLinesGameAnalytics, WritesOneLinePerEventWithItsArguments) {
    TempFolder folder;
    {
        // The inner scope destroys the writer before the file is read back, so the lines are
        // checked as a finished run leaves them.
        JsonLinesGameAnalytics analytics(folder.Path());
        analytics.NewDesignEvent("NetWorth:K");
        // As a double, 0.1f is 0.10000000149011612, which is what a plain widening would write.
        analytics.NewResourceEvent(ResourceFlowType::Sink, "SuperCash", 0.1f, "Chef", "Super");
        analytics.NewProgressionEvent(ProgressionStatus::Complete, "Tutorial", "");
    }
    const auto lines = JsonLinesFile::ReadAll(folder.Path() / JsonLinesGameAnalytics::kFileName);
    ASSERT_EQ(lines.size(), 3u);
    // Comparing the whole dump also rules out extra keys in a design event.
    EXPECT_EQ(lines[0].dump(), R"({"event":"design","eventName":"NetWorth:K"})");
    EXPECT_EQ(lines[1]["flowType"], "Sink");
    // The float keeps its short form rather than its widened double digits.
    EXPECT_EQ(lines[1]["amount"].dump(), "0.1");
    EXPECT_EQ(lines[2]["status"], "Complete");
    // The empty last argument leaves its key out instead of storing an empty string.
    EXPECT_FALSE(lines[2].contains("progression02"));
}

}  // namespace
}  // namespace mg::platform
