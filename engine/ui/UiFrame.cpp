#include "engine/ui/UiFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>
#include <numeric>

namespace engine::ui {

namespace {
// World space of a canvas (pixels, y up) to the logical screen (y down).
const Matrix2D kCanvasToScreen{1, 0, 0, -1, 0, render::kScreenHeight};

constexpr int kNoBatch = -1;

render::RectF ScreenBounds(const Rect& local, const Matrix2D& toScreen) {
    const Vector2 corners[4] = {{local.xMin(), local.yMin()},
                                {local.xMin(), local.yMax()},
                                {local.xMax(), local.yMax()},
                                {local.xMax(), local.yMin()}};
    Vector2 lo = toScreen.MultiplyPoint(corners[0]), hi = lo;
    for (const Vector2& c : corners) {
        const Vector2 p = toScreen.MultiplyPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

render::RectF Intersect(const render::RectF& a, const render::RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
} // namespace

void UiFrame::Build() {
    items_.clear();
    camera_ = Camera::main();
    for (const Scene* scene : SceneManager::loadedScenes())
        BuildScene(*scene);
}

void UiFrame::BuildScene(const Scene& scene) {
    batchCount_ = 0;
    worldItems_.clear();
    const Node root;
    for (GameObject* object : scene.GetRootGameObjects())
        Walk(*object, root, kNoBatch);

    std::stable_sort(worldItems_.begin(), worldItems_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, item] : worldItems_)
        items_.push_back(item);

    std::vector<std::size_t> order(batchCount_);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return batches_[a].sortingOrder < batches_[b].sortingOrder;
    });
    for (std::size_t index : order)
        items_.insert(items_.end(), batches_[index].items.begin(), batches_[index].items.end());
}

int UiFrame::NewBatch(int sortingOrder, const std::optional<render::RectF>& clip) {
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_];
    batch.sortingOrder = sortingOrder;
    batch.items.clear();
    const int index = static_cast<int>(batchCount_++);
    if (clip) {
        Item push;
        push.kind = Item::Kind::PushClip;
        push.clip = clip;
        batch.items.push_back(push);
    }
    return index;
}

void UiFrame::Add(int batch, Item item) {
    if (batch != kNoBatch) batches_[static_cast<std::size_t>(batch)].items.push_back(std::move(item));
}

Matrix2D UiFrame::ToScreen(const Node& node) const {
    if (node.inCanvas) return kCanvasToScreen * node.toWorld;
    return camera_ ? camera_->worldToScreenMatrix() * node.toWorld : node.toWorld;
}

void UiFrame::ApplyGroup(const CanvasGroup& group, Node& node) {
    if (group.ignoreParentGroups()) {
        node.alpha = group.alpha();
        node.interactable = group.interactable();
        node.blocksRaycasts = group.blocksRaycasts();
        return;
    }
    node.alpha *= group.alpha();
    node.interactable = node.interactable && group.interactable();
    node.blocksRaycasts = node.blocksRaycasts && group.blocksRaycasts();
}

// Returns whether this object starts a batch (a root canvas or a nested canvas drawn at its own order).
bool UiFrame::PlaceNode(const UiParts& parts, const Node& parent, Node& node) const {
    if (parts.rect) {
        if (parts.canvas && !parent.inCanvas) {
            const float s = parts.canvas->scaleFactor();
            const Vector2 size = Canvas::screenSize() / s;
            node.toWorld = Matrix2D::TRS(Canvas::screenCenter(), 0, {s, s});
            node.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
            node.hasRect = node.inCanvas = true;
            return true;
        }
        const Rect parentRect = parent.hasRect ? parent.rect : Rect{};
        node.rect = parts.rect->RectIn(parentRect);
        node.toWorld = parent.toWorld * parts.rect->LocalMatrixIn(parentRect);
        node.hasRect = true;
        return parts.canvas && parent.inCanvas && parts.canvas->overrideSorting();
    }
    if (parts.transform) {
        node.toWorld = parent.toWorld * parts.transform->LocalMatrix();
        node.hasRect = false;
    }
    return false;
}

void UiFrame::Walk(GameObject& object, const Node& parent, int batch) {
    if (!object.activeSelf()) return;
    const UiParts parts = UiParts::Of(object);
    if (parts.canvas && !parts.canvas->enabled()) return;
    if (parts.fitter && parts.rect && parts.fitter->enabled()) parts.fitter->Fit();

    Node node = parent;
    const bool startsBatch = PlaceNode(parts, parent, node);
    if (startsBatch) batch = NewBatch(parts.canvas->sortingOrder(), node.clip);
    if (parts.group && parts.group->enabled()) ApplyGroup(*parts.group, node);
    if (parts.selectable) parts.selectable->RefreshTint(node.interactable);

    const Matrix2D toScreen = ToScreen(node);
    if (parts.graphic && parts.graphic->enabled() && node.inCanvas) {
        Item item;
        item.object = &object;
        item.graphic = parts.graphic;
        item.toScreen = toScreen;
        item.localRect = node.rect;
        item.alpha = node.alpha;
        item.raycast = parts.graphic->raycastTarget() && node.blocksRaycasts;
        item.clip = node.clip;
        Add(batch, std::move(item));
    }
    if (parts.sprite && parts.sprite->enabled() && camera_) {
        Item item;
        item.kind = Item::Kind::Sprite;
        item.object = &object;
        item.sprite = parts.sprite;
        item.toScreen = toScreen;
        const Vector2 area = parts.sprite->clickArea().value_or(Vector2{});
        item.localRect = {-area.x / 2, -area.y / 2, area.x, area.y};
        item.raycast = parts.sprite->clickArea().has_value();
        worldItems_.emplace_back(parts.sprite->sortingOrder(), std::move(item));
    }
    if (parts.layout && node.hasRect && parts.layout->enabled()) parts.layout->Arrange();

    const bool clips = parts.mask && parts.mask->enabled() && node.hasRect && node.inCanvas;
    if (clips) {
        const render::RectF bounds = ScreenBounds(node.rect, toScreen);
        node.clip = node.clip ? Intersect(*node.clip, bounds) : bounds;
        Item push;
        push.kind = Item::Kind::PushClip;
        push.object = &object;
        push.clip = node.clip;
        Add(batch, std::move(push));
    }
    for (std::size_t i = 0, n = object.childCount(); i < n; ++i)
        Walk(*object.GetChild(i), node, batch);
    // One pop for this object's mask, one for the inherited clip a new batch opened with.
    const int pops = (clips ? 1 : 0) + (startsBatch && parent.clip ? 1 : 0);
    for (int i = 0; i < pops; ++i) {
        Item pop;
        pop.kind = Item::Kind::PopClip;
        Add(batch, std::move(pop));
    }
}

void UiFrame::Draw(render::DrawList& list) const {
    for (const Item& item : items_) {
        switch (item.kind) {
        case Item::Kind::Graphic:
            item.graphic->Emit(list, {item.localRect, item.toScreen, item.alpha});
            break;
        case Item::Kind::Sprite:
            item.sprite->Emit(list, item.toScreen);
            break;
        case Item::Kind::PushClip:
            list.Add(render::PushClip{*item.clip});
            break;
        case Item::Kind::PopClip:
            list.Add(render::PopClip{});
            break;
        }
    }
}

const UiFrame::Item* UiFrame::HitAt(Vector2 point) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Item& item = *it;
        if (!item.raycast) continue;
        if (item.clip && !item.clip->Contains(point.x, point.y)) continue;
        const Vector2 local = item.toScreen.Inverse().MultiplyPoint(point);
        if (item.localRect.Contains(local)) return &item;
    }
    return nullptr;
}

} // namespace engine::ui
