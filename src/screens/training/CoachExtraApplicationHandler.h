#pragma once

#include "core/AppIdentifierJsonObject.h"
#include "core/DailyTrainingDataJsonObject.h"
#include "core/SceneNames.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <optional>
#include <string>

class TipConfigureScriptableObject;

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace Common {

class CoachExtraApplicationCellHandler;
class NetworkSourceRequesterScriptableObject;

// The hand-off after a finished coach course: lists today's courses of the maker's apps and, on start,
// writes the next other app and its course into the file shared with the companion apps and starts
// that app. Every message is a dialog whose confirm closes the scene.
class CoachExtraApplicationHandler : public engine::ComponentT<CoachExtraApplicationHandler> {
public:
    static constexpr const char* kSceneName = SceneNames::kCoachExtraApplication;
    static constexpr const char* kTable = "Coach";

    struct HandOff {
        DailyTrainingDataJsonObject::Element element;
        std::string packageName;
    };

    NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    TipConfigureScriptableObject* tipConfigure = nullptr;
    engine::Ref<engine::ui::Button> buttonActivity;
    engine::Ref<engine::ui::Button> buttonCancel;
    engine::Ref<engine::GameObject> transformContent;
    engine::Ref<CoachExtraApplicationCellHandler> prefabCell;
    std::function<void()> OnButtonStartClicked;
    std::function<void()> OnButtonCancelClicked;

    void OnEnable() override;
    void Start() override;

    void OnAppIdentifierJsonObjectUpdate(const std::optional<AppIdentifierJsonObject::Root>& appIdentifierJson);
    void OnDailyTrainingDataJsonObjectUpdate(const std::optional<DailyTrainingDataJsonObject::Root>& dailyTrainingDataJson);
    void Refresh();

    void m_OnButtonActivityClicked();
    void m_OnButtonCancelClicked();
    engine::Routine ExcuteAppWithCheckInstalledMovarix();

    // The next element from index on whose app is another one with a known package id; index moves past
    // every element looked at. None when no such element is left.
    [[nodiscard]] static std::optional<HandOff> ChooseNextApplication(
        const DailyTrainingDataJsonObject::Root& day, const std::optional<AppIdentifierJsonObject::Root>& apps,
        int& index, const std::string& ownPackageName);
    // This app's package id (the setting "app.packageId").
    [[nodiscard]] static std::string OwnPackageName();

    [[nodiscard]] int nextExtraApplicationIndex() const { return _NextExtraApplicationIndex; }
    [[nodiscard]] const std::optional<DailyTrainingDataJsonObject::Root>& dailyTrainingData() const {
        return m_DailyTrainingDataJson;
    }

private:
    engine::Routine LoadCourses();
    engine::Routine ShowMessage(std::string message);
    [[nodiscard]] static std::string Text(const char* entry, const char* zhTw);

    std::optional<AppIdentifierJsonObject::Root> m_AppIdentifierJson;
    std::optional<DailyTrainingDataJsonObject::Root> m_DailyTrainingDataJson;
    int _NextExtraApplicationIndex = 0;
    bool closing_ = false;
};

} // namespace Common
