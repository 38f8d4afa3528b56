#pragma once

#include "games/bm02/Bm02GameRuleManager.h"
#include "games/bm13/TopicImageType.h"

namespace Games::BM13 {

// BM02's game with seven picture sets; its answer level is opened after the first picture, and its
// time message and wrong answers are logged as warnings.
class Bm13GameRuleManager : public BM02::Bm02GameRuleManager {
public:
    Bm13GameRuleManager() : Bm02GameRuleManager(Variant{kTopicImageTypeCount, true, true}) {}
};

} // namespace Games::BM13
