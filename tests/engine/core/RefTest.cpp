/*
 * Checks that a Ref never outlives its target: it reads null once the target object is destroyed
 * or its scene unloaded, and a copied object gets links of its own. A holder is linked to one
 * drawer in three ways, by class, by interface and by object, so each kind of link is tested
 * against the same event. Targets vanish at the end of a frame, so the tests run frames before
 * they expect null.
 */
#include "engine/core/Ref.h"
#include "engine/core/ComponentT.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual void Open() = 0;
};

// The interface is a second base, so a link through it goes by a different pointer type than one
// through the class.
class Drawer : public ComponentT<Drawer>, public IOpenable {
public:
    void Open() override {}
};

// A holder in one scene linked to a drawer that may go: by component, by interface, by object.
class Holder : public ComponentT<Holder> {
public:
    Ref<Drawer> drawer;
    Ref<IOpenable> openable;
    Ref<GameObject> object;
    // Set only in the copying test; Link and ExpectAllNull leave it alone.
    Ref<Drawer> inner;
};

using RefTest = support::EngineFixture;

// Points the three outer links at one drawer, so that a single destruction has to clear them all.
void Link(Holder& holder, Drawer& drawer) {
    holder.drawer = &drawer;
    holder.openable = &drawer;
    holder.object = &drawer.gameObject();
}

void ExpectAllNull(const Holder& holder) {
    EXPECT_EQ(holder.drawer.get(), nullptr);
    EXPECT_EQ(holder.openable.get(), nullptr);
    EXPECT_EQ(holder.object.get(), nullptr);
}

TEST_F(RefTest, ReadsNullOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    auto& holder = GameObject::Create("Home").AddComponent<Holder>();
    auto& drawer = GameObject::Create("Drawer").AddComponent<Drawer>();
    Link(holder, drawer);
    EXPECT_EQ(holder.openable.get(), &drawer);
    EXPECT_EQ(holder.object.get(), &drawer.gameObject());

    // Only marks the object, so the links still work until the frame has run.
    Destroy(drawer.gameObject());
    EXPECT_EQ(holder.drawer.get(), &drawer) << "still there until the end of the frame";
    RunFrames(1);
    ExpectAllNull(holder);
    EXPECT_FALSE(holder.drawer);
}

TEST_F(RefTest, ReadsNullOnceTheTargetsSceneIsUnloaded) {
    SceneRegistry::Register("Home", [](Scene& scene) { scene.CreateRoot("Home").AddComponent<Holder>(); });
    SceneRegistry::Register("Menu", [](Scene& scene) { scene.CreateRoot("Drawer").AddComponent<Drawer>(); });
    SceneManager::LoadScene("Home");
    // Additive keeps Home loaded beside Menu, so that the links run from one scene into another.
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    RunFrames(1);
    auto* holder = SceneManager::FindObjectOfType<Holder>();
    Link(*holder, *SceneManager::FindObjectOfType<Drawer>());

    SceneManager::UnloadSceneAsync("Menu");
    RunFrames(2);
    // The holder's own scene stays loaded, so the pointer to it is still good here.
    ExpectAllNull(*holder);
}

TEST_F(RefTest, InstantiatePointsCopiesAtCopiedTargetsAndKeepsOutsideOnes) {
    auto& outside = GameObject::Create("Outside").AddComponent<Drawer>();
    auto& original = GameObject::Create("Card");
    auto& holder = original.AddComponent<Holder>();
    auto& inner = GameObject::Create("Inner", &original).AddComponent<Drawer>();
    // Three links lead out of the copied subtree, while inner stays within it. Only inner may
    // change in the copy.
    Link(holder, outside);
    holder.inner = &inner;

    auto& copy = Instantiate(original);
    auto* copied = copy.GetComponent<Holder>();
    EXPECT_EQ(copied->inner.get(), copy.Find("Inner")->GetComponent<Drawer>());
    EXPECT_EQ(copied->drawer.get(), &outside);
    EXPECT_EQ(holder.inner.get(), &inner);

    // Takes away the original's target only. The copy's link must survive, as it points at the
    // copied drawer.
    Destroy(inner.gameObject());
    RunFrames(1);
    EXPECT_EQ(holder.inner.get(), nullptr);
    EXPECT_NE(copied->inner.get(), nullptr) << "the copy's link is its own";
}

} // namespace
