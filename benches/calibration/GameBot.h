#pragma once

namespace calibration {

// How a player takes turns in a game.
enum class Pace {
    // Waits the player's answer delay after a topic opens (and after each of its own answers), then
    // answers once.
    Answer,
    // Looks at the board every look interval and hits up to hitsPerLook targets (whack and tap games).
    Look,
};

// A scripted player of one game. It reads the running game's objects (as the game's own tests do) to
// know the right answer, and answers through the game's buttons. The session decides when it acts
// and whether the answer is to be right.
class GameBot {
public:
    virtual ~GameBot() = default;

    [[nodiscard]] virtual Pace pace() const { return Pace::Answer; }
    // Once the game scene has loaded from the guide's start button.
    virtual void Start() {}
    // True while there is something to answer (or to hit) now.
    [[nodiscard]] virtual bool CanAct() = 0;
    // One answer (or one hit): the right one when `right`, otherwise a wrong one.
    virtual void Act(bool right) = 0;
};

} // namespace calibration
