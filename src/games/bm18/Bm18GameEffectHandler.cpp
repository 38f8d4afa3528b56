/*
 * Shows a question's fruit boards and fades the curtain. FreshTopic places the boards, hands each
 * to a pool object with a random speed, orders the layers and keeps a copy of the question, which
 * PlayCorrectEffect later reads for the right fruit. The curtain has one fade routine at a time,
 * and a new fade replaces the one running.
 */
#include "games/bm18/Bm18GameEffectHandler.h"

#include "games/bm18/FruitBoardGameObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace Games::BM18 {

void Bm18GameEffectHandler::Initialize(float ballonMinSpeed, float ballonMaxSpeed) {
    fruitBoardMinSpeed_ = ballonMinSpeed;
    fruitBoardMaxSpeed_ = ballonMaxSpeed;
    if (fruitBaordsPool.size() < static_cast<std::size_t>(kPoolSize))
        engine::Log::Error("水果看板不足 " + std::to_string(kPoolSize) + " 個");
}

engine::Rect Bm18GameEffectHandler::PlacementArea() const {
    const auto area = canvasRect ? canvasRect->rect() : engine::Rect{};
    const float half = sizes.boardSize / 2;
    // Shrinks the canvas by half a board on each side, so a board centred on the edge of this area
    // still fits. A 1000 by 600 canvas with boards of 200 gives x from -400 to 400 and y from -200
    // to 200.
    return {-area.width / 2 + half, -area.height / 2 + half, area.width - sizes.boardSize,
            area.height - sizes.boardSize};
}

void Bm18GameEffectHandler::FreshTopic(TopicData& newTopicData) {
    // Runs before the copy is taken, so the kept question includes the positions written here.
    SetTopicEffect(newTopicData);
    newTopicData_ = newTopicData;
}

void Bm18GameEffectHandler::SetTopicEffect(TopicData& topic) {
    auto& boards = topic.topicFruitDatas;
    BoardPlacement::Place(boards, PlacementArea(), sizes);
    // Boards beyond the pool's size are placed but get no object to show them.
    const std::size_t shown = std::min(boards.size(), fruitBaordsPool.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& position = boards[i].initialPosition;
        engine::Log::Info("水果看板位置 (" + std::to_string(position.x) + ", " + std::to_string(position.y) +
                          ")");
        if (auto* board = fruitBaordsPool[i])
            board->SetBoardEffect(engine::Random::Range(fruitBoardMinSpeed_, fruitBoardMaxSpeed_), boards[i]);
    }
    // Back layers first, so the front layer is drawn over them.
    for (int layer = TopicData::kLayerCount - 1; layer >= 0; --layer)
        for (std::size_t i = 0; i < shown; ++i)
            if (fruitBaordsPool[i] && boards[i].layer == layer)
                fruitBaordsPool[i]->gameObject().SetAsLastSibling();
}

void Bm18GameEffectHandler::SetFruitBoardsDefault() {
    for (auto* board : fruitBaordsPool)
        if (board) board->SetDefault();
}

void Bm18GameEffectHandler::PlayCorrectEffect() {
    if (!newTopicData_) return;
    // Inactive pool objects are passed over, so only boards on show are tipped.
    for (auto* board : fruitBaordsPool)
        if (board && board->gameObject().activeSelf() && board->fruitBoardData() &&
            board->fruitBoardData()->fruitType == newTopicData_->answerFruitType)
            board->PlayCorrectEffect();
}

void Bm18GameEffectHandler::PlayCurtainClose() {
    // Set as the fade begins, so curtainClosed() is true before the curtain is opaque.
    curtainClosed_ = true;
    FadeCurtain(1);
}

void Bm18GameEffectHandler::PlayCurtainOpen() {
    curtainClosed_ = false;
    FadeCurtain(0);
}

void Bm18GameEffectHandler::FadeCurtain(float to) {
    if (!curtainEffect) return;
    // Two fades at once would both write the curtain's colour each frame.
    if (fade_.isRunning()) StopRoutine(fade_);
    // A finished opening leaves the curtain inactive, so it has to be switched on before it can
    // fade in.
    curtainEffect->gameObject().SetActive(true);
    fade_ = StartRoutine(Fade(to));
}

engine::Routine Bm18GameEffectHandler::Fade(float to) {
    auto color = curtainEffect->color();
    // Starting from the present alpha lets a fade that replaces another go on without a jump: from
    // 0.3 towards 1, the halfway value is 0.65.
    const float from = color.a;
    for (double t = 0; t < kCurtainSeconds; t += engine::Time::deltaTime()) {
        color.a = from + (to - from) * static_cast<float>(t / kCurtainSeconds);
        curtainEffect->SetColor(color);
        co_await engine::NextFrame{};
    }
    // The loop stops once the time is up, usually short of the exact end value, so that is set
    // here.
    color.a = to;
    curtainEffect->SetColor(color);
    if (to <= 0) curtainEffect->gameObject().SetActive(false);
}

} // namespace Games::BM18
