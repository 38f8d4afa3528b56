/*
 * Runs one ball through launch, fall, flip and return to idle. SetCurrentMoveTime has to come
 * before SetNewTopicData, because the launch already takes a step at the current speed. From there
 * FixedUpdate lowers the ball until it reaches the bottom, where ReachBottom asks isQuestionOpen
 * whether the loss still counts. SetDefault is the common way back to idle, and isDefault tells
 * whether the ball is free.
 */
#include "games/bm15/TopicPrefab.h"

#include "framework/games/FlipTurner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Games::BM15 {

namespace {

// Three degrees a frame up to the quaternion threshold 0.71 (about 90.5 degrees), then back.
const Common::FlipTurner::Flip kBallFlip{3, Common::FlipTurner::AngleOfQuaternionComponent(0.71f)};

} // namespace

float TopicPrefab::PlayHeight() const {
    return ParentCanvas ? ParentCanvas->rect().height : 0;
}

engine::Vector2 TopicPrefab::localPosition() const {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

void TopicPrefab::SetLocalPosition(engine::Vector2 position) {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(position);
}

bool TopicPrefab::isFlipping() const {
    return ballTurner && ballTurner->isTurning();
}

// Speed is units per second over the full height: a height of 1000 and a time of 4 give 250. A
// time of zero or less keeps the previous speed, which also avoids dividing by zero.
void TopicPrefab::SetCurrentMoveTime(float topicPrefabMoveTime) {
    if (topicPrefabMoveTime > 0) topicPrefabMoveSpeed = PlayHeight() / topicPrefabMoveTime;
}

// The question is stored before SetUI, which reads its text from the field.
void TopicPrefab::SetNewTopicData(const BM15_Question& question) {
    isDefault = false;
    bM15_Question = question;
    SetUI();
    StartMove();
}

void TopicPrefab::SetUI() {
    if (image_ball) {
        image_ball->gameObject().SetActive(true);
        if (!ballBackgrounds.empty())
            ballBackgrounds[static_cast<std::size_t>(
                                engine::Random::Range(0, static_cast<int>(ballBackgrounds.size())))]
                .ApplyTo(*image_ball);
    }
    if (text_topic) text_topic->SetText(bM15_Question.Question);
}

void TopicPrefab::StartMove() {
    const float h = PlayHeight();
    const float w = ParentCanvas ? ParentCanvas->rect().width : 0;
    // Over the width, kept a radius inside each edge, so a ball never starts half off the area.
    const float half = std::max(0.0f, w / 2 - radius);
    SetLocalPosition({engine::Random::Range(-half, half), h / 2});
    falling_ = true;
    auto position = localPosition();
    position.y -= topicPrefabMoveSpeed * static_cast<float>(engine::Time::fixedDeltaTime());
    SetLocalPosition(position);
}

void TopicPrefab::FixedUpdate() {
    if (!falling_) return;
    auto position = localPosition();
    // The test is on the centre and comes before the move, so the ball spends one step at its
    // lowest position before it is reported.
    if (position.y <= -PlayHeight() / 2) {
        ReachBottom();
        return;
    }
    position.y -= topicPrefabMoveSpeed * static_cast<float>(engine::Time::fixedDeltaTime());
    SetLocalPosition(position);
}

void TopicPrefab::ReachBottom() {
    falling_ = false;
    // A ball answered right is flipping: its flip's end turns it idle, and it was reported already.
    if (!isQuestionOpen || !isQuestionOpen(bM15_Question)) return;
    // The report goes out before SetDefault, so isDefault is still false when the callback starts
    // and the ball does not yet count as free.
    if (removeFirstTopicAction) removeFirstTopicAction(false, bM15_Question, 0);
    SetDefault();
}

void TopicPrefab::FlopBallEffect() {
    if (!ballTurner) {
        EndFlip();
        return;
    }
    // falling_ is left alone, so the ball keeps dropping while it turns and may reach the bottom
    // before EndFlip runs.
    ballTurner->StartFlip(kBallFlip, {}, [this] { EndFlip(); });
}

void TopicPrefab::EndFlip() {
    if (image_ball) image_ball->gameObject().SetActive(false);
    if (image_rollingShine) image_rollingShine->gameObject().SetActive(false);
    if (text_topic) text_topic->SetText("");
    SetDefault();
}

void TopicPrefab::SetShinyBackground(int index) {
    if (!image_rollingShine) return;
    image_rollingShine->gameObject().SetActive(true);
    (index == 0 ? rollingball_shine2 : rollingball_shine1).ApplyTo(*image_rollingShine);
}

void TopicPrefab::SetDefault() {
    falling_ = false;
    if (image_ball) image_ball->gameObject().SetActive(true);
    if (image_rollingShine) image_rollingShine->gameObject().SetActive(false);
    // A turn still in progress is not reset here.
    if (ballTurner && !ballTurner->isTurning()) ballTurner->ResetTurn();
    // Twice the play height above the middle is well past the top edge, at half the height, so the
    // idle ball is out of the masked area.
    SetLocalPosition({0, 2 * PlayHeight()});
    if (text_topic) text_topic->SetText("");
    isDefault = true;
}

// Shows a ball without launching it: falling_ and isDefault stay as they are, so an idle ball
// stands still where it is put. Using the first look instead of a random one keeps the guide the
// same each time.
void TopicPrefab::GuideSceneIntroductionShow(const std::string& topic, engine::Vector2 showPosition) {
    if (ballTurner) ballTurner->ResetTurn();
    if (image_ball) {
        image_ball->gameObject().SetActive(true);
        if (!ballBackgrounds.empty()) ballBackgrounds.front().ApplyTo(*image_ball);
    }
    if (text_topic) text_topic->SetText(topic);
    SetLocalPosition(showPosition);
}

} // namespace Games::BM15
