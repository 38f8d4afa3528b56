/*
 * Runs one hole as a small state machine that Update advances each frame. ShowCurrentTopicEffect
 * starts a gopher rising, and PlayHideEffect sends it down, called from outside for a hit or by
 * Update when its time is up. FinishSinking then settles the outcome and reports through the
 * callbacks given to Initialize. A tap only passes the gopher's data on; it does not change the
 * state itself.
 */
#include "games/bm16/HolePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Games::BM16 {

namespace {

engine::RectTransform* RectOf(engine::ui::Button* button) {
    return button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

void HolePrefab::Awake() {
    if (button_gophers) {
        button_gophers->SetInteractable(false);
        // One subscription serves all later gophers, because holeData_ and checkAnswer_ are read
        // at the moment of the tap.
        button_gophers->onClick.Subscribe(*this, [this] {
            if (checkAnswer_ && (state_ == State::Rising || state_ == State::Up)) checkAnswer_(holeData_);
        });
    }
}

void HolePrefab::Initialize(HoleAction checkAnswer, HoleAction removeTopicData,
                            std::function<void()> addMissAmount) {
    checkAnswer_ = std::move(checkAnswer);
    removeTopicData_ = std::move(removeTopicData);
    addMissAmount_ = std::move(addMissAmount);
}

void HolePrefab::ShowCurrentTopicEffect(const HoleData& holeData) {
    holeData_ = holeData;
    // A gopher already rising or up takes the new data but keeps its motion and the time it has
    // already been up.
    if (state_ != State::Rising && state_ != State::Up) {
        isAppear_ = true;
        state_ = State::Rising;
        hitted_ = false;
        if (button_gophers) button_gophers->SetInteractable(true);
    }
    SetGopherPicture(false);
    if (halo) halo->SetActive(holeData.gophersType == GophersType::Angel);
}

void HolePrefab::PlayHideEffect(bool isHitted) {
    state_ = State::Sinking;
    // Kept until the gopher is down, when FinishSinking uses it to tell a hit from an escape.
    hitted_ = isHitted;
    if (button_gophers) button_gophers->SetInteractable(false);
    if (!isHitted) return;
    SetGopherPicture(true);
    if (holeData_.gophersType == GophersType::Angel && gameObject_fault) gameObject_fault->SetActive(true);
}

void HolePrefab::AdditionPointsEffect(int points) {
    if (points == 0 || !image_fraction) return;
    const auto& picture = points == 5    ? fraction_fivePoints
                          : points == 10 ? fraction_tenPoints
                                         : fraction_twentyPoints;
    picture.ApplyTo(*image_fraction);
    if (text_fraction) text_fraction->SetText(engine::Format::Template("+{0}", points));
    image_fraction->gameObject().SetActive(true);
}

float HolePrefab::gopherY() const {
    const auto* rect = RectOf(button_gophers);
    return rect ? rect->anchoredPosition().y : kDownY;
}

void HolePrefab::Update() {
    switch (state_) {
    case State::Idle:
        return;
    case State::Rising:
        if (MoveToward(kUpY)) {
            state_ = State::Up;
            // The stay is counted from the top, so the rise does not use up any of appearTime.
            upFor_ = 0;
        }
        return;
    case State::Up:
        upFor_ += engine::Time::deltaTime();
        if (upFor_ >= holeData_.appearTime) PlayHideEffect(false);
        return;
    case State::Sinking:
        if (MoveToward(kDownY)) FinishSinking();
        return;
    }
}

bool HolePrefab::MoveToward(float y) {
    auto* rect = RectOf(button_gophers);
    // With nothing to move the target counts as reached, so the states still advance.
    if (!rect) return true;
    auto position = rect->anchoredPosition();
    // Per-frame steps follow the time scale, so a pause holds the gopher where it is.
    const float step = moveSpeed * static_cast<float>(engine::Time::deltaTime() * 60);
    // The clamp lands exactly on y, which the equality test below relies on: from -1 with a step
    // of 2 the gopher stops at 0, not 1. At speed 2 and 60 frames a second the full 208 units take
    // 104 frames.
    position.y = position.y < y ? std::min(y, position.y + step) : std::max(y, position.y - step);
    rect->SetAnchoredPosition(position);
    return position.y == y;
}

void HolePrefab::FinishSinking() {
    state_ = State::Idle;
    const bool angel = holeData_.gophersType == GophersType::Angel;
    // A hit clears the mark it left: the fault object for an angel, the points picture for a
    // demon. Without a hit, only a demon counts as a miss; an angel that leaves unhit adds
    // nothing.
    if (hitted_) {
        if (angel && gameObject_fault) gameObject_fault->SetActive(false);
        if (!angel && image_fraction) image_fraction->gameObject().SetActive(false);
    } else if (!angel && addMissAmount_) {
        addMissAmount_();
    }
    // The hole is already idle and marked free when the callback runs, so the callback sees its
    // final state.
    isAppear_ = false;
    if (removeTopicData_) removeTopicData_(holeData_);
}

void HolePrefab::SetGopherPicture(bool hit) {
    auto* image = button_gophers ? button_gophers->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return;
    const bool angel = holeData_.gophersType == GophersType::Angel;
    (angel ? (hit ? angel_gophers_hit : angel_gophers_default)
           : (hit ? demon_gophers_hit : demon_gophers_default))
        .ApplyTo(*image);
    if (auto* rect = button_gophers->gameObject().GetComponent<engine::RectTransform>())
        rect->SetLocalScale({1, 1, 1});
}

} // namespace Games::BM16
