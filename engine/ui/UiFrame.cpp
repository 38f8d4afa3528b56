/*
 * Walks the object trees of the loaded scenes to produce either a flat list of draw items or the
 * object under a point; drawing_ selects which. Position, opacity and clip pass from parent to
 * child in a Node copied at each level. Canvas content is gathered in batches sorted by order,
 * above the scene's world sprites. Build fills items_ and Draw replays it, so the graphics and
 * sprites listed must still exist when Draw runs. Hit tests reuse the same walk, which keeps what
 * is touched in line with what is seen.
 */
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

// Marks objects outside a canvas; Add drops items sent to it.
constexpr int kNoBatch = -1;

// Gives the upright box around a possibly turned rectangle. The minimum and maximum are taken over
// the corners after the transform, since a flip or turn changes which corner is lowest: a 100 by
// 100 square turned 45 degrees gives about 141 by 141.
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
    // Rectangles that do not meet give a zero size, not a negative one: spans 0 to 10 and 20 to 30
    // give width 0 at 20.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
} // namespace

// Caches by visit order: the nth object visited uses the nth slot, and Build and HitAt count
// alike, so an unchanged tree needs no new lookups. An inserted object shifts the later ones,
// whose slots then refill. WalkObject finishes with the returned reference before visiting
// children, as their calls may add slots.
const UiParts& UiFrame::PartsOf(const GameObject& object) {
    if (seenIndex_ == seen_.size()) seen_.emplace_back();
    Seen& seen = seen_[seenIndex_++];
    // The address alone is not enough: the version also catches changed components on the same
    // object.
    if (seen.object != &object || seen.version != partsVersion_) {
        seen.object = &object;
        seen.version = partsVersion_;
        seen.parts = UiParts::Of(object);
    }
    return seen.parts;
}

void UiFrame::Build() {
    drawing_ = true;
    items_.clear();
    seenIndex_ = 0;
    // The walks make and destroy no components, so the version holds throughout.
    partsVersion_ = UiParts::version();
    camera_ = Camera::main();
    for (const Scene* scene : SceneManager::loadedScenes()) {
        Walk(*scene);
        CollectDrawing();
    }
}

GameObject* UiFrame::HitAt(Vector2 screenPoint) {
    drawing_ = false;
    point_ = screenPoint;
    seenIndex_ = 0;
    // The walks make and destroy no components, so the version holds throughout.
    partsVersion_ = UiParts::version();
    camera_ = Camera::main();
    GameObject* hit = nullptr;
    // Bottom to top, as the drawing walks, so both meet the objects in the same order.
    for (const Scene* scene : SceneManager::loadedScenes()) {
        Walk(*scene);
        // A real hit beats the scene's pointerHolder_, and either replaces the result of a scene
        // below. A blocking canvas therefore keeps a tap on its empty area from reaching lower
        // scenes.
        if (GameObject* sceneHit = SceneHit())
            hit = sceneHit;
        else if (pointerHolder_)
            hit = pointerHolder_;
    }
    return hit;
}

void UiFrame::Walk(const Scene& scene) {
    // Only the count is reset; NewBatch empties and reuses the old slots.
    batchCount_ = 0;
    worldItems_.clear();
    worldHit_ = nullptr;
    pointerHolder_ = nullptr;
    // Outside canvases, world space reaches the screen through the camera.
    Node root;
    if (camera_) root.toScreen = camera_->worldToScreenMatrix();
    for (GameObject* object : scene.GetRootGameObjects())
        WalkObject(*object, root, kNoBatch);
}

// Sorts indices rather than batches, because the walk refers to batches by index. Equal orders
// keep tree order: orders 5, 0, 5 give 1, 0, 2.
std::vector<std::size_t> UiFrame::BatchOrder() const {
    std::vector<std::size_t> order(batchCount_);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return batches_[a].sortingOrder < batches_[b].sortingOrder;
    });
    return order;
}

// Appends one scene to items_, world sprites first and then the batches. The swap shortcut needs
// items_ empty, or it would discard what earlier scenes added.
void UiFrame::CollectDrawing() {
    // The common screen: one canvas and no world objects.
    if (items_.empty() && worldItems_.empty() && batchCount_ == 1)
        return std::swap(items_, batches_[0].items);
    std::stable_sort(worldItems_.begin(), worldItems_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, item] : worldItems_)
        items_.push_back(item);
    for (std::size_t index : BatchOrder())
        items_.insert(items_.end(), batches_[index].items.begin(), batches_[index].items.end());
}

GameObject* UiFrame::SceneHit() const {
    GameObject* hit = nullptr;
    // Goes in drawing order, so the last hit found is the topmost. World sprites lie under the
    // canvases and count only when no batch was hit.
    for (std::size_t index : BatchOrder())
        if (batches_[index].hit) hit = batches_[index].hit;
    return hit ? hit : worldHit_;
}

int UiFrame::NewBatch(int sortingOrder, const std::optional<render::RectF>& clip) {
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_];
    batch.sortingOrder = sortingOrder;
    batch.items.clear();
    batch.hit = nullptr;
    const int index = static_cast<int>(batchCount_++);
    // Batches are drawn apart from their parent's, outside its clip items, so an inherited clip
    // has to be pushed again here. WalkObject adds the matching pop.
    if (clip) AddClip(index, nullptr, clip, true);
    return index;
}

void UiFrame::Add(int batch, Item item) {
    if (batch != kNoBatch) batches_[static_cast<std::size_t>(batch)].items.push_back(std::move(item));
}

void UiFrame::AddClip(int batch, GameObject* object, const std::optional<render::RectF>& clip, bool push) {
    // Hit tests need no clip items, as Covers checks the node's clip directly.
    if (!drawing_) return;
    Item item;
    item.kind = push ? Item::Kind::PushClip : Item::Kind::PopClip;
    item.object = object;
    item.clip = clip;
    Add(batch, std::move(item));
}

bool UiFrame::Covers(const Matrix2D& toScreen, const Rect& local,
                     const std::optional<render::RectF>& clip) const {
    // The clip is in screen space, so it is tested before the point is taken into local space.
    if (clip && !clip->Contains(point_.x, point_.y)) return false;
    const Matrix2D& m = toScreen;
    if (m.b == 0 && m.c == 0) {
        // Unturned: no inverse needed.
        if (m.a == 0 || m.d == 0) return false;
        // Undoes scale and offset per axis: screen x 300 with offset 100 and scale 2 is local x
        // 100.
        return local.Contains({(point_.x - m.tx) / m.a, (point_.y - m.ty) / m.d});
    }
    return local.Contains(m.Inverse().MultiplyPoint(point_));
}

void UiFrame::ApplyGroup(const CanvasGroup& group, Node& node) {
    if (group.ignoreParentGroups()) {
        node.alpha = group.alpha();
        node.interactable = group.interactable();
        node.blocksRaycasts = group.blocksRaycasts();
        return;
    }
    // Opacities multiply, so 0.5 inside 0.5 shows at 0.25, while the two flags can only be
    // switched off on the way down.
    node.alpha *= group.alpha();
    node.interactable = node.interactable && group.interactable();
    node.blocksRaycasts = node.blocksRaycasts && group.blocksRaycasts();
}

// Returns whether this object starts a batch (a root canvas or a nested canvas drawn at its own order).
bool UiFrame::PlaceNode(const UiParts& parts, const Node& parent, Node& node) const {
    if (parts.rect) {
        if (parts.canvas && !parent.inCanvas) {
            const float s = parts.canvas->scaleFactor();
            // The root canvas takes its rectangle from the screen, not from its own anchors. At
            // scale 2 a screen 2000 wide gives a rectangle from -500 to 500, which the matrix
            // scales back to full width.
            const Vector2 size = Canvas::screenSize() / s;
            node.toScreen = kCanvasToScreen * Matrix2D::TRS(Canvas::screenCenter(), 0, {s, s});
            node.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
            node.hasRect = node.inCanvas = true;
            return true;
        }
        const Rect parentRect = parent.hasRect ? parent.rect : Rect{};
        node.rect = parts.rect->RectIn(parentRect);
        node.toScreen = parent.toScreen * parts.rect->LocalMatrixIn(parentRect);
        node.hasRect = true;
        return parts.canvas && parent.inCanvas && parts.canvas->overrideSorting();
    }
    if (parts.transform) {
        node.toScreen = parent.toScreen * parts.transform->LocalMatrix();
        // A plain transform has no rectangle to offer, so rects below it are placed in a default
        // one.
        node.hasRect = false;
    }
    return false;
}

void UiFrame::WalkObject(GameObject& object, const Node& parent, int batch) {
    // An object waiting for its destruction at the end of the frame is gone for the eye and the pointer.
    if (!object.activeSelf() || object.isDestroyed()) return;
    const UiParts& parts = PartsOf(object);
    // Returning here hides the whole subtree, not just the canvas.
    if (parts.canvas && !parts.canvas->enabled()) return;
    const bool hasGraphic = parts.graphic && parts.graphic->enabled();
    const bool hasSprite = parts.sprite && parts.sprite->enabled() && camera_;
    // A hit test has no use for a leaf that takes no hits (a label).
    if (!drawing_ && object.childCount() == 0 && !(hasGraphic && parts.graphic->raycastTarget()) &&
        !(hasSprite && parts.sprite->clickArea()))
        return;
    // Has to come before PlaceNode, which reads the fitted rectangle. Hit tests skip it and use
    // the sizes left by the last drawing walk.
    if (drawing_ && parts.fitter && parts.rect && parts.fitter->enabled()) parts.fitter->Fit();

    Node node = parent;
    const bool startsBatch = PlaceNode(parts, parent, node);
    // batch is this call's own copy, so siblings visited later still go to the parent's batch.
    if (startsBatch) batch = NewBatch(parts.canvas->sortingOrder(), node.clip);
    if (parts.group && parts.group->enabled()) ApplyGroup(*parts.group, node);
    // Checked after ApplyGroup, so a root canvas whose group lets raycasts through does not hold
    // the pointer. The first that qualifies in a scene is kept.
    if (!drawing_ && startsBatch && !parent.inCanvas && !pointerHolder_ && node.blocksRaycasts &&
        !parts.canvas->passesTapsThrough())
        pointerHolder_ = &object;

    if (hasGraphic && node.inCanvas) {
        if (drawing_) {
            // Groups above are already counted in node.interactable, and the tint is set before
            // Draw emits the graphic.
            if (parts.selectable) parts.selectable->RefreshTint(node.interactable);
            Item item;
            item.object = &object;
            item.graphic = parts.graphic;
            item.toScreen = node.toScreen;
            item.localRect = node.rect;
            item.alpha = node.alpha;
            item.clip = node.clip;
            Add(batch, std::move(item));
        } else if (batch != kNoBatch && parts.graphic->raycastTarget() && node.blocksRaycasts &&
                   Covers(node.toScreen, node.rect, node.clip)) {
            // Later in a batch is drawn later, so it lies on top.
            batches_[static_cast<std::size_t>(batch)].hit = &object;
        }
    }
    if (hasSprite) {
        const int order = parts.sprite->sortingOrder();
        if (drawing_) {
            Item item;
            item.kind = Item::Kind::Sprite;
            item.object = &object;
            item.sprite = parts.sprite;
            item.toScreen = node.toScreen;
            // Kept aside with its order, since sprites are sorted across the whole scene rather
            // than by tree position.
            worldItems_.emplace_back(order, std::move(item));
        } else if (const auto& area = parts.sprite->clickArea();
                   area && (!worldHit_ || order >= worldHitOrder_) &&
                   Covers(node.toScreen, {-area->x / 2, -area->y / 2, area->x, area->y}, std::nullopt)) {
            // On equal order the later sprite wins, matching the stable sort that draws it on top.
            worldHit_ = &object;
            worldHitOrder_ = order;
        }
    }
    // Runs before the children are visited, so they are placed from this frame's arrangement.
    if (drawing_ && parts.layout && node.hasRect && parts.layout->enabled())
        parts.layout->ArrangeIn(node.rect);

    // The object's own graphic was added earlier, so its mask cuts only its children.
    const bool clips = parts.mask && parts.mask->enabled() && node.hasRect && node.inCanvas;
    if (clips) {
        const render::RectF bounds = ScreenBounds(node.rect, node.toScreen);
        // Nested masks can only narrow the visible area. A turned mask clips to its upright screen
        // box.
        node.clip = node.clip ? Intersect(*node.clip, bounds) : bounds;
        AddClip(batch, &object, node.clip, true);
    }
    for (std::size_t i = 0, n = object.childCount(); i < n; ++i)
        WalkObject(*object.GetChild(i), node, batch);
    // One pop for this object's mask, one for the inherited clip a new batch opened with.
    if (clips) AddClip(batch, nullptr, std::nullopt, false);
    if (startsBatch && parent.clip) AddClip(batch, nullptr, std::nullopt, false);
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
            // A push item has a clip in both places that add one: NewBatch checks for it, and a
            // mask has just set it.
            list.Add(render::PushClip{*item.clip});
            break;
        case Item::Kind::PopClip:
            list.Add(render::PopClip{});
            break;
        }
    }
}

} // namespace engine::ui
