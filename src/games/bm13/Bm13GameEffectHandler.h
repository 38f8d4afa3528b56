#pragma once

#include "games/bm02/Bm02GameEffectHandler.h"

namespace Games::BM13 {

// BM02's picture and result mark over seven picture lists. The first picture leaves the points text
// alone, and every result is logged.
class Bm13GameEffectHandler : public BM02::Bm02GameEffectHandler {
public:
    std::vector<BM02::TopicPicture> type1Topics;
    std::vector<BM02::TopicPicture> type2Topics;
    std::vector<BM02::TopicPicture> type3Topics;
    std::vector<BM02::TopicPicture> type4Topics;
    std::vector<BM02::TopicPicture> type5Topics;
    std::vector<BM02::TopicPicture> type6Topics;
    std::vector<BM02::TopicPicture> type7Topics;

    Bm13GameEffectHandler() { clearsScoreOnFirstPicture_ = false; }

    // Value 0 and any value outside 1-6 take the first list.
    [[nodiscard]] const std::vector<BM02::TopicPicture>& TopicsOf(int topicType) const override;
    void ShowAnswerResult(bool isCorrect, int addScore) override;
};

} // namespace Games::BM13
