/*
 * Draws a round's scales and the mark of its answer. FreshTopic clears the old mark and score
 * text, then SetTopicEffect picks a layout by the number of scales and fills scale i with
 * neighbours i and i + 1 of the topic's chain. last_libra_ points at one of the handler's own
 * lists, which is how the next round knows what to clear or hide.
 */
#include "games/bm04/Bm04GameEffectHandler.h"

#include "games/bm04/Bm04GameLibra.h"
#include "games/bm04/TopicData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM04 {

std::pair<int, int> Bm04GameEffectHandler::DrawAmounts(const Range& range) {
    // The upper bound is exclusive, so light is 1 or 2. A light of 1 fixes heavier at 1 without a
    // second draw; the possible pairs are (1, 1), (2, 1) and (2, 2).
    const int light = range(1, 3);
    const int heavier = light == 1 ? 1 : range(1, 3);
    return {light, heavier};
}

void Bm04GameEffectHandler::Initialize(const std::vector<Common::Picture>& left_topicSprite,
                                       const std::vector<Common::Picture>& libras) {
    for (const auto* layout : {&lt_libra_type1, &lt_libra_type2, &lt_libra_type3})
        for (auto* scale : *layout)
            if (scale) scale->Initialize(left_topicSprite, libras);
}

void Bm04GameEffectHandler::FreshTopic(const TopicData& newTopicData) {
    if (img_answer) img_answer->gameObject().SetActive(false);
    SetTopicEffect(newTopicData);
    SetAddScoreText("");
}

void Bm04GameEffectHandler::SetTopicEffect(const TopicData& newTopicData) {
    const int scales = newTopicData.libraAmount();
    const bool sameLayout = static_cast<int>(last_libra_->size()) == scales;
    // Runs before last_libra_ moves on. A layout that is used again only loses its pictures; any
    // other is switched off.
    for (auto* scale : *last_libra_) {
        if (sameLayout)
            scale->ResetUI();
        else
            scale->gameObject().SetActive(false);
    }
    last_libra_ = &LayoutFor(scales);
    const auto engineRange = [](int min, int maxExclusive) {
        return engine::Random::Range(min, maxExclusive);
    };
    const auto& objects = newTopicData.topicSpriteData;
    // Each scale needs an object and its right-hand neighbour, so three scales use four objects;
    // the second bound stops at the last full pair.
    for (std::size_t i = 0; i < last_libra_->size() && i + 1 < objects.size(); ++i) {
        auto* scale = (*last_libra_)[i];
        scale->gameObject().SetActive(true);
        const auto [light, heavier] = DrawAmounts(engineRange);
        const int direction = newTopicData.LibraDirection[i];
        scale->SetMirrored(direction == 1);
        scale->SetUI(direction, light, heavier, {objects[i], objects[i + 1]});
    }
}

const std::vector<Bm04GameLibra*>& Bm04GameEffectHandler::LayoutFor(int scales) const {
    switch (scales) {
    case 1:
        return lt_libra_type1;
    case 2:
        return lt_libra_type2;
    default:
        return lt_libra_type3;
    }
}

void Bm04GameEffectHandler::ShowAnswerResult(bool isCorrect, int addScore) {
    if (img_answer) {
        img_answer->gameObject().SetActive(true);
        (isCorrect ? correct : fault).ApplyTo(*img_answer);
    }
    if (isCorrect) SetAddScoreText(engine::Format::Template("+{0}", addScore));
}

void Bm04GameEffectHandler::SetAddScoreText(const std::string& content) {
    if (Text_AddScore) Text_AddScore->SetText(content);
}

} // namespace Games::BM04
