/*
 * Scatters positions over allowed areas by drawing at random and rejecting what breaks the rules.
 * Place drops empty areas, then Scatterer draws whole layouts until one keeps the minimum distance
 * and avoids the no-go areas, or until the budget of draws is spent. When none succeeds, the
 * layout with the best Standing is returned and marked as not keeping every rule.
 */
#include "framework/games/ScatterPlacement.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Format.h"

#include <algorithm>
#include <limits>

namespace Games::Common {

namespace {

constexpr float kInfinite = std::numeric_limits<float>::infinity();

// Negative sides count as zero; otherwise -3 by -2 would pass as an area of 6.
float Size(const engine::Rect& area) {
    return std::max(area.width, 0.0f) * std::max(area.height, 0.0f);
}

// Areas are picked in proportion to their size, so the positions spread evenly over all of them.
class AreaDraw {
public:
    explicit AreaDraw(const std::vector<engine::Rect>& areas) {
        for (const auto& area : areas) {
            if (Size(area) <= 0) continue;
            areas_.push_back(area);
            total_ += Size(area);
        }
    }

    [[nodiscard]] bool empty() const { return areas_.empty(); }

    // Needs at least one area, which Place checks first. With sizes 6 and 2, a pick of 7 passes
    // the first area, becomes 1 and lands in the second.
    [[nodiscard]] engine::Vector2 Draw() const {
        float pick = engine::Random::Range(0.0f, total_);
        // The last area is the fallback if the pick equals the total or rounding carries it past
        // every area.
        const engine::Rect* chosen = &areas_.back();
        for (const auto& area : areas_) {
            if (pick < Size(area)) {
                chosen = &area;
                break;
            }
            pick -= Size(area);
        }
        return {engine::Random::Range(chosen->xMin(), chosen->xMax()),
                engine::Random::Range(chosen->yMin(), chosen->yMax())};
    }

private:
    std::vector<engine::Rect> areas_;
    float total_ = 0;
};

bool InNoGoArea(engine::Vector2 point, const std::vector<engine::Rect>& noGoAreas) {
    return std::any_of(noGoAreas.begin(), noGoAreas.end(),
                       [point](const engine::Rect& area) { return area.Contains(point); });
}

// Infinite while nothing is placed, so the first position meets any finite minimum distance.
float Clearance(engine::Vector2 point, const std::vector<engine::Vector2>& placed) {
    float nearest = kInfinite;
    for (const auto& other : placed)
        nearest = std::min(nearest, engine::Vector2::Distance(point, other));
    return nearest;
}

// A layout's standing: fewer positions in no-go areas first, then a wider closest pair.
struct Standing {
    int inNoGo = std::numeric_limits<int>::max();
    float closest = -1;

    // The distance counts only on a tie: one position in a no-go area beats two, however close its
    // nearest pair.
    [[nodiscard]] bool BetterThan(const Standing& other) const {
        if (inNoGo != other.inNoGo) return inNoGo < other.inNoGo;
        return closest > other.closest;
    }
};

Standing StandingOf(const std::vector<engine::Vector2>& positions, const ScatterRequest& request) {
    Standing standing;
    standing.inNoGo =
        static_cast<int>(std::count_if(positions.begin(), positions.end(),
                                       [&](engine::Vector2 p) { return InNoGoArea(p, request.noGoAreas); }));
    standing.closest = ScatterPlacement::ClosestPair(positions);
    return standing;
}

class Scatterer {
public:
    Scatterer(const ScatterRequest& request, const AreaDraw& draw) : request_(request), draw_(draw) {}

    // The budget is checked between layouts, and a layout once begun is completed, so the draw
    // count can pass the maximum by up to count - 1.
    ScatterResult Run() {
        std::vector<engine::Vector2> best;
        Standing bestStanding;
        while (draws_ < ScatterPlacement::kMaximumDraws) {
            auto layout = DrawLayout();
            if (keeps_) return {std::move(layout), true, draws_};
            const Standing standing = StandingOf(layout, request_);
            if (best.empty() || standing.BetterThan(bestStanding)) {
                best = std::move(layout);
                bestStanding = standing;
            }
        }
        return {std::move(best), false, draws_};
    }

private:
    // One layout; a position that finds no room takes the roomiest of its draws and spoils the layout.
    std::vector<engine::Vector2> DrawLayout() {
        keeps_ = true;
        std::vector<engine::Vector2> layout;
        layout.reserve(static_cast<std::size_t>(request_.count));
        for (int i = 0; i < request_.count; ++i)
            layout.push_back(DrawPosition(layout));
        return layout;
    }

    engine::Vector2 DrawPosition(const std::vector<engine::Vector2>& placed) {
        engine::Vector2 roomiest;
        float roomiestClearance = -kInfinite;
        // Every position gets one draw even when the budget is spent, so a layout is always whole.
        for (int tries = 0; tries < ScatterPlacement::kDrawsPerPosition; ++tries) {
            const engine::Vector2 point = draw_.Draw();
            ++draws_;
            const bool allowed = !InNoGoArea(point, request_.noGoAreas);
            // A forbidden point gets -1, below any real distance, so an allowed point replaces it
            // as the roomiest. It still beats the starting minus infinity, so there is something
            // to return.
            const float clearance = allowed ? Clearance(point, placed) : -1;
            if (allowed && clearance >= request_.minimumDistance) return point;
            if (clearance > roomiestClearance) {
                roomiest = point;
                roomiestClearance = clearance;
            }
            if (draws_ >= ScatterPlacement::kMaximumDraws) break;
        }
        // Tells Run that this layout breaks a rule; DrawLayout sets the flag back for the next
        // one.
        keeps_ = false;
        return roomiest;
    }

    // Both are references, so the request and the draw must outlive the Scatterer, as they do in
    // Place.
    const ScatterRequest& request_;
    const AreaDraw& draw_;
    int draws_ = 0;
    bool keeps_ = true;
};

} // namespace

ScatterResult ScatterPlacement::Place(const ScatterRequest& request) {
    if (request.count <= 0) return {};
    const AreaDraw draw(request.areas);
    if (draw.empty()) {
        engine::Log::Error("散佈位置失敗：沒有可放置的區域");
        // Still returns `count` positions, all default ones, so the size matches the request even
        // though the result is marked as failed.
        return {std::vector<engine::Vector2>(static_cast<std::size_t>(request.count)), false, 0};
    }
    auto result = Scatterer(request, draw).Run();
    if (!result.keepsEveryRule)
        engine::Log::Warning(
            engine::Format::Template("散佈位置：{0} 次抽取仍找不到 {1} 個相距 {2} 的位置，改用最佳結果",
                                     kMaximumDraws, request.count, request.minimumDistance));
    return result;
}

// Compares each pair once, so 4 positions take 6 comparisons. Fewer than two positions give
// infinity.
float ScatterPlacement::ClosestPair(const std::vector<engine::Vector2>& positions) {
    float closest = kInfinite;
    for (std::size_t i = 0; i < positions.size(); ++i)
        for (std::size_t j = i + 1; j < positions.size(); ++j)
            closest = std::min(closest, engine::Vector2::Distance(positions[i], positions[j]));
    return closest;
}

} // namespace Games::Common
