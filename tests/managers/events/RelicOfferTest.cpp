/*
 * Checks that a text of three numbers picks a price and rewards, and that a text it does not know
 * falls back to a price of 100 with no rewards.
 */
#include "managers/events/RelicOffer.h"

#include "tests/support/TableTest.h"

namespace {

using RelicOffers = TableTest;

TEST_F(RelicOffers, ARelicSellsTheRowOfItsDifficultyAndFloorOrNothingForAHundred) {
    const RelicOffer found = RelicOffer::of("2;1003;5001");
    EXPECT_EQ(found.price, 70) << "the row of the second difficulty's third boss";
    EXPECT_FALSE(found.rewards.empty());
    EXPECT_EQ(RelicOffer::of("4;1005;7").price, 130);

    // An unknown first number, too few parts, too many parts and an empty text.
    for (const char* unknown : {"9;1003;5001", "2;1003", "2;1003;5001;1", ""}) {
        const RelicOffer none = RelicOffer::of(unknown);
        EXPECT_EQ(none.price, 100) << unknown;
        EXPECT_TRUE(none.rewards.empty()) << unknown;
    }
}

}  // namespace
