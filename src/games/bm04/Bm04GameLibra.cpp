/*
 * Shows one comparison on a balance scale. SetUI sorts the pair, gives each pan one object and
 * switches on as many images as there are copies. The left and right lists name the pans as they
 * stand unmirrored; SetMirrored moves the pans and tilts the beam without changing what they hold.
 * The number of copies shown is counted from the images themselves, so no separate counter has to
 * be kept in step.
 */
#include "games/bm04/Bm04GameLibra.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Games::BM04 {

namespace {

constexpr float kScaleWidth = 600;
constexpr float kBeamTilt = 12.5f;

int CountShown(const std::vector<engine::ui::Image*>& stuff) {
    return static_cast<int>(std::count_if(stuff.begin(), stuff.end(), [](const auto* image) {
        return image && image->gameObject().activeSelf();
    }));
}

// Across the scale's upright: x becomes its mirror image, the rest stays.
void MirrorAcross(engine::RectTransform& rect) {
    // The position is the pan's left edge, so its width is taken off too: a pan 200 wide at 20
    // goes to 600 - 20 - 200 = 380, and a second call brings it back to 20.
    auto position = rect.anchoredPosition();
    position.x = kScaleWidth - position.x - rect.sizeDelta().x;
    rect.SetAnchoredPosition(position);
}

} // namespace

void Bm04GameLibra::Initialize(std::vector<Common::Picture> sprites,
                               std::vector<Common::Picture> libraPictures) {
    topicSprite = std::move(sprites);
    libras = std::move(libraPictures);
    // Only the first picture is used here, for the beam.
    if (libra && !libras.empty()) libras.front().ApplyTo(*libra);
}

void Bm04GameLibra::SetUI(int libraDirection, int lightAmount, int heavierAmount,
                          std::vector<TopicSpriteData> topicSpriteData) {
    // With fewer than two objects the scale keeps what it showed before.
    if (topicSpriteData.size() < 2) {
        engine::Log::Error("秤子需要兩個物件");
        return;
    }
    // Sorts the list passed by value, so the caller's order is untouched.
    std::sort(topicSpriteData.begin(), topicSpriteData.end(),
              [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    const auto& larger = topicSpriteData[0];
    const auto& smaller = topicSpriteData[1];
    engine::Log::Info(engine::Format::Template(
        "秤子{0} ， 圖片數量 : {1} ，輕的級別 : {2}， 輕的數量 : {3} ， 重的級別 {4} ， 重的數量 : {5}",
        libraDirection, topicSprite.size(), smaller.weight, lightAmount, larger.weight, heavierAmount));
    // The left pan takes the heavier-weight object when the weights rise along the chain, the other
    // one when they fall; either way it is the object nearer the answer.
    heavier_ = libraDirection == 0 ? larger : smaller;
    // Both fields are copies, because the sorted list is gone when this call ends.
    lighter_ = libraDirection == 0 ? smaller : larger;
    ShowStuff(rightStuff, lightAmount, lighter_.spriteIndex);
    ShowStuff(leftStuff, heavierAmount, heavier_.spriteIndex);
}

void Bm04GameLibra::ShowStuff(const std::vector<engine::ui::Image*>& stuff, int amount, int spriteIndex) {
    // An index outside the pictures hides every image of the pan instead of reading past the list.
    const bool known = spriteIndex >= 0 && static_cast<std::size_t>(spriteIndex) < topicSprite.size();
    for (std::size_t i = 0; i < stuff.size(); ++i) {
        if (!stuff[i]) continue;
        // Images beyond the amount are switched off, which clears copies left from a fuller round:
        // with two places and an amount of 1, the second goes dark.
        const bool shown = static_cast<int>(i) < amount && known;
        if (shown) topicSprite[static_cast<std::size_t>(spriteIndex)].ApplyTo(*stuff[i]);
        stuff[i]->gameObject().SetActive(shown);
    }
}

void Bm04GameLibra::ResetUI() {
    for (const auto* pan : {&leftStuff, &rightStuff})
        for (auto* image : *pan)
            if (image) image->gameObject().SetActive(false);
}

void Bm04GameLibra::SetMirrored(bool mirrored) {
    // The pans move relative to where they stand, so repeating the same value would flip them
    // back.
    if (mirrored == mirrored_) return;
    mirrored_ = mirrored;
    if (leftPan) MirrorAcross(*leftPan);
    if (rightPan) MirrorAcross(*rightPan);
    if (libra) libra->rectTransform()->SetLocalEulerAngles({0, 0, mirrored ? -kBeamTilt : kBeamTilt});
}

int Bm04GameLibra::lightShown() const {
    return CountShown(rightStuff);
}

int Bm04GameLibra::heavierShown() const {
    return CountShown(leftStuff);
}

} // namespace Games::BM04
