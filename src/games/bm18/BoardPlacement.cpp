/*
 * Finds positions for a question's boards by repeated random tries. Place runs PlaceOnce up to
 * kAttempts times and accepts a layout only when the draws kept their rules and KeepsSpacing
 * confirms the result. LaneOf and Spacing serve both the placing and the check, so a change to
 * either moves both together.
 */
#include "games/bm18/BoardPlacement.h"

#include "framework/games/ScatterPlacement.h"

#include "engine/core/Log.h"

#include <cmath>
#include <numbers>

namespace Games::BM18 {

namespace {

// Two upright squares cannot overlap once their centres are a diagonal apart, whatever the
// direction between them. For a side of 160 that is about 226.3.
float Spacing(BoardPlacement::Sizes sizes) {
    return sizes.boardSize * std::numbers::sqrt2_v<float>;
}

// A draw that breaks a rule only clears the flag; the rest of the boards are still placed, so a
// failed try can serve as the fallback.
bool PlaceOnce(std::vector<FruitBoardData>& boards, const engine::Rect& area, BoardPlacement::Sizes sizes) {
    bool keeps = true;
    std::vector<engine::Rect> lanes, slidingLanes;
    // A sliding board keeps its whole sweep inside the area.
    const engine::Rect slideArea{area.x + sizes.moveOffset, area.y, area.width - 2 * sizes.moveOffset,
                                 area.height};
    for (auto& board : boards) {
        if (!board.movement) continue;
        // The spacing is 0 because the lanes of the earlier sliding boards already keep this one
        // clear.
        const auto result = Common::ScatterPlacement::Place({1, 0, {slideArea}, slidingLanes});
        keeps = keeps && result.keepsEveryRule;
        board.initialPosition =
            result.positions.empty() ? engine::Vector3{} : engine::Vector3{result.positions[0]};
        // Each sliding board leaves two lanes: a narrow one for the resting boards, and a wider
        // one for later boards that slide themselves.
        lanes.push_back(BoardPlacement::LaneOf(board.initialPosition, sizes, false));
        slidingLanes.push_back(BoardPlacement::LaneOf(board.initialPosition, sizes, true));
    }
    int resting = 0;
    for (const auto& board : boards)
        resting += !board.movement;
    const auto result = Common::ScatterPlacement::Place({resting, Spacing(sizes), {area}, lanes});
    keeps = keeps && result.keepsEveryRule;
    std::size_t next = 0;
    // If fewer positions came back than there are resting boards, the remaining ones keep the
    // position they had.
    for (auto& board : boards)
        if (!board.movement && next < result.positions.size())
            board.initialPosition = result.positions[next++];
    return keeps;
}

} // namespace

engine::Rect BoardPlacement::LaneOf(engine::Vector3 position, Sizes sizes, bool otherSlides) {
    // Half of each board, and the sweep of each board that slides.
    const float halfWidth = sizes.moveOffset * (otherSlides ? 2.0f : 1.0f) + sizes.boardSize;
    const float halfHeight = sizes.boardSize;
    return {position.x - halfWidth, position.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

bool BoardPlacement::Place(std::vector<FruitBoardData>& boards, const engine::Rect& area, Sizes sizes) {
    std::vector<FruitBoardData> best = boards;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (PlaceOnce(boards, area, sizes) && KeepsSpacing(boards, sizes)) return true;
        // The first try's layout is held here and handed back if no try passes.
        if (attempt == 0) best = boards;
    }
    boards = best;
    engine::Log::Warning("水果看板找不到足夠的空間，採用最接近的排列");
    return false;
}

bool BoardPlacement::KeepsSpacing(const std::vector<FruitBoardData>& boards, Sizes sizes) {
    // Strictly inside a lane or closer than the spacing counts as covering.
    constexpr float kTolerance = 0.01f;
    for (std::size_t i = 0; i < boards.size(); ++i)
        for (std::size_t j = i + 1; j < boards.size(); ++j) {
            const auto& a = boards[i].initialPosition;
            const auto& b = boards[j].initialPosition;
            if (boards[i].movement || boards[j].movement) {
                const auto& sliding = boards[i].movement ? a : b;
                const auto& other = boards[i].movement ? b : a;
                // When both boards slide, either may be taken as the centre, since the lane
                // reaches equally far both ways.
                const auto lane = LaneOf(sliding, sizes, boards[i].movement && boards[j].movement);
                // Shrinking the lane lets a centre placed exactly on its edge pass despite
                // rounding.
                const engine::Rect inner{lane.x + kTolerance, lane.y + kTolerance,
                                         lane.width - 2 * kTolerance, lane.height - 2 * kTolerance};
                if (inner.Contains(other.xy())) return false;
                continue;
            }
            if (std::hypot(a.x - b.x, a.y - b.y) < Spacing(sizes) - kTolerance) return false;
        }
    return true;
}

} // namespace Games::BM18
