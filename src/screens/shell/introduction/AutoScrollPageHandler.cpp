/*
 * Scrolls a page down by itself: Start launches a routine that lets the first frame end and then
 * lowers the scroll position until it reaches 0, the bottom.
 */
#include "screens/shell/introduction/AutoScrollPageHandler.h"

#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"

#include <string>

namespace MainApplication {

void AutoScrollPageHandler::Start() {
    StartRoutine(ScrollAfterFirstFrame());
}

engine::Routine AutoScrollPageHandler::ScrollAfterFirstFrame() {
    co_await engine::EndOfFrame{};
    auto scroll = IEAutoScroll();
    co_await scroll;
}

engine::Routine AutoScrollPageHandler::IEAutoScroll() {
    if (!autoPlay || !scrollRect) co_return;
    engine::Log::Info("verticalNormalizedPosition: " +
                      std::to_string(scrollRect->verticalNormalizedPosition()));
    // Without a positive speed the loop below would never reach the bottom.
    if (speed <= 0) {
        engine::Log::Error("AutoScrollPageHandler: speed " + std::to_string(speed) +
                           " cannot scroll, staying put");
        co_return;
    }
    while (scrollRect->verticalNormalizedPosition() > 0) {
        // With speed 0.05 and a fixed step of 0.02 s each pass lowers the position by 0.001, so
        // the way from 1 (top) to 0 takes about 20 seconds. The position is read afresh each time,
        // so scrolling goes on from wherever a drag left it.
        const auto step = static_cast<float>(speed * engine::Time::fixedDeltaTime());
        scrollRect->SetVerticalNormalizedPosition(scrollRect->verticalNormalizedPosition() - step);
        co_await engine::FixedStep{};
    }
}

} // namespace MainApplication
