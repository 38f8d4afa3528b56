#pragma once

#include "framework/games/Picture.h"
#include "games/bm04/TopicSpriteData.h"

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class RectTransform;
namespace ui {
class Image;
}
} // namespace engine

namespace Games::BM04 {

// One balance scale. Its left pan always holds the heavier object of the pair, drawn as the side that
// sinks; a mirrored scale shows that pan on the right.
class Bm04GameLibra : public engine::Component {
public:
    std::vector<Common::Picture> topicSprite;
    std::vector<Common::Picture> libras;
    engine::ui::Image* libra = nullptr;
    std::vector<engine::ui::Image*> leftStuff;
    std::vector<engine::ui::Image*> rightStuff;
    engine::RectTransform* leftPan = nullptr;
    engine::RectTransform* rightPan = nullptr;

    void Initialize(std::vector<Common::Picture> topicSprite, std::vector<Common::Picture> libras);
    // Copies of the lighter object on the right pan, of the heavier on the left.
    void SetUI(int libraDirection, int lightAmount, int heavierAmount,
               std::vector<TopicSpriteData> topicSpriteData);
    void ResetUI();
    // The scale turned about its upright, so its left pan shows on the right.
    void SetMirrored(bool mirrored);
    void OnDisable() override { ResetUI(); }

    // What the pans show: the objects (lighter, heavier) and how many copies of each.
    [[nodiscard]] const TopicSpriteData& lighter() const { return lighter_; }
    [[nodiscard]] const TopicSpriteData& heavier() const { return heavier_; }
    [[nodiscard]] int lightShown() const;
    [[nodiscard]] int heavierShown() const;
    [[nodiscard]] bool mirrored() const { return mirrored_; }

private:
    void ShowStuff(const std::vector<engine::ui::Image*>& stuff, int amount, int spriteIndex);

    TopicSpriteData lighter_;
    TopicSpriteData heavier_;
    bool mirrored_ = false;
};

} // namespace Games::BM04
