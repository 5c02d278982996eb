// Signals change safely while emitting, and subscriptions outliving their
// signal are harmless.
#include "base/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mg {
namespace {

TEST(SignalTest, ConnectAndDisconnectDuringEmitTakeEffectAfterIt) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Subscription late;
    Subscription second;
    Subscription first = signal.Connect([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.Reset();
        late = signal.Connect([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = signal.Connect([&](int v) { calls.push_back("second" + std::to_string(v)); });

    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    calls.clear();
    first.Reset();
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late2"}));
    EXPECT_EQ(signal.Size(), 1u);
}

TEST(SignalTest, AConnectionMayOutliveItsSignal) {
    Subscription connection;
    {
        Signal<> signal;
        connection = signal.Connect([] {});
        EXPECT_TRUE(connection.IsActive());
    }
    EXPECT_FALSE(connection.IsActive());
    connection.Reset();
}

// The exception reaches the emitter; the signal is not left "mid-emit", where
// later connections would wait for an end that never comes.
TEST(SignalTest, AListenerThatThrowsLeavesTheSignalWhole) {
    Signal<int> signal;
    bool fail = true;
    Subscription thrower = signal.Connect([&fail](int) {
        if (fail) {
            throw std::runtime_error("listener failed");
        }
    });
    EXPECT_THROW(signal.Emit(1), std::runtime_error);

    fail = false;
    int heard = 0;
    Subscription after = signal.Connect([&heard](int v) { heard += v; });
    signal.Emit(2);
    EXPECT_EQ(heard, 2);
    thrower.Reset();
    EXPECT_EQ(signal.Size(), 1u);
}

}  // namespace
}  // namespace mg
