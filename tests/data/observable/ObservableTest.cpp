/*
 * Pins down how observers are told about values and events, and how long a subscription lasts.
 * Setting an Observable stores the value and calls its subscribers, and Subscribe also calls the
 * new one at once with the current value, while SubscribeToChanges waits for the next Set. The
 * returned Subscription owns the registration and ends it when reset, overwritten or destroyed.
 * The harder cases change the subscriber list, the value or the observable itself from inside a
 * callback. Event follows the same handle rules but carries no value, so there is nothing to greet
 * with.
 */
#include "data/observable/Event.h"
#include "data/observable/Observable.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mg {
namespace {

// Four entries are expected from three Sets: the greeting with "150", two Sets to the same text,
// then "200". Code that needs real changes only has to compare values itself.
TEST(ObservableTest, GreetsWithTheCurrentValueAndNotifiesEverySetEvenWhenEqual) {
    Observable<std::string> cash(std::string("150"));
    std::vector<std::string> heard;
    auto handle = cash.Subscribe([&](const std::string& value) { heard.push_back(value); });

    cash.Set("150");
    cash.Set("150");
    cash.Set("200");

    EXPECT_EQ(heard, (std::vector<std::string>{"150", "150", "150", "200"}));
    EXPECT_EQ(cash.Value(), "200");
}

TEST(ObservableTest, SubscribeToChangesSkipsTheGreeting) {
    Observable<int> level(3);
    std::vector<int> heard;
    auto handle = level.SubscribeToChanges([&](int value) { heard.push_back(value); });
    level.Set(3);
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

TEST(ObservableTest, DestroyingOrResettingTheHandleUnsubscribes) {
    Observable<bool> flag;
    int calls = 0;
    {
        // The handle lives just as long as this block, so leaving the block is what unsubscribes.
        // The Set that follows must not raise the count.
        auto handle = flag.Subscribe([&](bool) { ++calls; });
        flag.Set(true);
        EXPECT_EQ(flag.SubscriberCount(), 1u);
    }
    flag.Set(true);
    EXPECT_EQ(calls, 2);  // greeting + one Set while subscribed
    EXPECT_EQ(flag.SubscriberCount(), 0u);

    auto handle = flag.Subscribe([&](bool) { ++calls; });
    // Reset ends the subscription while the handle is still in scope. Of this second subscription
    // only the greeting counts, taking the total from 2 to 3.
    handle.Reset();
    flag.Set(false);
    EXPECT_EQ(calls, 3);  // only the second greeting
}

TEST(ObservableTest, AMovedHandleKeepsTheSubscriptionAndAssignmentReleasesTheOld) {
    Observable<float> efficiency;
    int first = 0;
    int second = 0;
    Subscription kept = efficiency.Subscribe([&](float) { ++first; });
    // After the move the registration belongs to the new handle alone. The first counter reaches 2
    // through its greeting and the Set to 1.0, so the move neither dropped nor doubled it.
    Subscription moved = std::move(kept);
    efficiency.Set(1.0f);
    EXPECT_EQ(first, 2);

    // The new subscription is made before the assignment releases the old one, so both exist for a
    // moment. Afterwards the first counter stays at 2, and the second reaches 2 with its greeting
    // and the Set to 2.0.
    moved = efficiency.Subscribe([&](float) { ++second; });
    efficiency.Set(2.0f);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(efficiency.SubscriberCount(), 1u);
}

TEST(ObservableTest, AHandleOutlivingItsObservableIsHarmless) {
    // Declared outside the block so that it outlives the observable. It has to learn of that
    // destruction, since IsActive must turn false without a Reset.
    Subscription handle;
    {
        Observable<int> shortLived;
        handle = shortLived.Subscribe([](int) {});
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    handle.Reset();  // must not touch the destroyed observable
}

TEST(ObservableTest, SubscribersMayUnsubscribeThemselvesAndOthersDuringANotification) {
    Observable<int> value;
    std::vector<std::string> calls;
    // The handles are declared before the callbacks that capture them by reference. In the first
    // round "first" removes itself and "third", yet "second" still runs; in the next round
    // "second" is the one left.
    Subscription first;
    Subscription second;
    Subscription third;
    first = value.SubscribeToChanges([&](int) {
        calls.push_back("first");
        // The next statement still uses this lambda's captures, so the callable must stay alive
        // until it returns, even though its subscription has just ended.
        first.Reset();  // itself, while its callback runs
        third.Reset();  // a later one, not yet called in this round
    });
    second = value.SubscribeToChanges([&](int) { calls.push_back("second"); });
    third = value.SubscribeToChanges([&](int) { calls.push_back("third"); });

    value.Set(1);
    value.Set(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_EQ(value.SubscriberCount(), 1u);
}

TEST(ObservableTest, ASubscriberAddedDuringANotificationIsGreetedAndHearsFromTheNextSet) {
    Observable<int> value;
    std::vector<int> late;
    std::optional<Subscription> lateHandle;
    auto adder = value.SubscribeToChanges([&](int) {
        // Without this guard the Set to 6 would subscribe again and replace the first handle. The
        // value is already 5 when the late subscriber joins, so its greeting delivers 5 and the
        // round in progress must not call it a second time.
        if (!lateHandle) {
            lateHandle = value.Subscribe([&](int v) { late.push_back(v); });
        }
    });

    value.Set(5);
    EXPECT_EQ(late, (std::vector<int>{5}));  // the greeting only
    value.Set(6);
    EXPECT_EQ(late, (std::vector<int>{5, 6}));
}

TEST(ObservableTest, ASetFromInsideANotificationLeavesEverySubscriberWithTheFinalValue) {
    Observable<int> value;
    // Setting 42 makes this callback set 10 from inside the notification. The nested call sees 10,
    // which is not above the limit, so the recursion ends there.
    auto clamp = value.SubscribeToChanges([&](int v) {
        if (v > 10) {
            value.Set(10);
        }
    });
    std::vector<int> heard;
    auto watcher = value.SubscribeToChanges([&](int v) { heard.push_back(v); });

    value.Set(42);

    // Only the last value heard is fixed. Whether the watcher also hears 42 on the way is left
    // open.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 10);
    EXPECT_EQ(value.Value(), 10);
}

TEST(ObservableTest, ASubscriberThatThrowsLeavesTheListUsable) {
    Observable<int> value;
    int calls = 0;
    bool fail = true;
    auto thrower = value.SubscribeToChanges([&](int) {
        if (fail) {
            throw std::runtime_error("boom");
        }
    });
    // Subscribed after the thrower, so the exception ends the first round before this callback is
    // reached. The single counted call comes from the Set to 2.
    auto counter = value.SubscribeToChanges([&](int) { ++calls; });

    EXPECT_THROW(value.Set(1), std::runtime_error);
    thrower.Reset();  // removal after an aborted notification must still work
    value.Set(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value.SubscriberCount(), 1u);
}

// The exception leaves Subscribe before a handle is returned, so no caller could end the
// subscription. Subscribe has to take its own entry back out.
TEST(ObservableTest, AGreetingThatThrowsLeavesNoSubscriberBehind) {
    Observable<int> value;
    EXPECT_THROW(
        { auto handle = value.Subscribe([](int) { throw std::runtime_error("greeting"); }); },
        std::runtime_error);
    EXPECT_EQ(value.SubscriberCount(), 0u);
}

TEST(ObservableTest, ASubscriberMayDestroyTheObservableMidNotification) {
    auto owner = std::make_unique<Observable<std::string>>();
    int laterCalls = 0;
    // This destroys the observable while its Set is still on the call stack. The notification must
    // notice that and stop, because the text it passes by reference is gone.
    auto destroyer = owner->SubscribeToChanges([&](const std::string&) { owner.reset(); });
    auto later = owner->SubscribeToChanges([&](const std::string&) { ++laterCalls; });

    owner->Set("gone");

    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(laterCalls, 0);  // never handed the destroyed value
    EXPECT_FALSE(later.IsActive());

    // The same from the greeting a new subscriber is given (the sanitizer
    // build sees the list freed under the call otherwise).
    owner = std::make_unique<Observable<std::string>>();
    // The greeting runs inside Subscribe, so the observable is already destroyed when the handle
    // is returned. That handle has to come back inactive.
    auto greeted = owner->Subscribe([&](const std::string&) { owner.reset(); });
    EXPECT_EQ(owner, nullptr);
    EXPECT_FALSE(greeted.IsActive());
}

TEST(EventTest, RaiseCallsEverySubscriberAndSubscribingCallsNothing) {
    Event managerHired;
    int calls = 0;
    auto handle = managerHired.Subscribe([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    managerHired.Raise();
    managerHired.Raise();
    EXPECT_EQ(calls, 2);

    handle.Reset();
    managerHired.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(managerHired.SubscriberCount(), 0u);
}

TEST(EventTest, ASubscriberMayEndItsOwnSubscriptionWhileRaised) {
    Event stepDone;
    int calls = 0;
    Subscription once;
    // The callback resets a handle that is assigned only after Subscribe returns. This works
    // because an Event does not call on subscribing; with a greeting, the handle would still be
    // empty at that first call.
    once = stepDone.Subscribe([&] {
        ++calls;
        once.Reset();
    });
    stepDone.Raise();
    stepDone.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace mg
