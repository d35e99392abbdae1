/*
 * Runs paid card actions through killAtEveryWrite and judges each outcome from what is stored, not
 * from what the action returned. Each test hands over the action and a check that must hold
 * whether or not the action got through: the price is gone, or the bonus stored, exactly when the
 * card row shows the change. The price tests take a Saved snapshot first, and the check compares a
 * new one with it. Each returned count must be at least one, since a run without a kill would
 * prove nothing.
 */
#include <fmt/format.h>

#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "tests/managers/cards/CardsTest.h"
#include "tests/support/WriteKills.h"

using namespace sample;

namespace {

/// The card row and the money as a fresh process finds them.
struct Saved {
    int gold, diamonds, level, exp, specialRefines;
    std::string casting;

    // Without a card row the numbers become -1 and the casting text is empty, so a snapshot can be
    // taken and compared in that case too.
    static Saved now() {
        const auto row = sql::firstRow("select * from card_table where id = 1");
        return {GameController::DB_getGold(TOLM_MODE_NORMAL, false),
                GameController::getDiamond(DataController::DB_NAME),
                row ? row->getInt("level") : -1,
                row ? row->getInt("exp") : -1,
                row ? row->getInt("specialNumber") : -1,
                row ? row->getString("casting") : ""};
    }
};

}  // namespace

TEST_F(CardsTest, AKillAtAnyWriteOfADiamondRefineLeavesTheDiamondsSpentExactlyWhenTheExperienceIsThere) {
    setDiamonds(100);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(cards().commitDataToDB()) << "a row to refine, as a game whose cards have changed once has";
    }
    const Saved before = Saved::now();
    const int kills = killAtEveryWrite(
        [] {
            notActedOn(MonsterCardManager::getInstance()->addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Special), "judged");
        },
        [before] {
            const Saved after = Saved::now();
            // The stored refine count tells which side of the change the kill fell on. From 100
            // diamonds, a counted refine must leave 95 and a changed level or experience; an
            // uncounted one must leave 100 and both as they were.
            const bool refined = after.specialRefines == before.specialRefines + 1;
            return after.diamonds == before.diamonds - (refined ? 5 : 0) &&
                   (std::pair(after.level, after.exp) != std::pair(before.level, before.exp)) == refined;
        });
    EXPECT_GE(kills, 1);
}

TEST_F(CardsTest, AKillAtAnyWriteOfACastingOrAHurryLeavesThePriceTakenExactlyWhenTheSlotHasMoved) {
    own({kMouseCard});
    cards().cardBookLevel = 3;
    cards().updateCardDatas();
    cards().intoTheCardSlot(1, cards().getCardDataById(kMouseCard).get());
    setGold(1000);
    setDiamonds(100);
    Saved before = Saved::now();
    int kills = killAtEveryWrite(
        [] {
            MonsterCardManager& cards = *MonsterCardManager::getInstance();
            notActedOn(cards.intoTheCardSlotUpgrade(cards.getCastingData(1).get()), "judged");
        },
        [before] {
            const Saved after = Saved::now();
            // Any change in the stored casting text counts as the upgrade having started. From
            // 1000 gold the check then accepts 800 with a changed text and 1000 with the old one,
            // and nothing else.
            const bool cast = after.casting != before.casting;
            return after.gold == before.gold - (cast ? 200 : 0);
        });
    EXPECT_GE(kills, 1);

    ASSERT_EQ(cards().intoTheCardSlotUpgrade(cards().getCastingData(1).get()), 0);
    // The mouse's upgrade takes five minutes, so a minute later 240 seconds are left. That is 240
    // / 60 + 1 = 5 units, or 10 diamonds at two each.
    DataController::setNetWorkTime(kMonday + 60);
    // The snapshot is taken again because the cast has changed both the gold and the casting text;
    // the check below copies it when the lambda is made.
    before = Saved::now();
    kills = killAtEveryWrite(
        [] {
            MonsterCardManager& cards = *MonsterCardManager::getInstance();
            notActedOn(cards.accelerationCastingTime(cards.getCastingData(1).get()), "judged");
        },
        [before] {
            const Saved after = Saved::now();
            const bool hurried = after.casting != before.casting;
            return after.diamonds == before.diamonds - (hurried ? 5 * kMinutePrice : 0);
        });
    EXPECT_GE(kills, 1);
}

TEST_F(CardsTest, AKillAtAnyWriteOfACardSetInTheMosaicLeavesItsBonusStoredExactlyWhenTheCardIsSet) {
    own({kMouseCard});
    const int kills = killAtEveryWrite(
        [] {
            MonsterCardManager& cards = *MonsterCardManager::getInstance();
            cards.mosaicCardForSlot(cards.getCardDataById(kMouseCard).get(), 1, 1);
        },
        [] {
            const auto row = sql::firstRow("select * from card_table where id = 1");
            // No buffs stored at all before the first.
            const sql::Access access;
            const auto bonus =
                DBUtil::tableIsExist("table_Tolm_Buff")
                    ? sql::firstRow(fmt::format("select count(*) as held from table_Tolm_Buff where tolm_buff_id = {}",
                                                kAttackBonus))
                    : std::nullopt;
            // The fields are card, level, new mark, page and slot, so this text means the mouse
            // card at level 1 in slot 1 of page 1. A missing buff table counts as no bonus, which
            // is right only while the card is not set.
            const bool set = row && row->getString("cardData") == "11;1;1;1;1";
            return (bonus && bonus->getInt("held") == 1) == set;
        });
    EXPECT_GE(kills, 1);
}
