/*
 * Bumps the UiParts version whenever a mark is made, copied or destroyed, outdating cached
 * lookups.
 */
#include "engine/ui/UiPartMark.h"

#include "engine/ui/UiParts.h"

namespace engine::ui {

UiPartMark::UiPartMark() {
    UiParts::Touch();
}
UiPartMark::UiPartMark(const UiPartMark&) {
    UiParts::Touch();
}
UiPartMark::~UiPartMark() {
    UiParts::Touch();
}

} // namespace engine::ui
