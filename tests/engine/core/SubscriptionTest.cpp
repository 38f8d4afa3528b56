/*
 * Checks when an event stops calling a component that subscribed as owner: on disable, on
 * destruction, on an explicit End, and when the event goes first. Listener subscribes in every
 * OnEnable and has no code to unsubscribe, so the tests pass only if the subscription ends with
 * the owner's active state.
 */
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// Listens while enabled, as a screen does.
class Listener : public Component {
public:
    explicit Listener(Event<int>& event) : event_(event) {}
    void OnEnable() override {
        event_.Subscribe(*this, [this](int v) { received += v; });
    }
    int received = 0;

private:
    Event<int>& event_;
};

class SubscriptionTest : public support::EngineFixture {
protected:
    Event<int> event;
};

TEST_F(SubscriptionTest, EndsWhenItsOwnerIsDisabledOrDestroyed) {
    auto& object = GameObject::Create("Object");
    auto& disabled = object.AddComponent<Listener>(event);
    auto& destroyed = object.AddComponent<Listener>(event);
    event.Raise(1);
    ASSERT_EQ(event.Count(), 2u);

    disabled.SetEnabled(false);
    event.Raise(10);
    // The disabled listener has only the 1 from before; the other one has 1 + 10 = 11.
    EXPECT_EQ(disabled.received, 1);
    EXPECT_EQ(destroyed.received, 11);

    Destroy(destroyed);
    // A frame runs before the count is read, so the test does not require Destroy to take effect
    // at once.
    RunFrames(1);
    EXPECT_EQ(event.Count(), 0u);
    event.Raise(100);
    EXPECT_EQ(disabled.received, 1);
}

TEST_F(SubscriptionTest, ReEnabledOwnerHearsAgainOnceAndInactiveParentCounts) {
    auto& parent = GameObject::Create("Parent");
    auto& listener = GameObject::Create("Child", &parent).AddComponent<Listener>(event);
    for (int round = 0; round < 2; ++round) {
        listener.SetEnabled(false);
        listener.SetEnabled(true);
        // Switching the parent off and on must end and renew the child's subscription too. Two
        // rounds make four renewals, and one leftover would push received above 1.
        parent.SetActive(false);
        parent.SetActive(true);
    }
    event.Raise(1);
    EXPECT_EQ(listener.received, 1) << "one delivery, however often it was re-enabled";
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(SubscriptionTest, ListenerEndedDuringARaiseIsNotCalled) {
    auto& object = GameObject::Create("Object");
    auto& owner = object.AddComponent<Listener>(event);
    int later = 0, self = 0;
    Subscription laterOne;
    // The lambda captures the handle by reference because it is assigned only once Subscribe has
    // returned, which is before the first Raise.
    Subscription selfOne = event.Subscribe(owner, [&](int) {
        ++self;
        selfOne.End();
        laterOne.End();
    });
    laterOne = event.Subscribe(owner, [&](int) { ++later; });
    event.Raise(1);
    event.Raise(1);
    EXPECT_EQ(self, 1);
    // Ended by the earlier callback during the first raise, before its own turn came.
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(laterOne.active());
    EXPECT_EQ(owner.received, 2) << "the owner's other subscription stays";
}

TEST_F(SubscriptionTest, OwnerOutlivingItsEventEndsSafely) {
    auto& object = GameObject::Create("Object");
    auto& owner = object.AddComponent<Listener>(event);
    auto shortLived = std::make_unique<DesignEvent<>>();
    int clicks = 0;
    Subscription click = shortLived->Subscribe(owner, [&] { ++clicks; });
    shortLived->Invoke();
    shortLived.reset();
    // The event is already freed here, so disabling the owner must end its subscription without
    // reaching into the event.
    owner.SetEnabled(false);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(click.active());
}

} // namespace
