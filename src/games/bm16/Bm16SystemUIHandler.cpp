/*
 * Keeps a running tally and redraws it after each change: a hit raises both numbers, a miss only
 * the total.
 */
#include "games/bm16/Bm16SystemUIHandler.h"

#include "engine/data/Format.h"
#include "engine/ui/Text.h"

namespace Games::BM16 {

void Bm16SystemUIHandler::AddTotalHitAmount() {
    ++_TotalHitAmount;
    ++_TotalAmount;
    RefreshStatistics();
}

void Bm16SystemUIHandler::AddMissAmount() {
    ++_TotalAmount;
    RefreshStatistics();
}

void Bm16SystemUIHandler::RefreshStatistics() {
    // Three hits and two misses show as "3 / 5".
    if (Text_StatisticsHit)
        Text_StatisticsHit->SetText(engine::Format::Template("{0} / {1}", _TotalHitAmount, _TotalAmount));
}

} // namespace Games::BM16
