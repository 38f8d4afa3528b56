#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class VerticalSnapScroller;
}
} // namespace engine

namespace MainApplication::Settings {

// The numbered items of the settings pickers: copies of one template, each with a text inside.
class PickerItems {
public:
    PickerItems() = delete;

    // One copy of the template under the scroller's content per value, its text the value as "{0}".
    static void Fill(engine::ui::VerticalSnapScroller& scroller, const engine::GameObject& paneNumberChild,
                     const std::vector<int>& values);
    // The texts of every text element under the scroller's content, in order.
    static std::vector<std::string> Texts(const engine::ui::VerticalSnapScroller& scroller);
    // The item showing exactly value, else the one nearest to it (the first of equals); -1 without
    // numbered items. A plain text search would take "10" for 1.
    static int IndexOfValue(const std::vector<std::string>& texts, int value);
    // first, first + step, … up to last.
    static std::vector<int> Range(int first, int last, int step = 1);
};

} // namespace MainApplication::Settings
