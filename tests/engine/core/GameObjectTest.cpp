/*
 * Checks the object tree: looking up components by class or interface, moving objects between
 * parents, and copying a subtree with Instantiate. The small component classes supply what the
 * copy has to handle, namely plain values, references inside and outside the subtree, and a class
 * that cannot be cloned. Each test builds its own tree in the fixture's engine and compares
 * addresses, names or paths.
 */
#include "engine/core/GameObject.h"
#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Has no tie to Component, so finding it shows that lookups work for any base a component class
// happens to have.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual int Click() = 0;
};

class Counter : public ComponentT<Counter> {
public:
    int count = 0;
};

class ClickTarget : public ComponentT<ClickTarget>, public IClickable {
public:
    int Click() override { return ++clicks; }
    int clicks = 0;
};

// Holds references into its own subtree and one outside it.
class Panel : public ComponentT<Panel> {
public:
    Ref<GameObject> label;
    Ref<Counter> counter;
    Ref<IClickable> clickable;
    Ref<Counter> outside;
    std::vector<Ref<Counter>> all;
    // Tells what Awake saw: -1 means it never ran, -2 that it ran with no counter linked, and any
    // other value is the counter's count at that moment.
    int awakeCounterValue = -1;

    void Awake() override { awakeCounterValue = counter ? counter->count : -2; }
};

// Derives from Component directly instead of through ComponentT, which is what leaves it without
// cloning.
class NotCloneable : public Component {};

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (auto* o : objects)
        names.push_back(o->name());
    return names;
}

using GameObjectTest = support::EngineFixture;

TEST_F(GameObjectTest, ComponentsAreFoundThroughInterfacesAndInTreeOrder) {
    auto& root = GameObject::Create("Root");
    auto& first = GameObject::Create("First", &root);
    auto& deep = GameObject::Create("Deep", &first);
    auto& second = GameObject::Create("Second", &root);
    // Added in the order deep, second, root, so that the expected c, a, b can only come from
    // walking the tree and not from the order of adding.
    auto& a = deep.AddComponent<ClickTarget>();
    auto& b = second.AddComponent<ClickTarget>();
    auto& c = root.AddComponent<ClickTarget>();

    EXPECT_EQ(root.GetComponent<IClickable>(), &c);
    EXPECT_EQ(second.GetComponent<Counter>(), nullptr);
    EXPECT_EQ(a.GetComponentInParent<IClickable>(), &a);
    EXPECT_EQ(deep.GetComponentInParent<Counter>(), nullptr);
    std::vector<IClickable*> inTreeOrder{&c, &a, &b};
    EXPECT_EQ(root.GetComponentsInChildren<IClickable>(), inTreeOrder);

    // Switching off First also hides Deep below it. The search then skips both unless it is told
    // to include inactive objects.
    first.SetActive(false);
    EXPECT_EQ(first.GetComponentInChildren<ClickTarget>(), nullptr);
    EXPECT_EQ(first.GetComponentInChildren<ClickTarget>(true), &a);
    EXPECT_THAT(root.GetComponentsInChildren<ClickTarget>(), ElementsAre(&c, &b));
    EXPECT_EQ(SceneManager::FindObjectOfType<IClickable>(), static_cast<IClickable*>(&c));
}

TEST_F(GameObjectTest, PathsSiblingsAndParents) {
    auto& root = GameObject::Create("Root");
    auto& a = GameObject::Create("A", &root);
    auto& b = GameObject::Create("B", &root);
    auto& leaf = GameObject::Create("Leaf", &b);
    EXPECT_EQ(leaf.path(), "Root/B/Leaf");
    EXPECT_EQ(root.Find("B/Leaf"), &leaf);
    EXPECT_EQ(root.Find("B/Nope"), nullptr);

    // Moving B to the front pushes A from index 0 to 1.
    b.SetSiblingIndex(0);
    EXPECT_THAT(Names(root.children()), ElementsAre("B", "A"));
    EXPECT_EQ(a.transformIndex(), 1u);

    support::LogCapture log;
    // Leaf sits below Root, so this would close a loop. The call is refused with a logged error
    // and Root stays without a parent.
    root.SetParent(&leaf);
    EXPECT_TRUE(log.HasError("own descendant"));
    EXPECT_EQ(root.parent(), nullptr);

    leaf.SetParent(&a);
    EXPECT_EQ(leaf.path(), "Root/A/Leaf");
    EXPECT_EQ(b.childCount(), 0u);
    // A null parent turns the object into a root of its scene, placed after the existing ones.
    leaf.SetParent(nullptr);
    EXPECT_THAT(Names(root.scene()->GetRootGameObjects()), ElementsAre("Root", "Leaf"));
}

TEST_F(GameObjectTest, InstantiateCopiesTheSubtreeAndRemapsInnerReferences) {
    auto& outsideObject = GameObject::Create("Outside");
    auto& outsideCounter = outsideObject.AddComponent<Counter>();
    auto& original = GameObject::Create("Card");
    original.SetTag("Card");
    auto& label = GameObject::Create("Label", &original);
    auto& counter = label.AddComponent<Counter>();
    // A changed value and a cleared enabled flag, so the copy can be told from a freshly built
    // component.
    counter.count = 7;
    counter.SetEnabled(false);
    auto& target = GameObject::Create("Button", &original).AddComponent<ClickTarget>();
    // Card is active, so Awake runs here, before the links below are set. The original therefore
    // holds -2, and a 7 in the copy can only come from its own Awake.
    auto& panel = original.AddComponent<Panel>();
    panel.label = &label;
    panel.counter = &counter;
    panel.clickable = &target;
    panel.outside = &outsideCounter;
    // One target inside the copied subtree and one outside: the copy's list must switch the first
    // to the new counter and keep the second.
    panel.all = {&counter, &outsideCounter};
    auto& parent = GameObject::Create("Board");

    auto& copy = Instantiate(original, &parent);

    EXPECT_EQ(copy.path(), "Board/Card");
    EXPECT_EQ(copy.tag(), "Card");
    auto* copiedPanel = copy.GetComponent<Panel>();
    ASSERT_NE(copiedPanel, nullptr);
    // Without this the checks below could pass on the original itself.
    ASSERT_NE(copiedPanel, &panel);
    EXPECT_EQ(copiedPanel->label, copy.Find("Label"));
    EXPECT_EQ(copiedPanel->counter, copy.Find("Label")->GetComponent<Counter>());
    EXPECT_EQ(copiedPanel->counter->count, 7);
    EXPECT_FALSE(copiedPanel->counter->enabled());
    EXPECT_EQ(copiedPanel->clickable, copy.Find("Button")->GetComponent<IClickable>());
    EXPECT_EQ(copiedPanel->outside, &outsideCounter);
    EXPECT_THAT(copiedPanel->all, ElementsAre(copiedPanel->counter, &outsideCounter));
    EXPECT_EQ(copiedPanel->awakeCounterValue, 7) << "references are remapped before the copy wakes";
    EXPECT_EQ(panel.counter, &counter) << "the original is untouched";
}

TEST_F(GameObjectTest, InstantiateLeavesOutComponentsThatCannotBeCloned) {
    support::LogCapture log;
    auto& original = GameObject::Create("Thing");
    original.AddComponent<NotCloneable>();
    original.AddComponent<Counter>();
    // With no parent given, the copy becomes part of the active scene. The component that cannot
    // be cloned is dropped with an error, and the rest of the object is still copied.
    auto& copy = Instantiate(original);
    EXPECT_EQ(copy.GetComponent<NotCloneable>(), nullptr);
    EXPECT_NE(copy.GetComponent<Counter>(), nullptr);
    EXPECT_TRUE(log.HasError("not cloneable"));
    EXPECT_EQ(copy.scene(), SceneManager::GetActiveScene());
}

} // namespace
