/*
 * Turns the sky's rectangle and a list of limit rectangles into bounds for cloud centres, then has
 * a TopicData scatter its clouds within them.
 */
#include "games/bm07/CloudPlacement.h"

#include "engine/ui/RectTransform.h"

namespace Games::BM07 {

namespace {

// A negative `by` shrinks the rectangle.
engine::Rect Grown(const engine::Rect& rect, engine::Vector2 by) {
    return {rect.x - by.x, rect.y - by.y, rect.width + 2 * by.x, rect.height + 2 * by.y};
}

} // namespace

engine::Rect CloudPlacement::Area() const {
    if (!sky) return {};
    const auto size = sky->screenRect();
    const engine::Vector2 half = cloudSize / 2;
    // With a 1920 by 1080 sky and 240 by 160 clouds, centres keep to x -840..840 and y -460..460.
    return Grown({-size.w / 2, -size.h / 2, size.w, size.h}, -half);
}

std::vector<engine::Rect>
CloudPlacement::NoGoAreas(const std::vector<engine::RectTransform*>& limitRanges) const {
    std::vector<engine::Rect> areas;
    if (!sky) return areas;
    // Screen rectangles (y down) into the sky's local space (centre origin, y up).
    const auto skyRect = sky->screenRect();
    const float centreX = skyRect.x + skyRect.w / 2, centreY = skyRect.y + skyRect.h / 2;
    for (const auto* limit : limitRanges) {
        if (!limit) continue;
        const auto r = limit->screenRect();
        // The screen's bottom edge becomes the local lower y: a 100 high bar atop a 1080 high sky
        // starts at 540 - 100 = 440, or 360 once grown by 80.
        areas.push_back(Grown({r.x - centreX, centreY - (r.y + r.h), r.w, r.h}, cloudSize / 2));
    }
    return areas;
}

TopicData CloudPlacement::MakeTopic(int level, const std::vector<engine::RectTransform*>& limitRanges) const {
    TopicData topic(level, NoGoAreas(limitRanges), spacing);
    topic.CreateData(Area());
    return topic;
}

} // namespace Games::BM07
