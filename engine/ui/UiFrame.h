#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiParts.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::ui {

// A walk over the loaded scenes in draw order: for each scene (later ones over earlier ones) its world
// objects by sortingOrder, then its canvases by sortingOrder (a nested canvas with overrideSorting counts
// as its own), each in tree order, parents under children. A drawing walk brings layouts and tints up to
// date and collects the items to draw; a hit-test walk only keeps the topmost object under a point.
class UiFrame {
public:
    struct Item {
        enum class Kind { Graphic, Sprite, PushClip, PopClip };
        Kind kind = Kind::Graphic;
        GameObject* object = nullptr;
        const Graphic* graphic = nullptr;
        const SpriteRenderer* sprite = nullptr;
        Matrix2D toScreen;
        Rect localRect;
        float alpha = 1;
        std::optional<render::RectF> clip;
    };

    void Build();
    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    void Draw(render::DrawList& list) const;

    // The topmost object taking hits at the screen point: a raycast target whose canvas groups let rays
    // through, or a world object's click area; null when there is none. A scene whose root canvas holds
    // the pointer (see Canvas) answers for the whole screen: where nothing of it is hit, the hit is that
    // canvas, and the scenes under it get nothing.
    [[nodiscard]] GameObject* HitAt(Vector2 screenPoint);

private:
    struct Node {
        // This object's space to the logical screen.
        Matrix2D toScreen;
        Rect rect;
        bool hasRect = false;
        bool inCanvas = false;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        std::optional<render::RectF> clip;
    };
    struct Batch {
        int sortingOrder = 0;
        std::vector<Item> items;
        GameObject* hit = nullptr;
    };
    // The parts of the objects in the order the last walk met them: an unchanged tree finds each at its
    // place without a lookup. (An object freed and another made at its address can only differ in parts
    // by making or destroying parts, which changes the version.)
    struct Seen {
        const GameObject* object = nullptr;
        std::uint64_t version = 0;
        UiParts parts;
    };

    void Walk(const Scene& scene);
    void WalkObject(GameObject& object, const Node& parent, int batch);
    [[nodiscard]] bool PlaceNode(const UiParts& parts, const Node& parent, Node& node) const;
    static void ApplyGroup(const CanvasGroup& group, Node& node);
    int NewBatch(int sortingOrder, const std::optional<render::RectF>& clip);
    void Add(int batch, Item item);
    void AddClip(int batch, GameObject* object, const std::optional<render::RectF>& clip, bool push);
    [[nodiscard]] bool Covers(const Matrix2D& toScreen, const Rect& local,
                              const std::optional<render::RectF>& clip) const;
    [[nodiscard]] std::vector<std::size_t> BatchOrder() const;
    void CollectDrawing();
    [[nodiscard]] GameObject* SceneHit() const;
    // The reference stays good for the whole walk (a deque keeps its elements in place as it grows).
    [[nodiscard]] const UiParts& PartsOf(const GameObject& object);

    bool drawing_ = true;
    Vector2 point_;
    const Camera* camera_ = nullptr;
    std::deque<Seen> seen_;
    std::size_t seenIndex_ = 0;
    std::uint64_t partsVersion_ = 0;
    std::vector<Item> items_;
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    std::vector<std::pair<int, Item>> worldItems_;
    GameObject* worldHit_ = nullptr;
    GameObject* pointerHolder_ = nullptr;
    int worldHitOrder_ = 0;
};

} // namespace engine::ui
