#pragma once

#include "games/bm11/Bm11GameRuleManager.h"

namespace Games::BM14 {

// BM11's game with herbal-medicine cards; the bonus streak does not yet count the question just done,
// so the bonus starts one question later.
class Bm14GameRuleManager : public BM11::Bm11GameRuleManager {
public:
    Bm14GameRuleManager() : Bm11GameRuleManager(Variant{false}) {}
};

} // namespace Games::BM14
