#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

using engine::DesignEvent;
using engine::Event;

TEST(Event, ListenerMayRemoveItselfAndAnotherDuringRaise) {
    Event<int> event;
    std::vector<int> calls;
    engine::ListenerToken second = 0;
    engine::ListenerToken first = event.Add([&](int v) {
        calls.push_back(v);
        event.Remove(first);
        event.Remove(second);
    });
    second = event.Add([&](int v) { calls.push_back(v * 10); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, std::vector<int>{1});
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
