/*
 * Checks how a player's own row gets onto a leaderboard, and how the built-in heroes fill a board
 * and turn into profiles. placeOwnRow() changes the rows it is given and reports what it did and
 * where, so each case starts from fresh rows. rankAmongBuiltInHeroes() works out a rank from the
 * scores and returns the rows with it, and both can be handed on to placeOwnRow(). The tests that
 * need the sample's heroes and texts run on a fixture with its tables.
 */
#include <gtest/gtest.h>

#include "data/GoodsData.h"
#include "foundation/Text.h"
#include "managers/profile/BoardRows.h"
#include "net/GamePlayer.h"
#include "tests/support/TableTest.h"

namespace {

using Row = Orvane::Tolm::Msg::PlayerOnBoard;
using How = OwnRowPlace::How;

// Scores grow with the id, so ids 11, 12, 13 carry 1100, 1200 and 1300.
BoardRows rowsOf(std::initializer_list<std::uint32_t> ids) {
    BoardRows rows;
    for (const std::uint32_t id : ids) rows.push_back({id, "player " + std::to_string(id), {}, 100 * id});
    return rows;
}

/// The sample's built-in heroes and texts.
class BuiltInHeroes : public TableTest {};

}  // namespace

TEST(OwnRow, IsFoundOrPutInByRankNeverPastTheEnd) {
    struct Case {
        std::uint32_t userId;
        int rank;
        bool blackListed;
        How how;
        std::int64_t index;
        std::size_t count;
    };
    const Case cases[] = {
        {12, 5, false, How::Found, 1, 3},     // found: the rank does not move it
        {7, 2, false, How::Inserted, 1, 4},   // at its rank
        {7, 7, false, How::Inserted, 3, 4},   // a rank beyond the rows that came puts it last
        {7, 20, false, How::Inserted, 3, 4},  // the last rank that places
        {7, 35, false, How::Inserted, 3, 4},  // past it the row is appended
        {7, 0, false, How::Missing, -1, 3},   // unranked
        {7, 2, true, How::Missing, -1, 3},    // black-listed
    };
    for (const Case& c : cases) {
        BoardRows rows = rowsOf({11, 12, 13});
        // The row offered has id 7 throughout, while the search goes by the user id of the case.
        // User 12 is therefore found at index 1 and nothing is inserted, although the offered row
        // is another player's.
        const OwnRowPlace place = placeOwnRow(rows, {7, "me", {}, 5}, c.userId, c.rank, c.blackListed);
        EXPECT_EQ(place.how, c.how) << "rank " << c.rank;
        EXPECT_EQ(place.index, c.index) << "rank " << c.rank;
        ASSERT_EQ(rows.size(), c.count) << "rank " << c.rank;
        // The index is used only after an insertion, since a missing row reports -1, which would
        // become a huge number as an unsigned index.
        if (c.how == How::Inserted) EXPECT_EQ(rows[static_cast<std::size_t>(c.index)].playerId, 7u);
    }
}

TEST(OwnRow, AmongTheBuiltInHeroesTheWeakestOfAllDropsOff) {
    BoardRows heroes;
    // Ten heroes with scores from 1000 down to 100.
    for (std::uint32_t entry = 1; entry <= 10; ++entry) heroes.push_back({entry, "hero", {}, 1100 - 100 * entry});

    // Six heroes, from 1000 to 500, stand above 450, so the player's rank is 7 and his index 6.
    // That makes eleven rows, and the last one goes.
    const BuiltInBoard strong = rankAmongBuiltInHeroes(heroes, {0, "me", {}, 450});
    EXPECT_EQ(strong.ownRank, 7);
    ASSERT_EQ(strong.rows.size(), 10u);
    EXPECT_EQ(strong.rows[6].playerId, 0u);
    EXPECT_EQ(strong.rows.back().score, 200u) << "the hero with 100 is gone";

    // With 50 the player ranks eleventh and is himself the row that drops off, but the rank is
    // still reported. Handed to placeOwnRow(), rank 11 puts him back at index 10, behind the ten
    // heroes.
    BuiltInBoard weak = rankAmongBuiltInHeroes(heroes, {0, "me", {}, 50});
    EXPECT_EQ(weak.ownRank, 11);
    ASSERT_EQ(weak.rows.size(), 10u) << "the player himself was the weakest";
    const OwnRowPlace place = placeOwnRow(weak.rows, {0, "me", {}, 50}, 0, weak.ownRank, false);
    EXPECT_EQ(place.index, 10);
    EXPECT_EQ(weak.rows.size(), 11u);
}

TEST(OwnRow, ScoresCompareAsUnsignedNumbers) {
    // Read as a signed 32-bit number, 0x80000000 would be negative and rank behind the hero's 10.
    const BuiltInBoard board = rankAmongBuiltInHeroes({{1, "hero", {}, 10}}, {0, "me", {}, 0x80000000u});
    EXPECT_EQ(board.ownRank, 1);
}

TEST(HeroEquipment, TextsSplitIntoPiecesWithoutEmptyOnes) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"10001|20001", {"10001", "20001"}},
                                                                      {"10001||20001|", {"10001", "20001"}},
                                                                      {"", {}},
                                                                      {"|", {}},
                                                                      {"30001", {"30001"}}};
    for (const auto& [text, pieces] : cases) EXPECT_EQ(splitPieces(text, "|"), pieces) << text;
}

// The last of the four floors that is not zero decides: {12, 30, 5, 2} shows 2 under the fourth
// difficulty's name, and a player with only the first floor gets the bare number. A depth counts
// 100 floors to a difficulty, so 101 is floor 1 of the second and 350 floor 50 of the fourth.
TEST_F(BuiltInHeroes, TheDeepestFloorNamesTheHardestDifficultyReached) {
    struct Case {
        std::array<int, 4> floors;
        std::string shown;
    };
    const Case cases[] = {
        {{12, 30, 0, 0}, "(" + localText(912036) + ") 30"},
        {{12, 30, 5, 2}, "(" + localText(912162) + ") 2"},
        {{100, 100, 50, 0}, "(" + localText(912143) + ") 50"},
        {{12, 0, 0, 0}, "12"},
        {floorsOfDepth(100), "100"},
        {floorsOfDepth(101), "(" + localText(912036) + ") 1"},
        {floorsOfDepth(350), "(" + localText(912162) + ") 50"},
    };
    for (const Case& c : cases) {
        auto player = engine::make<GamePlayer>();
        player->setMaxGameFloor(c.floors[0]);
        player->setMaxGameFloor2(c.floors[1]);
        player->setMaxGameFloor3(c.floors[2]);
        player->setMaxGameFloor4(c.floors[3]);
        EXPECT_EQ(deepestFloorText(*player), c.shown);
    }
}

TEST_F(BuiltInHeroes, AHeroBecomesAProfileWithHisValuesAndGildedPieces) {
    const BoardRows rows = builtInHeroRows();
    ASSERT_GE(rows.size(), 10u) << "enough heroes for the list to scroll";
    EXPECT_EQ(rows[0].playerId, 1u);

    // The profile is looked up by the number that the row carries as its player id, so the list
    // and the profiles must agree on it.
    engine::RefPtr<GamePlayer> hero = builtInHeroProfile(rows[0].playerId);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->getNickName(), rows[0].nickName);
    EXPECT_TRUE(hero->getIconURL().empty());
    EXPECT_GE(hero->getModelEye(), 1001);
    EXPECT_LE(hero->getModelEye(), 1010);
    EXPECT_GE(hero->getModelHelm(), 2990);
    EXPECT_LE(hero->getModelHelm(), 2999);
    EXPECT_FALSE(hero->getEquipmentDatas().empty());
    for (const auto& piece : hero->getEquipmentDatas()) {
        EXPECT_TRUE(piece->gold_point);
        EXPECT_GE(piece->rare, 3);
    }
    EXPECT_FALSE(builtInHeroProfile(99999)) << "no such entry";
}
