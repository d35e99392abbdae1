/*
 * Runs three ways of crediting a gain under killAtEveryWrite: a bundle added directly, a gift
 * code's answer and a mail's receipt. Each test passes a step that writes the gain and a check
 * that reads the save back, and the check accepts either nothing of the gain or the whole of it
 * once. For the code and the mail, owed::ask writes the request before the kills begin. While that
 * request is still listed as asked, no part of its gain may be in the save.
 */
#include <memory>

#include "app/Services.h"
#include "data/Struct_OrvaneReward.h"
#include "foundation/DataController.h"
#include "managers/owed/GiftCodes.h"
#include "managers/owed/OwedGoods.h"
#include "net/web/MailManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/WriteKills.h"

using owed::Source;

namespace {

/// A new game whose bag has room, with the application's services, as the answers of the web services find it.
class OwedGoodsKills : public InventoryTest {
protected:
    OwedGoodsKills() {
        openServices();
        DataController::setWebUserID("7");
    }

    static int goldSaved() { return GameController::DB_getGold(kNormal, false); }
    static int diamondsSaved() { return GameController::DB_getDiamond(DataController::DB_NAME); }
    /// Read afresh from the save.
    static int potionsSaved() {
        EXPECT_TRUE(bag().updateData(kNormal, false));
        return bag().getUseItemNum(sample::kPotion);
    }
    static int owedRows() { return static_cast<int>(owed::owedGoods().size()); }

    /// Paid once and whole: the gain is either owed or in the bag, never both and never neither.
    static bool paidOnce(int potions) {
        // With potions = 2, one owed row and 0 in the bag passes, and so does no row and 2 in the
        // bag. One row with 2 in the bag would be paid twice, no row with 0 would be lost, and a
        // part such as 1 fails either way.
        const int inBag = potionsSaved();
        return (owedRows() == 1 && inBag == 0) || (owedRows() == 0 && inBag == potions);
    }

    static engine::HttpResponse answer(std::string body) {
        return {.succeeded = true, .status = 200, .body = std::move(body)};
    }
};

TEST_F(OwedGoodsKills, AKillAtAnyWriteOfABundleLeavesItUngrantedOrItsCurrenciesPaidAndItsGoodsOwedOrInTheBag) {
    const int gold = goldSaved();
    const int kills = killAtEveryWrite(
        [] {
            Struct_OrvaneReward* bundle = Struct_OrvaneReward::create();
            bundle->_goldNum = 10;
            bundle->goods.emplace_back(make(sample::kPotion, 2));
            EXPECT_TRUE(OwedGoods::getInstance()->addOrvaneRewards(bundle));
        },
        [gold] {
            // The gold tells which side of the commit the kill fell on. At the old sum there may
            // be neither row nor potion; any sum other than 10 more fails.
            if (goldSaved() == gold) return owedRows() == 0 && potionsSaved() == 0;
            return goldSaved() == gold + 10 && paidOnce(2);
        });
    // A step that wrote nothing would satisfy the check without testing it, so at least two kills
    // are demanded.
    EXPECT_GE(kills, 2);
}

TEST_F(OwedGoodsKills, AKillAtAnyWriteOfAGiftCodesAnswerLeavesTheCheckToAskAgainOrItsBundleCreditedOnce) {
    const std::string asked = owed::ask(Source::GiftCode, "WELCOME");
    const int gold = goldSaved(), diamonds = diamondsSaved();
    const int kills = killAtEveryWrite(
        [asked] {
            giftCodes::onAnswer(asked, answer(R"({"json":{"success":true,"_crystalNum":100,"_goldNum":500,)"
                                              R"("GoodsData":[{"id":90030,"numb":2}]}})"));
        },
        [gold, diamonds, asked] {
            // The request must come back under the same id, since that id is what a later answer
            // is credited to.
            if (!owed::asked(Source::GiftCode).empty())
                return owed::asked(Source::GiftCode).front().id == asked && goldSaved() == gold &&
                       diamondsSaved() == diamonds && owedRows() == 0 && potionsSaved() == 0;
            return goldSaved() == gold + 500 && diamondsSaved() == diamonds + 100 && paidOnce(2);
        });
    EXPECT_GE(kills, 2);
}

TEST_F(OwedGoodsKills, AKillAtAnyWriteOfAMailsReceiptLeavesItToAskAgainOrItsRewardsCreditedOnce) {
    auto mail = std::make_unique<MailData>();
    mail->id = 11;
    mail->rewards = {{93002, 50}, {sample::kPotion, 3}};
    std::vector<std::unique_ptr<MailData>> mails;
    mails.push_back(std::move(mail));
    MailManager::getInstance()->replaceMails(std::move(mails));
    const std::string asked = owed::ask(Source::Mail, "11", "93002,50;90030,3");
    const int diamonds = diamondsSaved();
    const int kills = killAtEveryWrite(
        [asked] {
            MailManager& manager = *MailManager::getInstance();
            // Set on each run of the step, so that the answer meets the same values whatever an
            // earlier run left in the manager.
            manager.canRequestReward = false;
            manager.receiveAnswerCount = 0;
            manager.onReceiptAnswer(answer(R"({"status":0,"data":"11"})"), asked, 1);
        },
        [diamonds, asked] {
            // Three states pass: still asked with nothing credited, one row owed with the diamonds
            // unchanged, or 50 diamonds and 3 potions with no row. Diamonds paid while the potions
            // are still owed would fail, which paidOnce alone would let through.
            if (!owed::asked(Source::Mail).empty())
                return owed::asked(Source::Mail).front().id == asked && diamondsSaved() == diamonds &&
                       owedRows() == 0 && potionsSaved() == 0;
            // Currencies and goods of a mail are handed over together.
            if (diamondsSaved() == diamonds) return owedRows() == 1 && potionsSaved() == 0;
            return diamondsSaved() == diamonds + 50 && owedRows() == 0 && potionsSaved() == 3;
        });
    EXPECT_GE(kills, 2);
}

}  // namespace
