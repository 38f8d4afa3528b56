#pragma once

namespace engine::ui {

// A member of every component kind that UiParts reports: making, copying or destroying one tells the
// parts cache that objects may have gained or lost such a component.
struct UiPartMark {
    UiPartMark();
    UiPartMark(const UiPartMark&);
    UiPartMark& operator=(const UiPartMark&) { return *this; }
    ~UiPartMark();
};

} // namespace engine::ui
