// The engine headers the game's layers include name no SDL type and pull in
// no SDL header, so game code cannot come to depend on SDL through them. The
// check is the compile itself: these includes come first, before anything
// that might bring SDL in on its own.
#include "engine/app/App.h"
#include "engine/app/EventSink.h"
#include "engine/input/Input.h"

#if defined(SDL_h_) || defined(SDL_events_h_) || defined(SDL_stdinc_h_)
#error "an engine header the game includes pulls in SDL"
#endif

#include <gtest/gtest.h>

namespace mg::engine {
namespace {

// A game-side sink sees only engine events.
TEST(SdlFreeHeadersTest, AGameSideSinkSeesEngineEvents) {
    struct Sink final : EventSink {
        int backs = 0;
        bool OnEvent(const Event& event) override {
            backs += event.type == EventType::Back ? 1 : 0;
            return false;
        }
    };
    App app;
    Sink sink;
    Subscription connection = app.AddEventSink(sink);
    Event back;
    back.type = EventType::Back;
    app.InjectEvent(back);
    app.Step(0.02);
    EXPECT_EQ(sink.backs, 1);
}

}  // namespace
}  // namespace mg::engine
