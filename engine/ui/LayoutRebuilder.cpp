/*
 * Walks object trees parent first and brings each object's own layout up to date before its
 * children are visited, so a child is handled once its parent has placed it. An inactive object
 * ends the walk for its whole subtree, while a disabled fitter or group is merely passed over.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
void RebuildTree(GameObject& object) {
    if (!object.activeSelf()) return;
    LayoutRebuilder::RebuildObject(object);
    for (GameObject* child : object.children())
        RebuildTree(*child);
}
} // namespace

void LayoutRebuilder::RebuildObject(GameObject& object) {
    // The size has to be fitted first, because the group arranges the children within it.
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    RebuildTree(root.gameObject());
}

void LayoutRebuilder::RebuildAll() {
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            RebuildTree(*root);
}

} // namespace engine::ui
