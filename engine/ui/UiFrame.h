#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiParts.h"

#include <optional>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::ui {

// One walk over the loaded scenes, in draw order: for each scene (later ones over earlier ones) its world
// objects by sortingOrder, then its canvases by sortingOrder (a nested canvas with overrideSorting counts
// as its own), each in tree order, parents under children. Layouts are brought up to date on the way.
// Drawing reads the items forwards; hit testing reads them backwards.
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
        // Takes pointer hits: a raycast target whose canvas groups let rays through, or a click area.
        bool raycast = false;
        std::optional<render::RectF> clip;
    };

    void Build();
    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    void Draw(render::DrawList& list) const;
    // The topmost item that takes a hit at the screen point.
    [[nodiscard]] const Item* HitAt(Vector2 screenPoint) const;

private:
    struct Node {
        Matrix2D toWorld;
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
    };

    void BuildScene(const Scene& scene);
    void Walk(GameObject& object, const Node& parent, int batch);
    [[nodiscard]] bool PlaceNode(const UiParts& parts, const Node& parent, Node& node) const;
    static void ApplyGroup(const CanvasGroup& group, Node& node);
    int NewBatch(int sortingOrder, const std::optional<render::RectF>& clip);
    void Add(int batch, Item item);
    [[nodiscard]] Matrix2D ToScreen(const Node& node) const;

    std::vector<Item> items_;
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    std::vector<std::pair<int, Item>> worldItems_;
    const Camera* camera_ = nullptr;
};

} // namespace engine::ui
