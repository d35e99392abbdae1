/*
 * Checks the texts that the store's clock and the reward records are turned into, at their limits
 * as well as for plain values.
 */
#include <gmock/gmock.h>

#include "Layer/store/StoreWidgets.h"
#include "foundation/RecordText.h"

namespace {

TEST(StoreTexts, ClockAndRewardTexts) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(store::clockText(3725), "01:02:05");
    // Hours don't roll over into days: 604800 / 3600 = 168.
    EXPECT_EQ(store::clockText(604800), "168:00:00");
    EXPECT_EQ(store::clockText(360000), "100:00:00");
    EXPECT_EQ(store::clockText(-5), "00:00:00") << "an offer that has ended";
    EXPECT_EQ(records::rewardText({90010, 93001}, {2, 1}), "90010,2;93001,1");
    EXPECT_EQ(records::rewardText({90010, 93001}, {2}), "90010,2") << "a goods id without a count";
    EXPECT_EQ(records::rewardText(std::vector<records::Goods>{}), "");
}

}  // namespace
