/*
 * Tests the rules that MailManager applies to mails it already holds: their order, which are done,
 * which can be received and whether the goods fit in the bag. No web peer takes part; list() puts
 * the mails straight into the manager. Sorting changes the manager's own list, so the order of the
 * calls within a test matters.
 */
#include <gmock/gmock.h>

#include "foundation/DataController.h"
#include "net/web/MailManager.h"
#include "tests/data/InventoryTest.h"

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kGold = 93001, kDiamonds = 93002, kHammers = 93011;

class MailRules : public InventoryTest {
protected:
    // The manager is not the fixture's own, so its mails are dropped here instead of staying for a
    // later user.
    ~MailRules() override { mails.initData(); }

    // The flags come last and default to false, so {2, {}} is an unread mail without rewards.
    struct Listed {
        int id;
        std::vector<MailRewardData> rewards;
        bool read = false;
        bool received = false;
    };
    void list(std::initializer_list<Listed> listed) {
        std::vector<std::unique_ptr<MailData>> made;
        for (const Listed& each : listed) {
            auto& mail = made.emplace_back(std::make_unique<MailData>());
            mail->id = each.id;
            mail->rewards = each.rewards;
            mail->hasRead = each.read;
            mail->hasReceivedReward = each.received;
        }
        mails.replaceMails(std::move(made));
    }
    std::vector<int> listedOrder() {
        std::vector<int> order;
        for (const auto& mail : mails.listedMails()) order.push_back(mail->id);
        return order;
    }
    // Helms are added until free + 1 more items no longer fit, which leaves at most `free` slots.
    // A bag that is fuller to begin with is left as it is.
    static void leaveFreeSlots(int free) {
        while (bag().overflowBagNum(free + 1) == 0) gain(kPlainHelm);
    }

    MailManager& mails = *MailManager::getInstance();
};

// Mail 1 is read and received, so it comes last in spite of its three rewards. Mail 2 has no
// reward to wait for, so reading it is enough to make it done.
TEST_F(MailRules, TheListShowsWhatWantsAttentionFirstAndADeleteOfAllTakesTheDoneMails) {
    list({{1, {{kGold, 1}, {kGold, 2}, {kGold, 3}}, true, true}, {2, {}}, {3, {{kDiamonds, 5}, {kPotion, 1}}}});
    EXPECT_THAT(listedOrder(), ElementsAre(3, 2, 1));
    EXPECT_THAT(mails.doneMailIds(), ElementsAre(1));

    ASSERT_NE(mails.readMail(2), nullptr);
    // Reading does not sort again: mail 2 still stands before mail 1 until listedMails() is next
    // called.
    EXPECT_THAT(mails.doneMailIds(), ElementsAre(2, 1)) << "in the order last listed";
    EXPECT_THAT(listedOrder(), ElementsAre(3, 1, 2)) << "of the done ones, the most rewards first";
    EXPECT_EQ(mails.mailDatas.front()->id, 3) << "the manager's own list is the one sorted";
}

// Mail 1 was received and mail 3 carries nothing, so neither is in the receipt. Mail 5 is in it
// although it was read, because its sword still waits.
TEST_F(MailRules, AReceiptTakesTheMailsWhoseRewardsWaitAndOnlyGoodsNeedRoom) {
    list({{1, {{kPotion, 2}}, true, true},
          {2, {{kDiamonds, 50}, {kPotion, 3}}},
          {3, {}},
          {4, {{kGold, 10}, {kHammers, 1}}},
          {5, {{kSword, 1}}, true}});
    MailReceipt all = mails.receiptOfAll();
    EXPECT_THAT(all.ids, ElementsAre(2, 4, 5)) << "read or not, what has not been received";
    EXPECT_EQ(all.fitsInBag, true);

    leaveFreeSlots(1);
    all = mails.receiptOfAll();
    EXPECT_THAT(all.ids, ElementsAre(2, 4, 5));
    EXPECT_EQ(all.fitsInBag, false) << "a potion and a sword";
    // Three potions do not fit into the one slot that is left.
    EXPECT_EQ(mails.receiptOf(2).fitsInBag, false);
    EXPECT_THAT(mails.receiptOf(4).ids, ElementsAre(4));
    EXPECT_EQ(mails.receiptOf(4).fitsInBag, true) << "currencies, the hammers among them, take no room";
    // An id that is not listed gives an empty receipt, not a failure.
    EXPECT_THAT(mails.receiptOf(99).ids, IsEmpty());

    list({});
    EXPECT_THAT(mails.receiptOfAll().ids, IsEmpty());
}

TEST_F(MailRules, TheMailBoxOpensOnAMailOnceAndThatMailIsRead) {
    list({{5, {}}, {6, {{kDiamonds, 1}}}});
    mails.openOnMail(5);
    EXPECT_EQ(mails.openMailId, 5);
    const MailData* shown = mails.readMail(5);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->id, 5);
    EXPECT_TRUE(shown->hasRead);
    // Reading the mail uses up the request to open it. Were the id kept, the mail box would open
    // on the same mail again.
    EXPECT_EQ(mails.openMailId, 0) << "the next drawing shows the list";
    EXPECT_EQ(DataController::getMailsHasRead(), "5");

    mails.openOnMail(99);
    // The request is used up here too, and no read mark is stored for an id that has no mail.
    EXPECT_EQ(mails.readMail(99), nullptr) << "a mail that has left the list";
    EXPECT_EQ(mails.openMailId, 0);
    EXPECT_EQ(DataController::getMailsHasRead(), "5");
}

}  // namespace
