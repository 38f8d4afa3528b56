/*
 * Fills the player editor and writes each change straight into a record: the entry of the shared
 * list in edit mode, the editor's own copy for a new player. Initialze sets the mode and the
 * record before the form is filled, and from then on the change handlers ask copyPlayerForEdit
 * where to write. While filling_ is set, the toggle and drop-down handlers write nothing, so
 * showing a stored record does not change those values. Confirm sends a copy of the record and
 * then unloads the editor's scene.
 */
#include "screens/shell/players/UserEditorHandler.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/BackButtonEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/data/DateFormat.h"
#include "engine/data/Parse.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace MainApplication::Users {

namespace {

// Birthdays are written in this one form, while stored ones are read leniently and may look
// different.
constexpr std::string_view kBirthdayPattern = "yyyy-MM-dd";

// Both ends are included and either direction works: Range(3, 1) gives 3, 2, 1 and Range(5, 5)
// gives just 5.
std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    const int step = from <= to ? 1 : -1;
    for (int v = from;; v += step) {
        values.push_back(v);
        if (v == to) break;
    }
    return values;
}

// Gives -1 for a missing value and for one that is not in the list. At turns -1 back into nullopt,
// so "nothing chosen" survives the way through a drop-down and no handler mistakes it for a value.
int IndexOf(const std::vector<int>& list, std::optional<int> value) {
    if (!value) return -1;
    const auto found = std::find(list.begin(), list.end(), *value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::optional<int> At(const std::vector<int>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

void ReplaceOptions(engine::ui::Dropdown& dropdown, const std::vector<int>& values) {
    std::vector<engine::ui::Dropdown::OptionData> options;
    options.reserve(values.size());
    for (int v : values)
        options.push_back({std::to_string(v), {}});
    dropdown.SetOptions(std::move(options));
}

void Select(engine::ui::Dropdown* dropdown, int index) {
    if (!dropdown) return;
    dropdown->SetValue(index);
    // Redraws the label even when the index stays the same, because the options behind it may have
    // just been replaced.
    dropdown->RefreshShownValue();
}

int ThisYear() {
    return engine::LocalDateTime::FromTimePoint(engine::Time::Now()).year;
}

} // namespace

std::vector<int> UserEditorHandler::Years100(int thisYear) {
    // Newest first, this year included: 2024 gives 2024 down to 1925, which is 100 entries.
    return Range(thisYear, thisYear - 99);
}
std::vector<int> UserEditorHandler::Months12() {
    return Range(1, 12);
}
std::vector<int> UserEditorHandler::DaysInMonth(int year, int month) {
    // An impossible year or month gives an empty list, in which no day can be selected.
    if (month < 1 || month > 12 || year < 1) return {};
    return Range(1, engine::LocalDateTime::DaysInMonth(year, month));
}
std::vector<int> UserEditorHandler::MSHights() {
    // Tallest first, 91 entries: 210 is at index 0 and 170 at index 40. Indexes are tied to this
    // order, so they are converted through the list and not by arithmetic.
    return Range(210, 120);
}
std::vector<int> UserEditorHandler::MSWeights() {
    return Range(200, 20);
}
std::vector<int> UserEditorHandler::IMPHightFeet() {
    return Range(12, 1);
}
std::vector<int> UserEditorHandler::IMPHightInches() {
    // Ascending from 0, so here index and value are the same, unlike in the other measure lists.
    return Range(0, 99);
}
std::vector<int> UserEditorHandler::IMPWeights() {
    return Range(200, 20);
}

// Returns a live reference and not a copy: the entry in the shared list while it resolves, else
// ownRecord_. A change made through it in edit mode is therefore in the shared list before
// anything is sent. The list can be reallocated by a new fetch, so callers look the record up anew
// and hold no reference across a co_await.
Player& UserEditorHandler::copyPlayerForEdit() {
    if (userEditorMode_ == Mode::EditPlayer && playerConfigure && record_.IsSet()) {
        if (Player* held = record_.Resolve(playerConfigure->Players)) {
            // Taken at every successful lookup, so there is a copy to go on with once the entry
            // has gone.
            ownRecord_ = *held;
            return *held;
        }
        // The list was fetched again meanwhile: the edits go on in the editor's own copy.
        engine::Log::Error("編輯中的玩家已不在玩家清單中，改為編輯副本");
        // Makes the switch to the copy final: later calls skip the lookup, and the error is logged
        // once instead of at each change.
        record_ = {};
    }
    return ownRecord_;
}

// Mode, reference and own copy are all reset before the refresh, which reads them through
// copyPlayerForEdit. A record passed along with NewPlayer is dropped. In edit mode a record that
// cannot be found is logged, and the form still opens, on an empty copy.
engine::Routine UserEditorHandler::Initialze(PlayerRecordRef record, Mode mode) {
    userEditorMode_ = mode;
    record_ = mode == Mode::EditPlayer ? record : PlayerRecordRef{};
    ownRecord_ = Player{};
    if (mode == Mode::EditPlayer) {
        if (Player* held = playerConfigure ? record_.Resolve(playerConfigure->Players) : nullptr)
            ownRecord_ = *held;
        else
            engine::Log::Error("要編輯的玩家不在玩家清單中");
    }
    auto refresh = RefreshBasicPropertyWithMode(mode);
    co_await refresh;
}

// Returns nullopt for a missing value and for one that fails to decode, but logs only the failure;
// field serves just to name the value in the log.
std::optional<std::string> UserEditorHandler::Decipher(const std::optional<std::string>& encoded,
                                                       std::string_view field) {
    if (!encoded) return std::nullopt;
    try {
        return SystemUtility::QuelmarDecode(*encoded);
    } catch (const std::exception&) {
        engine::Log::Error(std::string(field) + " 無法解密，保留原值");
        return std::nullopt;
    }
}

std::string UserEditorHandler::Encipher(const std::string& text) {
    return SystemUtility::QuelmarEncode(text);
}

// Works in two parts with a frame between them: first the title, the texts and the choice of
// units, then the lists, the toggles and the birthday.
engine::Routine UserEditorHandler::RefreshBasicPropertyWithMode(Mode mode) {
    co_await engine::NextFrame{};
    std::string title;
    std::optional<std::string> name = defaultName;
    int gender = static_cast<int>(defaultGender);
    std::optional<std::string> community;
    if (mode == Mode::EditPlayer) {
        title = UserEditorModeTitle;
        const Player& record = copyPlayerForEdit();
        name = Decipher(record.name, "name");
        // A missing or non-numeric sex becomes -1 and not the default gender, which is meant for
        // new players.
        gender = record.sex ? engine::Parse::Int(*record.sex).value_or(-1) : -1;
        community = Decipher(record.area_name, "area_name");
    } else {
        // A new player joins the current player's community; the guest's "community" is no place, so
        // it starts empty.
        const auto& current = playerConfigure ? playerConfigure->CurrentPlayer() : std::nullopt;
        const bool guest =
            current && current->member_id == PlayerConfigureScriptableObject::GuestPlayer().member_id;
        community = current && !guest ? SystemUtility::QuelmarDecodeOrEmpty(current->area_name, "area_name")
                                      : std::string{};
    }
    if (textLogoTitle) textLogoTitle->SetText(title);
    // A stored value that does not decipher is shown empty and left as it is, rather than replaced
    // by an enciphered empty text.
    if (inputName) inputName->SetTextWithoutNotify(name.value_or(""));
    // Setting the text without notification raises no event, so the handler is called by hand. For
    // a new player this is what puts the default name into the record.
    if (name) OnInputNameValueChanged(*name);
    if (inputCommunity) inputCommunity->SetTextWithoutNotify(community.value_or(""));
    if (community) OnInputCommunityValueChanged(*community);

    // Metric in every language: Taiwan and Japan measure people in centimetres and kilograms, and the
    // English form opens in metric too.
    if (buttonMS) buttonMS->onClick.Invoke();
    // Writes tests whether a drop-down is active in the hierarchy, so the switch of units gets a
    // frame to take effect before the lists are filled.
    co_await engine::NextFrame{};

    // Set in edit mode only. For a new player the same events have to write, because that is how
    // the defaults on show reach the record.
    filling_ = mode == Mode::EditPlayer;
    RefreshMeasureLists();
    if (_EXToggleMan && _EXToggleWomen) {
        _EXToggleMan->SetIsOn(gender == SystemUtility::GENDER_MAN);
        _EXToggleWomen->SetIsOn(gender == SystemUtility::GENDER_WOMEN);
    }
    // Looked up again after the wait, during which the list may have been fetched anew.
    const Player& record = copyPlayerForEdit();
    const auto birthday = record.birthday ? engine::DateFormat::ParseLenient(*record.birthday) : std::nullopt;
    // A missing or unreadable birthday is not written over in edit mode; a new player gets the defaults.
    if (birthday || mode == Mode::NewPlayer)
        RefreshCopyBirthdayDateTime(birthday.value_or(engine::LocalDateTime{}));
    else
        copyBirthdayDateTime_ = engine::LocalDateTime{};
    // The order matters: this call reads copyBirthdayDateTime_, set just above, and leaves the
    // year and month indexes from which the next one works out the length of the month.
    RefreshBirthdayLists();
    RefreshDaysWithMode(mode, false);
    // There is no co_await since the flag was set, so no input by the user can fall into the time
    // when changes are ignored.
    filling_ = false;
}

// Fills the metric and the imperial lists alike, whichever set is visible, with feet and inches
// derived from the one stored height in centimetres. Height and weight are parsed before the first
// list is filled, because filling can raise handlers that write to the same record.
void UserEditorHandler::RefreshMeasureLists() {
    const Player& record = copyPlayerForEdit();
    const auto height = record.height ? engine::Parse::Int(*record.height) : std::nullopt;
    const auto weight = record.weight ? engine::Parse::Int(*record.weight) : std::nullopt;
    const auto feetInches =
        height ? std::optional(SystemUtility::CentimetresToFeetInches(*height)) : std::nullopt;
    const bool edit = userEditorMode_ == Mode::EditPlayer;
    auto stored = [edit](std::optional<int> value) { return edit ? value : std::nullopt; };
    FillMeasure(dropdownIMPHightFeet, IMPHightFeetList, IMPHightFeet(), defaultIMPHightFeet,
                stored(feetInches ? std::optional(feetInches->first) : std::nullopt));
    FillMeasure(dropdownIMPHightInches, IMPHightInchesList, IMPHightInches(), defaultIMPHightInches,
                stored(feetInches ? std::optional(feetInches->second) : std::nullopt));
    FillMeasure(dropdownIMPWeight, IMPWeightList, IMPWeights(), defaultIMPWeight, stored(weight));
    FillMeasure(dropdownMSHight, MSHightList, MSHights(), defaultMSHight, stored(height));
    FillMeasure(dropdownMSWeight, MSWeightList, MSWeights(), defaultMSWeight, stored(weight));
}

// Selects newValue for a new player and storedValue in edit mode. A stored height of 170 lands on
// index 40 of MSHights. A stored 250 is not in the list and gives -1: nothing is selected, and the
// record keeps its 250.
void UserEditorHandler::FillMeasure(engine::ui::Dropdown* dropdown, std::vector<int>& list,
                                    std::vector<int> values, int newValue, std::optional<int> storedValue) {
    list = std::move(values);
    if (!dropdown) return;
    ReplaceOptions(*dropdown, list);
    const int index =
        IndexOf(list, userEditorMode_ == Mode::NewPlayer ? std::optional(newValue) : storedValue);
    // Remembered even when the drop-down does not change (and so raises nothing).
    if (dropdown == dropdownIMPHightFeet)
        selectedIMPHFeetIndex = index;
    else if (dropdown == dropdownIMPHightInches)
        selectedIMPHInchesIndex = index;
    else if (dropdown == dropdownIMPWeight)
        selectedIMPWIndex = index;
    else if (dropdown == dropdownMSHight)
        selectedMSHIndex = index;
    else if (dropdown == dropdownMSWeight)
        selectedMSWIndex = index;
    // Has to be compared before Select, after which the two would be equal in any case.
    const bool unchanged = dropdown->value() == index;
    Select(dropdown, index);
    // A new player takes the shown default even when the drop-down already showed it.
    if (unchanged && !filling_) dropdown->onValueChanged.Invoke(index);
}

// Lets a measure through only from a visible drop-down and outside filling. Both unit sets are
// filled, so without the visibility test the hidden one could overwrite the height or weight of
// the set in use.
bool UserEditorHandler::Writes(const engine::ui::Dropdown* dropdown) const {
    return !filling_ && dropdown && dropdown->gameObject().activeInHierarchy();
}

void UserEditorHandler::RefreshBirthdayLists() {
    const bool edit = userEditorMode_ == Mode::EditPlayer;
    years100 = Years100(ThisYear());
    months12 = Months12();
    if (dropdownYear) {
        ReplaceOptions(*dropdownYear, years100);
        // A birth year outside the last 100 gives -1 here; the date itself stays in
        // copyBirthdayDateTime_, from which RefreshDaysWithMode then takes the year.
        selectedYearIndex = IndexOf(years100, edit ? copyBirthdayDateTime_.year : defaultYear);
        Select(dropdownYear, selectedYearIndex);
    }
    if (dropdownMonth) {
        ReplaceOptions(*dropdownMonth, months12);
        selectedMonthIndex = IndexOf(months12, edit ? copyBirthdayDateTime_.month : defaultMonth);
        Select(dropdownMonth, selectedMonthIndex);
    }
}

// Refills the day list for the selected year and month. isEditing is true after a change of year
// or month, and the day then goes back to defaultDay, as it does for a new player; only the first
// fill in edit mode selects the stored day.
void UserEditorHandler::RefreshDaysWithMode(Mode mode, bool isEditing) {
    // Both lists are empty until RefreshBirthdayLists has run, so a call before that changes
    // nothing.
    if (years100.empty() || months12.empty()) return;
    const int year = At(years100, selectedYearIndex).value_or(copyBirthdayDateTime_.year);
    const int month = At(months12, selectedMonthIndex).value_or(copyBirthdayDateTime_.month);
    daysInMonth = DaysInMonth(year, month);
    if (!dropdownDay) return;
    ReplaceOptions(*dropdownDay, daysInMonth);
    const bool useDefault = mode == Mode::NewPlayer || isEditing;
    selectedDayIndex = IndexOf(daysInMonth, useDefault ? defaultDay : copyBirthdayDateTime_.day);
    const bool unchanged = dropdownDay->value() == selectedDayIndex;
    Select(dropdownDay, selectedDayIndex);
    // The index can stay the same although the month has changed. The drop-down then raises
    // nothing, so the handler is called directly to bring the birthday in line with the day on
    // show.
    if (unchanged && !filling_) OnDropdownDayValueChanged(selectedDayIndex);
}

// Stores the date as text and reads it back, so the working copy holds just what the record holds:
// a plain day without a time. If reading back fails, the given date is kept.
void UserEditorHandler::RefreshCopyBirthdayDateTime(const engine::LocalDateTime& date) {
    const std::string text = engine::DateFormat::Format(date, kBirthdayPattern);
    copyPlayerForEdit().birthday = text;
    copyBirthdayDateTime_ = engine::DateFormat::Parse(text, kBirthdayPattern).value_or(date);
}

void UserEditorHandler::SetBirthday(int year, int month, int day) {
    // A day the new month lacks (29 February of a common year, the 31st) becomes its last day until the
    // day list, refilled next, picks its own.
    const int last = engine::LocalDateTime::DaysInMonth(year, month);
    // 29 February moved to 2023 becomes the 28th, while in 2024 it stays the 29th.
    RefreshCopyBirthdayDateTime({year, month, std::clamp(day, 1, last)});
}

// ---- field handlers ----------------------------------------------------------------------------

void UserEditorHandler::OnInputNameValueChanged(const std::string& text) {
    // Unlike the toggles and drop-downs, the two text handlers do not test filling_, since the
    // refresh calls them itself to store the text. If enciphering fails, the assignment is not
    // reached and the former name stays.
    try {
        copyPlayerForEdit().name = Encipher(text);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("name 無法加密: ") + error.what());
    }
}

void UserEditorHandler::OnInputCommunityValueChanged(const std::string& text) {
    try {
        copyPlayerForEdit().area_name = Encipher(text);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("area_name 無法加密: ") + error.what());
    }
}

void UserEditorHandler::OnInputBarcodeValueChanged(const std::string&) {}

void UserEditorHandler::OnEXToggleManValueChanged(bool isOn) {
    // Only the toggle switched on writes. When the choice moves, the one switched off reports too,
    // and that must not touch the record.
    if (isOn && !filling_) copyPlayerForEdit().sex = std::to_string(SystemUtility::GENDER_MAN);
}

void UserEditorHandler::OnEXToggleWomenValueChanged(bool isOn) {
    if (isOn && !filling_) copyPlayerForEdit().sex = std::to_string(SystemUtility::GENDER_WOMEN);
}

// The index is noted even if nothing is written, so it matches the drop-down while the form is
// being filled. The other measure handlers follow the same pattern.
void UserEditorHandler::OnDropdownMSHight(int index) {
    selectedMSHIndex = index;
    if (const auto value = At(MSHightList, index); value && Writes(dropdownMSHight))
        copyPlayerForEdit().height = std::to_string(*value);
}

void UserEditorHandler::OnDropdownMSWeight(int index) {
    selectedMSWIndex = index;
    if (const auto value = At(MSWeightList, index); value && Writes(dropdownMSWeight))
        copyPlayerForEdit().weight = std::to_string(*value);
}

void UserEditorHandler::OnDropdownIMPWeightValueChanged(int index) {
    selectedIMPWIndex = index;
    if (const auto value = At(IMPWeightList, index); value && Writes(dropdownIMPWeight))
        copyPlayerForEdit().weight = std::to_string(*value);
}

void UserEditorHandler::OnDropdownIMPHightFeetValueChanged(int index) {
    selectedIMPHFeetIndex = index;
    if (Writes(dropdownIMPHightFeet)) WriteHeightFromFeetInches();
}

void UserEditorHandler::OnDropdownIMPHightInchesValueChanged(int index) {
    selectedIMPHInchesIndex = index;
    if (Writes(dropdownIMPHightInches)) WriteHeightFromFeetInches();
}

// Feet and inches make up one stored height, so a change of either converts the current pair.
// While one of them has no selection nothing is written, rather than a height made from half the
// input.
void UserEditorHandler::WriteHeightFromFeetInches() {
    const auto feet = At(IMPHightFeetList, selectedIMPHFeetIndex);
    const auto inches = At(IMPHightInchesList, selectedIMPHInchesIndex);
    if (!feet || !inches) return;
    copyPlayerForEdit().height =
        std::to_string(SystemUtility::FeetInchesToCentimetres(*feet, static_cast<float>(*inches)));
}

void UserEditorHandler::OnDropdownYearValueChanged(int index) {
    selectedYearIndex = index;
    const auto year = At(years100, index);
    if (!year || filling_) return;
    // The date is made valid for the new year first; the refill that follows picks the day, and
    // its handler then writes the final date.
    SetBirthday(*year, copyBirthdayDateTime_.month, copyBirthdayDateTime_.day);
    RefreshDaysWithMode(userEditorMode_, true);
}

void UserEditorHandler::OnDropdownMonthValueChanged(int index) {
    selectedMonthIndex = index;
    const auto month = At(months12, index);
    if (!month || filling_) return;
    // From 31 January 2024 a change to February first gives 29 February, and the day list is then
    // refilled with 29 entries.
    SetBirthday(copyBirthdayDateTime_.year, *month, copyBirthdayDateTime_.day);
    RefreshDaysWithMode(userEditorMode_, true);
}

void UserEditorHandler::OnDropdownDayValueChanged(int index) {
    selectedDayIndex = index;
    const auto day = At(daysInMonth, index);
    // An index outside the current day list, such as -1 for no selection, leaves the birthday as
    // it was.
    if (!day || filling_) return;
    SetBirthday(copyBirthdayDateTime_.year, copyBirthdayDateTime_.month, *day);
}

// ---- confirm -----------------------------------------------------------------------------------

void UserEditorHandler::OnButtonConfirmClicked() {
    // One request per editor: a second tap while it is sent would insert the new player twice.
    if (confirming_) return;
    StartRoutine(IEOnButtonConfirmClicked());
}

engine::Routine UserEditorHandler::IEOnButtonConfirmClicked() {
    // Set before the first co_await, so a tap in the frame that follows already finds it.
    confirming_ = true;
    if (buttonConfirm) buttonConfirm->SetInteractable(false);
    co_await engine::NextFrame{};
    // Without a requester nothing is sent, and the editor closes all the same.
    if (networkSourceRequester) {
        // Copied by value on purpose: the request runs across frames, in which the shared list may
        // be reallocated.
        const Player player = copyPlayerForEdit();
        if (userEditorMode_ == Mode::NewPlayer) {
            auto insert = networkSourceRequester->POST_EditInsertPlayerData(player);
            co_await insert;
        } else {
            auto update = networkSourceRequester->POST_EditUpdatePlayerData(player);
            co_await update;
        }
    }
    Common::AddressableManager loader;
    // Unloading comes after the awaited request because this component lives in the scene that
    // goes away.
    if (auto* scene = gameObject().scene()) {
        auto unload = Common::AddressableManager::PUBLIC_UnloadSceneAsync(*scene);
        co_await unload;
    }
    loader.Dispose();
}

// ---- listeners ---------------------------------------------------------------------------------

void UserEditorHandler::OnEnable() {
    // Three helpers, one per kind of control, skip unset controls and tie a member function to the
    // change event. The listeners have to be in place before the form is filled, since the
    // defaults of a new player's toggles and lists reach the record through these events.
    auto input = [this](engine::ui::InputField* field,
                        void (UserEditorHandler::*handler)(const std::string&)) {
        if (field)
            field->onValueChanged.Subscribe(*this,
                                            [this, handler](std::string text) { (this->*handler)(text); });
    };
    auto list = [this](engine::ui::Dropdown* dropdown, void (UserEditorHandler::*handler)(int)) {
        if (dropdown)
            dropdown->onValueChanged.Subscribe(*this,
                                               [this, handler](int index) { (this->*handler)(index); });
    };
    auto toggle = [this](engine::ui::Toggle* control, void (UserEditorHandler::*handler)(bool)) {
        if (control)
            control->onValueChanged.Subscribe(*this, [this, handler](bool isOn) { (this->*handler)(isOn); });
    };
    toggle(_EXToggleMan, &UserEditorHandler::OnEXToggleManValueChanged);
    toggle(_EXToggleWomen, &UserEditorHandler::OnEXToggleWomenValueChanged);
    input(inputName, &UserEditorHandler::OnInputNameValueChanged);
    input(inputCommunity, &UserEditorHandler::OnInputCommunityValueChanged);
    input(inputBarcode, &UserEditorHandler::OnInputBarcodeValueChanged);
    list(dropdownMSHight, &UserEditorHandler::OnDropdownMSHight);
    list(dropdownMSWeight, &UserEditorHandler::OnDropdownMSWeight);
    list(dropdownIMPHightFeet, &UserEditorHandler::OnDropdownIMPHightFeetValueChanged);
    list(dropdownIMPHightInches, &UserEditorHandler::OnDropdownIMPHightInchesValueChanged);
    list(dropdownIMPWeight, &UserEditorHandler::OnDropdownIMPWeightValueChanged);
    list(dropdownYear, &UserEditorHandler::OnDropdownYearValueChanged);
    list(dropdownMonth, &UserEditorHandler::OnDropdownMonthValueChanged);
    list(dropdownDay, &UserEditorHandler::OnDropdownDayValueChanged);
    if (buttonConfirm) buttonConfirm->onClick.Subscribe(*this, [this] { OnButtonConfirmClicked(); });
}

void UserEditorHandler::OnDisable() {
    // Clears the request lock, so that it does not outlast the editor being switched off.
    confirming_ = false;
}

} // namespace MainApplication::Users
