#pragma once

#include <functional>

namespace Games::BM02 {

// The pictures of a same-or-different session: one set for the whole session, then one picture
// after another, each drawn independently from the set. An answer says whether the shown picture is
// the same as the one before it; the first picture counts as the same as itself.
class TopicData {
public:
    // A whole number in [min, maxExclusive).
    using Range = std::function<int(int min, int maxExclusive)>;
    [[nodiscard]] static Range EngineRange();

    int topicType = 0;
    int pictureCount = 0;
    int lastTopicIndex = 0;
    int currentTopicIndex = 0;

    TopicData(int topicType, int pictureCount, const Range& range);

    [[nodiscard]] int GetNewRandomTopicIndex(const Range& range) const;
    // The next picture: the shown one becomes the one before it.
    void Next(const Range& range);
    [[nodiscard]] bool IsSame() const { return lastTopicIndex == currentTopicIndex; }
    [[nodiscard]] bool IsRight(bool answerSame) const { return IsSame() == answerSame; }
};

} // namespace Games::BM02
