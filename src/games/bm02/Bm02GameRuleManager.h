#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm02/TopicData.h"
#include "games/bm02/TopicImageType.h"

#include <optional>

namespace Games::BM02 {

class Bm02GameEffectHandler;
class Bm02GameUIHandler;

// The same-or-different game: is the picture the same as the one before it? Every tap is judged and
// recorded (no lock per picture); the next picture is chosen at once and shown half a second later.
// The countdown starts on the waiting screen's start button. No levels: answers count at difficulty 10.
class Bm02GameRuleManager : public Common::GameRuleManager {
public:
    Bm02GameUIHandler* bm02GameUIHandler = nullptr;
    Bm02GameEffectHandler* bm02GameEffectHandler = nullptr;

    Bm02GameRuleManager() : Bm02GameRuleManager(Variant{kTopicImageTypeCount, false, false}) {}

    // The waiting screen's start: the countdown, and the first answer is timed from here.
    void StartGame() override;
    void CheckAnswer(bool answer);
    void ChangeTopic();
    [[nodiscard]] int GetNewRandomTopicIndex() const;

    [[nodiscard]] const TopicData* topic() const { return topic_ ? &*topic_ : nullptr; }
    [[nodiscard]] int topicType() const { return topic_ ? topic_->topicType : 0; }

protected:
    // Where the games of this family differ.
    struct Variant {
        int topicSetCount;
        // The answer level is opened after the first picture instead of before the buttons.
        bool openLevelLast;
        // The time message and a wrong answer are warnings, a right answer is not logged.
        bool warningLogs;
    };
    explicit Bm02GameRuleManager(Variant variant) : variant_(variant) {}

    void OnCreate() override;

private:
    void SetUpFirstPicture();
    [[nodiscard]] int PictureCountOf(int type) const;

    Variant variant_;
    std::optional<TopicData> topic_;
};

} // namespace Games::BM02
