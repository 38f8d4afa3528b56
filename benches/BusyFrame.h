/*
 * Builds the same list on every call, from loop counters alone, so the benchmarks that draw it
 * work on equal content. The background rectangle is added first, then the sprites, then the
 * texts.
 */
#pragma once

#include "engine/render/DrawList.h"

#include <string>

namespace bench {

// A busy frame: 200 sprites and 100 texts over the whole logical screen.
inline engine::render::DrawList BusyFrame() {
    using namespace engine::render;
    DrawList list;
    list.Add(DrawRect{{0, 0, kScreenWidth, kScreenHeight}, {0.95f, 0.96f, 0.98f, 1}});
    const char* sprites[] = {"ui_button", "ui_circle", "icon_star", "ui_square", "icon_back"};
    for (int i = 0; i < 200; ++i) {
        // Twenty columns by ten rows: sprite 199 lands at x 1910, y 1370.
        float x = static_cast<float>((i % 20) * 100 + 10), y = static_cast<float>((i / 20) * 150 + 20);
        Color tint{0.3f + 0.03f * static_cast<float>(i % 20), 0.5f, 0.8f, 1};
        list.Add(DrawSprite{{x, y, 90, 90}, sprites[i % 5], tint, i % 7 == 0 ? 15.0f : 0.0f});
    }
    for (int i = 0; i < 100; ++i) {
        // Five columns by twenty rows: text 99 starts at x 1620, y 1435.
        float x = static_cast<float>((i % 5) * 400 + 20), y = static_cast<float>((i / 5) * 75 + 10);
        list.Add(DrawText{{x, y, 380, 70},
                          "第" + std::to_string(i + 1) + "題 答對了 Score " + std::to_string(i * 10),
                          36,
                          {0.1f, 0.1f, 0.2f, 1},
                          TextAlign::MiddleLeft});
    }
    return list;
}

} // namespace bench
