#include "services/kit/ScreenMargin.h"

#include "engine/render/DrawList.h"

#include <algorithm>

namespace Kit {

engine::ui::Box ScreenMargin::Inside(engine::ui::Box box, engine::Vector2 origin) {
    const float left = kMargin - origin.x, top = kMargin - origin.y;
    const float right = engine::render::kScreenWidth - kMargin - origin.x;
    const float bottom = engine::render::kScreenHeight - kMargin - origin.y;
    const float x0 = std::clamp(box.x, left, right), y0 = std::clamp(box.y, top, bottom);
    const float x1 = std::clamp(box.x + box.w, left, right), y1 = std::clamp(box.y + box.h, top, bottom);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace Kit
