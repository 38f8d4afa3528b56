#pragma once

namespace Games::Common {

// Counts right answers at the current level and says when they are enough to rise. Some games start
// the count over on a wrong answer (a run of right answers), others keep it.
class LevelUpCounter {
public:
    LevelUpCounter(int threshold, bool wrongResets) : threshold_(threshold), wrongResets_(wrongResets) {}

    // Counts one answer; true when a right one brings the count to the threshold and the level may
    // rise, which starts the count over. At the top the count just goes on.
    bool Count(bool isCorrect, bool mayRise) {
        if (!isCorrect) {
            if (wrongResets_) count_ = 0;
            return false;
        }
        ++count_;
        if (count_ < threshold_ || !mayRise) return false;
        count_ = 0;
        return true;
    }
    [[nodiscard]] int count() const { return count_; }

private:
    int threshold_;
    bool wrongResets_;
    int count_ = 0;
};

} // namespace Games::Common
