#pragma once

#include "core/DialogNames.h"

#include "engine/ui/UiBuilder.h"

class AppAssets;

namespace Common::Utility {

class RecommendedTrainingListController;

// Builds a recommended list: a row of game tiles with the controller on the row, wired to the shared
// configuration, the backend client, the recommended games and the course error dialog.
class RecommendedTrainingListBuilder {
public:
    RecommendedTrainingListBuilder() = delete;

    static constexpr const char* kErrorTipName = DialogNames::kCourseError;

    static RecommendedTrainingListController& Build(engine::ui::UiParent parent, const AppAssets& assets,
                                                    engine::ui::Box box, int tileCount);
};

} // namespace Common::Utility
