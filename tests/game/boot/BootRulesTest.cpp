// The boot scene's small rules as tables: attribution data to campaign and
// channel, a progress to its percentage text, a geolocation answer to the
// country the analytics events carry.
#include "game/boot/AppsFlyerObjectScript.h"
#include "game/boot/CountryLookup.h"
#include "game/boot/SceneLoader.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Calls static functions of three boot classes with fixed inputs and compares the answers with
// literals, without an app or a scene. The table tests stream the row's input after each mismatch,
// so a failure names its row. For the country, the state is either filled in by hand as if an
// answer had come, or returned by a send through a client that just counts.
TEST(AppsFlyerObjectScript, ConversionDataGivesCampaignAndChannel) {
    struct Case {
        const char* data;
        const char* campaign;
        const char* channel;
    };
    // is_fb counts both as the string "true" and as a JSON boolean, and then replaces the source:
    // adnet becomes Facebook. Text that is no JSON object gives two empty fields instead of an
    // exception.
    const Case cases[] = {
        {R"({"campaign":"spring","media_source":"adnet","is_fb":"true"})", "spring", "Facebook"},
        {R"({"campaign":"spring","media_source":"adnet","is_fb":"false"})", "spring", "adnet"},
        {R"({"media_source":"adnet"})", "", "adnet"},
        {R"({"media_source":"adnet","is_fb":true})", "", "Facebook"},
        // No media source: no channel, whatever is_fb says.
        {R"({"campaign":"x","is_fb":"true"})", "x", ""},
        {R"({"campaign":"","media_source":"","is_fb":"true"})", "", ""},
        {"not json", "", ""},
        {"[1,2]", "", ""},
    };
    for (const Case& c : cases) {
        const auto result = AppsFlyerObjectScript::ReadConversionData(c.data);
        EXPECT_EQ(result.campaign, c.campaign) << c.data;
        EXPECT_EQ(result.channel, c.channel) << c.data;
    }
}

TEST(SceneLoader, PercentTextIsTheCeilingOfTheProgress) {
    // 0.07f is slightly more than 0.07, so a ceiling taken in double precision would give 8%; the
    // row demands 7%.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"},    {0.001f, "1%"}, {0.07f, "7%"},  {0.5f, "50%"},
        {0.901f, "91%"}, {0.99f, "99%"}, {1.0f, "100%"},
    };
    for (const auto& [progress, text] : cases) {
        EXPECT_EQ(SceneLoader::PercentText(progress), text) << progress;
    }
}

TEST(CountryLookup, OnlyAWellFormedSuccessfulAnswerNamesACountry) {
    struct Case {
        long status;
        const char* error;
        const char* body;
        const char* country;
    };
    // The 503 row has a body that names a country, so a bad status must win over a readable body.
    const Case cases[] = {
        {200, "", R"({"status":"success","country":"United Kingdom","lat":51.5})",
         "united kingdom"},
        {200, "", R"({"status":"fail"})", ""},
        {200, "", "<html>", ""},
        {503, "", R"({"country":"Iceland"})", ""},
        {0, "Connection refused", "", ""},
    };
    for (const Case& c : cases) {
        CountryLookup::State state;
        state.sent = true;
        state.done = true;
        state.response = {c.status, c.body, c.error};
        EXPECT_EQ(CountryLookup::CountryOf(state), c.country) << c.body;
    }
}

TEST(CountryLookup, AnEmptyAddressTurnsTheLookUpOff) {
    // The callback is never run here, so done can come back true only if the look-up sets it
    // without an answer.
    struct NoNetwork final : platform::HttpClient {
        int sent = 0;
        void Send(platform::HttpRequest, platform::HttpCallback) override { ++sent; }
        std::size_t Pending() const override { return 0; }
    } http;
    engine::Settings settings(nlohmann::json::parse(R"({"geolocation":{"url":""}})"));
    const auto state = CountryLookup::Send(http, settings);
    EXPECT_EQ(http.sent, 0);
    EXPECT_TRUE(state->done);
    EXPECT_FALSE(state->sent);
    EXPECT_EQ(CountryLookup::CountryOf(*state), "");
}

}  // namespace
}  // namespace mg
