/*
 * Builds the deck suit by suit, so a face's index is suit * 13 + rank, both counted from 0: the 10
 * of ♦ is 2 * 13 + 9 = 35. Reordering suits or ranks changes which card an index means.
 */
#include "games/bm11/Bm11Cards.h"

#include "framework/games/GameTheme.h"
#include "games/bm11/Bm11Scenes.h"

#include <array>

namespace Games::BM11 {

namespace {

constexpr engine::ui::Color kFace{1, 1, 1, 1};
constexpr engine::ui::Color kBlackInk{0.08f, 0.08f, 0.10f, 1};
constexpr engine::ui::Color kRedInk{0.68f, 0.07f, 0.10f, 1};
constexpr float kCorner = 24;

} // namespace

CardSet Bm11Cards::Deck() {
    CardSet set;
    set.table = Bm11Scenes::kTable;
    constexpr std::array<const char*, 4> suits{"♠", "♥", "♦", "♣"};
    constexpr std::array<const char*, 13> ranks{"A", "2", "3",  "4", "5", "6", "7",
                                                "8", "9", "10", "J", "Q", "K"};
    for (std::size_t suit = 0; suit < suits.size(); ++suit)
        for (const char* rank : ranks) {
            CardSprite card;
            card.body = {"", kFace, engine::ui::Image::Shape::Rectangle, kCorner};
            card.text = suits[suit];
            card.number = rank;
            // Suits 1 and 2 are ♥ and ♦ in the array above; the test goes by position and must
            // follow any reordering.
            card.ink = suit == 1 || suit == 2 ? kRedInk : kBlackInk;
            set.faces.push_back(std::move(card));
        }
    // Two different backs, so that covered buttons and the covered row can be told apart.
    set.buttonBack = {{"", {0.52f, 0.13f, 0.17f, 1}, engine::ui::Image::Shape::Rectangle, kCorner},
                      "♠ ♥\n♦ ♣",
                      {1, 0.86f, 0.86f, 1}};
    set.rowBack = {{"", {0.13f, 0.33f, 0.62f, 1}, engine::ui::Image::Shape::Rectangle, kCorner},
                   "?",
                   Common::GameTheme::kOnDark};
    return set;
}

} // namespace Games::BM11
