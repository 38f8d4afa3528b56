/*
 * Checks that an event stays consistent when its listeners change it while it is being raised.
 * Listeners push numbers into a vector, so the result shows who was called, in which order and
 * with what argument. Tokens returned by Add are the handles for Remove and Contains.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

using engine::DesignEvent;
using engine::Event;

TEST(Event, ListenerMayRemoveItselfAndAnotherDuringRaise) {
    Event<int> event;
    std::vector<int> calls;
    engine::ListenerToken second = 0;
    // Both tokens are captured by reference, because they get their values only after this lambda
    // is made and are read during the raise.
    engine::ListenerToken first = event.Add([&](int v) {
        calls.push_back(v);
        event.Remove(first);
        event.Remove(second);
    });
    second = event.Add([&](int v) { calls.push_back(v * 10); });
    event.Raise(1);
    event.Raise(2);
    // The second listener is removed before its turn, so no 10 appears, and raising 2 reaches
    // nobody.
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(Event, KeepsSubscriptionOrderThroughRemovalsAndHearsNewListenersFromTheNextRaise) {
    Event<> event;
    std::vector<int> calls;
    std::vector<engine::ListenerToken> tokens;
    for (int i = 0; i < 8; ++i)
        tokens.push_back(event.Add([&calls, i] { calls.push_back(i); }));
    // Leaves 0, 3 and 7 of the eight.
    for (int i : {1, 2, 4, 5, 6})
        event.Remove(tokens[static_cast<std::size_t>(i)]);
    event.Remove(tokens[1]); // twice: nothing more happens
    engine::ListenerToken added = 0;
    const auto adder = event.Add([&] {
        // Runs once, guarded by the token, as otherwise each raise would add another listener.
        if (added == 0) added = event.Add([&calls] { calls.push_back(100); });
    });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 3, 7}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 3, 7, 100}));
    // 0, 3, 7, the adder and the listener it added.
    EXPECT_EQ(event.Count(), 5u);
    EXPECT_TRUE(event.Contains(added));
    EXPECT_FALSE(event.Contains(tokens[2]));
    event.Remove(adder);
    event.Clear();
    calls.clear();
    event.Raise();
    EXPECT_TRUE(calls.empty());
}

TEST(Event, ARaiseInsideARaiseSkipsWhatTheOuterOneRemoved) {
    Event<int> event;
    std::vector<int> calls;
    engine::ListenerToken last = 0;
    event.Add([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            event.Remove(last);
            // The outer raise is still under way here. Neither level may call the removed
            // listener, so 10 and 11 are missing.
            event.Raise(1);
        }
    });
    last = event.Add([&](int depth) { calls.push_back(10 + depth); });
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(DesignEvent, RemoveAllListenersKeepsDesignBindings) {
    DesignEvent<> click;
    int bound = 0, runtime = 0;
    click.Bind([&] { ++bound; });
    click.AddListener([&] { ++runtime; });
    click.RemoveAllListeners();
    click.Invoke();
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(runtime, 0);
}
