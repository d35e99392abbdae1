/*
 * Compares the currency and amount that merchantPrice and campPrice pick for goods with a gold
 * price, a diamond price, both or neither.
 */
#include "managers/shops/ShopRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopPrices, TheMerchantAsksForDiamondsFirstAndTheCampForGold) {
    using enum ShopCurrency;
    // With one price set both shops agree. With 120 gold and 15 diamonds they part, and with
    // neither each falls back to its second choice at 0.
    const struct {
        int gold, diamonds;
        ShopPrice merchant, camp;
    } cases[] = {
        {120, 0, {Gold, 120}, {Gold, 120}},
        {0, 15, {Diamonds, 15}, {Diamonds, 15}},
        {120, 15, {Diamonds, 15}, {Gold, 120}},
        {0, 0, {Gold, 0}, {Diamonds, 0}},
    };
    for (const auto& [gold, diamonds, merchant, camp] : cases) {
        const auto goods = engine::make<GoodsData>();
        goods->price = gold;
        goods->diamondPrice = diamonds;
        SCOPED_TRACE(std::to_string(gold) + " gold, " + std::to_string(diamonds) + " diamonds");
        EXPECT_EQ(merchantPrice(*goods).currency, merchant.currency);
        EXPECT_EQ(merchantPrice(*goods).amount, merchant.amount);
        EXPECT_EQ(campPrice(*goods).currency, camp.currency);
        EXPECT_EQ(campPrice(*goods).amount, camp.amount);
    }
}

}  // namespace
