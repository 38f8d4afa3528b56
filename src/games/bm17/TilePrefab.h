#pragma once

#include "games/bm17/TileData.h"
#include "games/bm17/TileFace.h"

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Games::Common {
class FlipTurner;
}

namespace Games::BM17 {

// One tile object of the board's pool. It flies to its place, turns face up or down about its y axis
// and hands its tile to the rule manager when tapped. A tile without tile data is hidden, so it can be
// neither seen nor tapped.
class TilePrefab : public engine::Component {
public:
    using AnswerAction = std::function<void(const TileData&)>;

    engine::ui::Button* button_tile = nullptr;
    engine::ui::Text* text_face = nullptr;
    Common::FlipTurner* turner = nullptr;
    TileFace tileBack;
    // Board units per 1/60 s of game time.
    float moveSpeed = 50;
    // Canvas units per board unit.
    float boardScale = 1;

    void Initialize(AnswerAction answerAction, const std::vector<TileFace>* pairTileList,
                    const std::vector<TileFace>* confuseTileList);
    void OnTileButtonClicked();

    // Keeps the tile, shows the tile object and flies it to its place.
    engine::Routine SetTile(TileData tileData);
    engine::Routine MoveToTarget(engine::Vector3 target);
    // Turns face up (true) or down and waits for the turn to end.
    engine::Routine FlopTile(bool isAppear);
    // Starts the turn without waiting.
    void StartFlop(bool isAppear);
    void ClearTileDataData();
    void SwitchButtonEnable(bool enable);

    [[nodiscard]] const std::optional<TileData>& tileData() const { return tileData_; }
    [[nodiscard]] bool IsAppear() const { return isAppear_; }
    [[nodiscard]] bool isTurning() const { return turning_; }
    [[nodiscard]] bool isTappable() const;
    // Where it lies, in board units.
    [[nodiscard]] engine::Vector3 localPosition() const { return position_; }
    void SetLocalPosition(engine::Vector3 position);

    void OnEnable() override;

private:
    [[nodiscard]] const TileFace* FaceOf(const TileData& tile) const;
    void ShowFace(const TileFace& face);
    void EndFlop(bool isAppear);

    AnswerAction answerAction_;
    const std::vector<TileFace>* pairTileList_ = nullptr;
    const std::vector<TileFace>* confuseTileList_ = nullptr;
    std::optional<TileData> tileData_;
    engine::Vector3 position_;
    bool isAppear_ = false;
    bool turning_ = false;
};

} // namespace Games::BM17
