#include "engine/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRenderer.h"

#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace engine::ui {

namespace {
enum Kind : std::uint32_t {
    kTransform = 1 << 0,
    kRect = 1 << 1,
    kCanvas = 1 << 2,
    kGroup = 1 << 3,
    kMask = 1 << 4,
    kGraphic = 1 << 5,
    kSelectable = 1 << 6,
    kSprite = 1 << 7,
    kLayout = 1 << 8,
    kFitter = 1 << 9,
};

// What a dynamic type is, found by casting once per type: the casts compare type names and are slow.
std::uint32_t KindsOf(Component& component) {
    static std::unordered_map<const std::type_info*, std::uint32_t> kinds;
    const std::type_info* type = &typeid(component);
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
    std::uint32_t k = 0;
    if (dynamic_cast<Transform*>(&component)) k |= kTransform;
    if (dynamic_cast<RectTransform*>(&component)) k |= kRect;
    if (dynamic_cast<Canvas*>(&component)) k |= kCanvas;
    if (dynamic_cast<CanvasGroup*>(&component)) k |= kGroup;
    if (dynamic_cast<RectMask2D*>(&component)) k |= kMask;
    if (dynamic_cast<Graphic*>(&component)) k |= kGraphic;
    if (dynamic_cast<Selectable*>(&component)) k |= kSelectable;
    if (dynamic_cast<SpriteRenderer*>(&component)) k |= kSprite;
    if (dynamic_cast<LayoutGroup*>(&component)) k |= kLayout;
    if (dynamic_cast<ContentSizeFitter*>(&component)) k |= kFitter;
    kinds.emplace(type, k);
    return k;
}

// Each kind derives from Component without virtual bases, so a known kind converts statically.
template <typename T> void Fill(T*& slot, Component* component, std::uint32_t kinds, std::uint32_t kind) {
    if (!slot && (kinds & kind)) slot = static_cast<T*>(component);
}

UiParts Find(const GameObject& object) {
    UiParts parts;
    for (Component* c : object.components()) {
        const std::uint32_t k = KindsOf(*c);
        if (!k) continue;
        Fill(parts.transform, c, k, kTransform);
        Fill(parts.rect, c, k, kRect);
        Fill(parts.canvas, c, k, kCanvas);
        Fill(parts.group, c, k, kGroup);
        Fill(parts.mask, c, k, kMask);
        Fill(parts.graphic, c, k, kGraphic);
        Fill(parts.selectable, c, k, kSelectable);
        Fill(parts.sprite, c, k, kSprite);
        Fill(parts.layout, c, k, kLayout);
        Fill(parts.fitter, c, k, kFitter);
    }
    return parts;
}

struct Entry {
    std::uint64_t version = 0;
    UiParts parts;
};

struct Cache {
    std::uint64_t version = 1;
    std::unordered_map<const GameObject*, Entry> entries;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}
} // namespace

UiParts UiParts::Of(const GameObject& object) {
    Cache& cache = TheCache();
    Entry& entry = cache.entries[&object];
    // A freed object's entry may meet a new object at the same address; their parts can only differ if
    // parts were made or destroyed, which changed the version.
    if (entry.version != cache.version) {
        entry.parts = Find(object);
        entry.version = cache.version;
    }
    return entry.parts;
}

std::uint64_t UiParts::version() {
    return TheCache().version;
}

void UiParts::Touch() {
    Cache& cache = TheCache();
    ++cache.version;
    // Entries of freed objects pile up between changes; a change is a good moment to drop them all.
    if (cache.entries.size() > 4096) cache.entries.clear();
}

} // namespace engine::ui
