#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm03/TopicData.h"

namespace Games::BM03 {

class Bm03GameEffectHandler;
class Bm03GameUIHandler;

// The hand-sign colour game: tap the colour of the winning hand, or the tie. One answer per topic; the
// hand game plays after it and the next topic comes at its event. No levels.
class Bm03GameRuleManager : public Common::GameRuleManager {
public:
    Bm03GameUIHandler* bm03GameUIHandler = nullptr;
    Bm03GameEffectHandler* bm03GameEffectHandler = nullptr;

    void StartGame() override;
    void ChangeTopic();
    void CheckAnswer(HandSignalColorType answer);

    [[nodiscard]] const TopicData& topic() const { return topic_; }

protected:
    void OnCreate() override;

private:
    void DrawTopic();

    TopicData topic_;
};

} // namespace Games::BM03
