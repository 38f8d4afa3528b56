/*
 * Checks the row model of bm12 without a scene: three medicines, each with a position and a
 * picture, that move down one row at a drop while a new one is drawn at the top. The draws come
 * from the seeded engine random or from a scripted queue. The pictures carry their position in
 * their colour, so a picture that does not belong to its medicine's position is noticed.
 */
#include "games/bm12/MedicineRows.h"

#include "support/LogCapture.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

namespace {

using Games::BM12::DisplayMedicineData;
using Games::BM12::MedicineRows;

// Two pictures per position, told apart by their colour's red part: position + 0.1 × picture.
MedicineRows::PictureLists Pictures() {
    MedicineRows::PictureLists lists;
    for (int position = 0; position < 5; ++position)
        for (int picture = 0; picture < 2; ++picture)
            lists[static_cast<std::size_t>(position)].push_back(
                {"", {static_cast<float>(position) + 0.1f * static_cast<float>(picture), 0, 0, 1}});
    return lists;
}

int PositionOfPicture(const DisplayMedicineData& medicine) {
    // The cast cuts off the tenth that stands for the picture: 3.1 becomes 3.
    return static_cast<int>(medicine.sprite.color.r);
}

MedicineRows::Draw Script(std::deque<int>& draws) {
    // Holds the caller's queue by reference, so the queue must outlive the rows, and a test can
    // see how many draws were taken.
    return [&draws](int min, int) {
        if (draws.empty()) return min;
        const int next = draws.front();
        draws.pop_front();
        return next;
    };
}

TEST(Bm12MedicineRows, EveryMedicineStandsAboveABowlWithAPictureOfItsPosition) {
    std::set<int> positions;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        MedicineRows rows(Pictures(), MedicineRows::FromEngineRandom());
        rows.Initialize();
        for (int drop = 0; drop < 20; ++drop) {
            for (const auto* medicine : {&rows.top(), &rows.middle(), &rows.bottom()}) {
                ASSERT_GE(medicine->pos, 0);
                ASSERT_LT(medicine->pos, 5);
                ASSERT_EQ(PositionOfPicture(*medicine), medicine->pos);
                positions.insert(medicine->pos);
            }
            // Copies, because the drop changes what the rows hold.
            const auto top = rows.top(), middle = rows.middle();
            rows.Drop();
            ASSERT_EQ(rows.middle().pos, top.pos);
            ASSERT_EQ(rows.bottom().pos, middle.pos);
            ASSERT_EQ(rows.bottom().sprite.color.r, middle.sprite.color.r);
        }
    }
    // Without this, a draw range that leaves out a bowl would pass the checks above.
    EXPECT_EQ(positions.size(), 5u);
}

TEST(Bm12MedicineRows, RowsAreDrawnTopFirstAndADropDrawsOnlyTheTop) {
    // Pairs of draws: position, then picture.
    std::deque<int> draws{3, 1, 0, 0, 4, 1, 2, 0};
    MedicineRows rows(Pictures(), Script(draws));
    rows.Initialize();
    EXPECT_EQ(rows.top().pos, 3);
    EXPECT_FLOAT_EQ(rows.top().sprite.color.r, 3.1f);
    EXPECT_EQ(rows.middle().pos, 0);
    EXPECT_EQ(rows.bottom().pos, 4);
    rows.Drop();
    // Three rows take two draws each and the drop two more, which uses up all eight. A drop that
    // drew the lower rows again would run past the script.
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(rows.top().pos, 2);
    EXPECT_EQ(rows.middle().pos, 3);
    EXPECT_EQ(rows.bottom().pos, 0);
}

TEST(Bm12MedicineRows, APositionWithoutPicturesIsLoggedAndStillPlays) {
    support::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    auto lists = Pictures();
    lists[2].clear();
    // One number per row is enough, because an empty list takes no picture draw. If it did, the
    // second 2 would go to a picture and the bottom row would get the fallback value instead of 2.
    std::deque<int> draws{2, 2, 2};
    MedicineRows rows(lists, Script(draws));
    rows.Initialize();
    EXPECT_EQ(rows.top().pos, 2);
    EXPECT_TRUE(rows.top().sprite.sprite.empty());
    EXPECT_EQ(rows.bottom().pos, 2);
    EXPECT_FALSE(log.errors().empty());
    engine::Log::SetEchoToStderr(true);
}

} // namespace
