// Signals change safely while emitting, and connections outliving their
// signal are harmless.
#include "engine/app/Signal.h"

#include <gtest/gtest.h>

#include <memory>

namespace mg::engine {
namespace {

// The first handler disconnects second before its turn and connects late during the same emit. So
// Emit(1) reaches first alone, and late waits for the next emit.
TEST(SignalTest, ConnectAndDisconnectDuringEmitTakeEffectAfterIt) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Connection late;
    Connection second;
    Connection first = signal.Connect([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.Disconnect();
        late = signal.Connect([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = signal.Connect([&](int v) { calls.push_back("second" + std::to_string(v)); });

    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    calls.clear();
    // Without this, the next emit would run first again and connect one more late handler.
    first.Disconnect();
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late2"}));
    EXPECT_EQ(signal.Size(), 1u);
}

TEST(SignalTest, AConnectionMayOutliveItsSignal) {
    Connection connection;
    {
        Signal<> signal;
        connection = signal.Connect([] {});
        EXPECT_TRUE(connection.IsConnected());
    }
    EXPECT_FALSE(connection.IsConnected());
    // Disconnecting after the signal is gone must do nothing, because owners may be destroyed in
    // either order.
    connection.Disconnect();
}

}  // namespace
}  // namespace mg::engine
