/*
 * Builds the card deck that the BM14 scenes hand to BM11's code: one face for each pairing of herb
 * and number, a shared back and three label sizes. Deck() returns a fresh CardSet by value and
 * keeps no state, so separate calls give independent decks with the same content.
 */
#include "games/bm14/Bm14Cards.h"

#include "framework/games/GameTheme.h"
#include "games/bm14/Bm14Scenes.h"

#include <array>
#include <string>

namespace Games::BM14 {

namespace {

constexpr const char* kTable = Bm14Scenes::kTable;
constexpr float kCorner = 24;
constexpr engine::ui::Color kFace{0.99f, 0.97f, 0.90f, 1};

struct Herb {
    const char* name;
    engine::ui::Color ink;
};

} // namespace

BM11::CardSet Bm14Cards::Deck() {
    // Names with distinct inks, so a card can be told by its colour too.
    constexpr std::array<Herb, kHerbs> herbs{{{"人參", {0.51f, 0.25f, 0.07f, 1}},
                                              {"枸杞", {0.65f, 0.08f, 0.10f, 1}},
                                              {"甘草", {0.41f, 0.31f, 0.03f, 1}},
                                              {"紅棗", {0.55f, 0.05f, 0.20f, 1}},
                                              {"薄荷", {0.07f, 0.37f, 0.18f, 1}},
                                              {"生薑", {0.42f, 0.30f, 0.00f, 1}},
                                              {"肉桂", {0.45f, 0.20f, 0.10f, 1}},
                                              {"蓮子", {0.18f, 0.31f, 0.58f, 1}}}};
    BM11::CardSet set;
    set.table = kTable;
    set.placeLabelSize = 72;
    set.buttonLabelSize = 56;
    set.demoLabelSize = 40;
    // Herbs run outside and numbers inside, so a face sits at herb * 3 + number - 1: the second
    // herb with number 2 is face 1 * 3 + 1 = 4 of 24.
    for (std::size_t herb = 0; herb < herbs.size(); ++herb)
        for (int number = 1; number <= kNumbers; ++number) {
            BM11::CardSprite card;
            card.body = {"", kFace, engine::ui::Image::Shape::Rectangle, kCorner};
            card.text = herbs[herb].name;
            card.ink = herbs[herb].ink;
            card.number = std::to_string(number);
            card.nameTable = kTable;
            // Entries count from 1 while the array counts from 0, so the order of the herbs must
            // match the string table: 枸杞 at index 1 gets KEY_HERB_2.
            card.nameEntry = "KEY_HERB_" + std::to_string(herb + 1);
            set.faces.push_back(std::move(card));
        }
    set.buttonBack =
        set.rowBack = {{"", {0.21f, 0.37f, 0.27f, 1}, engine::ui::Image::Shape::Rectangle, kCorner},
                       "?",
                       Common::GameTheme::kOnDark};
    return set;
}

} // namespace Games::BM14
