#pragma once

#include "screens/shell/players/PlayerRecordRef.h"

#include "core/Player.h"
#include "core/SystemUtility.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/LocalDateTime.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

class PlayerConfigureScriptableObject;

namespace Common {
class NetworkSourceRequesterScriptableObject;
}
namespace Common::ButtonEvents {
class BackButtonEvent;
}

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;
} // namespace engine::ui

namespace MainApplication::Users {

// The player editor "UserEditor": every change goes straight into the record being edited; confirm
// sends it as an insert or an update and closes the editor.
class UserEditorHandler : public engine::ComponentT<UserEditorHandler> {
public:
    // EditPlayer shows stored values and ends in an update; NewPlayer shows the defaults and ends
    // in an insert.
    enum class Mode { EditPlayer = 0, NewPlayer = 1 };

    // Shown in edit mode only; a new player gets an empty title.
    static constexpr const char* UserEditorModeTitle = "編輯使用者";

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    Common::NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    engine::Ref<engine::ui::Text> textLogoTitle;
    engine::Ref<engine::ui::InputField> inputCommunity;
    engine::Ref<engine::ui::InputField> inputBarcode;
    engine::Ref<engine::ui::InputField> inputName;
    engine::Ref<engine::ui::Button> buttonConfirm;
    engine::Ref<Common::ButtonEvents::BackButtonEvent> backButtonEvent;
    engine::Ref<engine::ui::Button> buttonMS;
    engine::Ref<engine::ui::Button> buttonIMP;
    // Written to a new record even when empty, enciphered like typed text.
    std::string defaultName;
    engine::Ref<engine::ui::Toggle> _EXToggleMan;
    engine::Ref<engine::ui::Toggle> _EXToggleWomen;
    // Cast to int and compared with GENDER_MAN and GENDER_WOMEN, so the enum has to keep the same
    // numbers as those constants.
    SystemUtility::Gender defaultGender = SystemUtility::Gender::Women;
    engine::Ref<engine::ui::InputField> inputMetricSystemHight;
    engine::Ref<engine::ui::InputField> inputMetricSystemWeight;
    engine::Ref<engine::ui::InputField> inputImperialHight1;
    engine::Ref<engine::ui::InputField> inputImperialHight2;
    engine::Ref<engine::ui::InputField> inputImperialWeight;
    engine::Ref<engine::ui::Dropdown> dropdownMSHight;
    engine::Ref<engine::ui::Dropdown> dropdownMSWeight;
    // Has to occur in MSHights, 210 down to 120; otherwise no entry matches and no default height
    // is written.
    int defaultMSHight = 160;
    int defaultMSWeight = 60;
    engine::Ref<engine::ui::Dropdown> dropdownIMPHightFeet;
    engine::Ref<engine::ui::Dropdown> dropdownIMPHightInches;
    engine::Ref<engine::ui::Dropdown> dropdownIMPWeight;
    // Feet and inches together form the imperial default; they are not derived from
    // defaultMSHight, so change them along with it.
    int defaultIMPHightFeet = 5;
    int defaultIMPHightInches = 3;
    int defaultIMPWeight = 60;
    engine::Ref<engine::ui::Dropdown> dropdownYear;
    engine::Ref<engine::ui::Dropdown> dropdownMonth;
    engine::Ref<engine::ui::Dropdown> dropdownDay;
    // Has to lie within the hundred years ending with the current one to be found in the list.
    int defaultYear = 1955;
    int defaultMonth = 1;
    // Also selected in edit mode, each time the user changes the year or the month.
    int defaultDay = 1;

    // Position i holds the number behind option i of the matching drop-down.
    std::vector<int> years100, months12, daysInMonth;
    std::vector<int> IMPHightFeetList, IMPHightInchesList, IMPWeightList, MSHightList, MSWeightList;
    // -1 means that nothing in the list is selected.
    int selectedYearIndex = -1, selectedMonthIndex = -1, selectedDayIndex = -1;
    int selectedIMPHFeetIndex = -1, selectedIMPHInchesIndex = -1, selectedIMPWIndex = -1;
    int selectedMSHIndex = -1, selectedMSWIndex = -1;

    [[nodiscard]] Mode userEditorMode() const { return userEditorMode_; }
    // The record being edited: the shared list's own record in edit mode (while it is still there),
    // else the editor's own.
    [[nodiscard]] Player& copyPlayerForEdit();
    // The birthday as last written or read; a default date if the edited record has none that can
    // be read.
    [[nodiscard]] const engine::LocalDateTime& copyBirthdayDateTime() const { return copyBirthdayDateTime_; }

    // The values behind the lists, in display order.
    static std::vector<int> Years100(int thisYear);
    static std::vector<int> Months12();
    // Empty for a month outside 1 to 12 or a year below 1.
    static std::vector<int> DaysInMonth(int year, int month);
    static std::vector<int> MSHights();
    static std::vector<int> MSWeights();
    static std::vector<int> IMPHightFeet();
    static std::vector<int> IMPHightInches();
    static std::vector<int> IMPWeights();

    // record: the shared list's player to edit; an empty one for a new player.
    engine::Routine Initialze(PlayerRecordRef record, Mode mode);

    void OnInputNameValueChanged(const std::string& text);
    void OnInputCommunityValueChanged(const std::string& text);
    void OnInputBarcodeValueChanged(const std::string& text);
    void OnEXToggleManValueChanged(bool isOn);
    void OnEXToggleWomenValueChanged(bool isOn);
    void OnDropdownMSHight(int index);
    void OnDropdownMSWeight(int index);
    void OnDropdownIMPHightFeetValueChanged(int index);
    void OnDropdownIMPHightInchesValueChanged(int index);
    void OnDropdownIMPWeightValueChanged(int index);
    void OnDropdownYearValueChanged(int index);
    void OnDropdownMonthValueChanged(int index);
    void OnDropdownDayValueChanged(int index);
    void OnButtonConfirmClicked();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RefreshBasicPropertyWithMode(Mode mode);
    engine::Routine IEOnButtonConfirmClicked();
    void RefreshMeasureLists();
    void FillMeasure(engine::ui::Dropdown* dropdown, std::vector<int>& list, std::vector<int> values,
                     int newValue, std::optional<int> storedValue);
    void RefreshBirthdayLists();
    void RefreshDaysWithMode(Mode mode, bool isEditing);
    void RefreshCopyBirthdayDateTime(const engine::LocalDateTime& date);
    void SetBirthday(int year, int month, int day);
    [[nodiscard]] bool Writes(const engine::ui::Dropdown* dropdown) const;
    void WriteHeightFromFeetInches();
    static std::optional<std::string> Decipher(const std::optional<std::string>& encoded,
                                               std::string_view field);
    static std::string Encipher(const std::string& text);

    Mode userEditorMode_ = Mode::NewPlayer;
    // Emptied once the player is found to have left the list.
    PlayerRecordRef record_;
    // The record of a new player, and in edit mode the copy that edits continue in once the listed
    // record is gone.
    Player ownRecord_;
    // Supplies the two parts of the date that a year, month or day handler doesn't change.
    engine::LocalDateTime copyBirthdayDateTime_;
    // While the lists are filled from a stored record, their change events must not write it back:
    // a metric height would come back rounded through feet and inches.
    bool filling_ = false;
    // Raised when a confirm starts and lowered in OnDisable.
    bool confirming_ = false;
};

} // namespace MainApplication::Users
