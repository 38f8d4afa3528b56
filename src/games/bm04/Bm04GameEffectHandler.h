#pragma once

#include "framework/games/Picture.h"

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM04 {

class Bm04GameLibra;
class TopicData;

// The scales of a topic, in the layout of one, two or three scales, and the mark of an answer.
class Bm04GameEffectHandler : public engine::Component {
public:
    // A whole number in [min, maxExclusive).
    using Range = std::function<int(int min, int maxExclusive)>;

    std::vector<Bm04GameLibra*> lt_libra_type1;
    std::vector<Bm04GameLibra*> lt_libra_type2;
    std::vector<Bm04GameLibra*> lt_libra_type3;
    engine::ui::Image* img_answer = nullptr;
    Common::Picture correct;
    Common::Picture fault;
    engine::ui::Text* Text_AddScore = nullptr;

    // Copies on a scale's pans: (light, heavier). The heavier side never holds more copies than the
    // other, so the side that sinks is heavier whatever the count.
    [[nodiscard]] static std::pair<int, int> DrawAmounts(const Range& range);

    void Initialize(const std::vector<Common::Picture>& left_topicSprite,
                    const std::vector<Common::Picture>& libras);
    void FreshTopic(const TopicData& newTopicData);
    void SetTopicEffect(const TopicData& newTopicData);
    void ShowAnswerResult(bool isCorrect, int addScore);
    void SetAddScoreText(const std::string& content);

    [[nodiscard]] const std::vector<Bm04GameLibra*>& last_libra() const { return *last_libra_; }

private:
    [[nodiscard]] const std::vector<Bm04GameLibra*>& LayoutFor(int scales) const;

    const std::vector<Bm04GameLibra*>* last_libra_ = &empty_;
    std::vector<Bm04GameLibra*> empty_;
};

} // namespace Games::BM04
