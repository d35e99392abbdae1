#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/Struct_OrvaneReward.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/owed/OwedGoods.h"
#include "state/StoredManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/FullBagAnswers.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"

using owed::Source;

namespace {

/// Also keeps what he was told and, when asked to, the OK of the last goods shown, for the test to give; otherwise that
/// dialog is left unanswered as a game that ends leaves it.
struct Player final : FullBagAnswers {
    Notice tell(std::string text, Answer onOk) override {
        told.push_back(std::move(text));
        if (onOk) onOk();
        return {};
    }
    Notice showGoods(Goods goods, Currencies currencies, std::vector<int> amounts, Answer onOk) override {
        if (keepShownOk) shownOk = std::move(onOk);
        return FullBagAnswers::showGoods(std::move(goods), std::move(currencies), std::move(amounts), {});
    }
    std::vector<std::string> told;
    bool keepShownOk = false;
    Answer shownOk;
};

class OwedGoodsRules : public InventoryTest {
protected:
    OwedGoodsRules() { goods().forget(); }
    ~OwedGoodsRules() override { goods().forget(); }

    static OwedGoods& goods() { return *OwedGoods::getInstance(); }

    /// Forgets all that the game holds in memory, a question left open included, and reads the save again.
    void reopen() {
        player.forget();
        goods().forget();
        sole::makeAnew<GameController>();
        DBUtil::releaseFiles();
        game().updateData(kNormal, false);
        reloadInTown();
    }

    /// The town offers what is owed, and the player closes each dialog in turn.
    static void takeAllOwed() {
        for (int dialogs = 0; dialogs < 5; ++dialogs) goods().offerOwed();
    }

    static Struct_OrvaneReward* bundle(int gold, std::initializer_list<std::pair<int, int>> goodsAndCounts) {
        Struct_OrvaneReward* made = Struct_OrvaneReward::create();
        made->_goldNum = gold;
        for (const auto [id, count] : goodsAndCounts) made->goods.emplace_back(InventoryTest::make(id, count));
        return made;
    }

    Player player;
};

TEST_F(OwedGoodsRules, ABundlesCurrenciesComeAtOnceAndItsGoodsInTurnOnceTheBagHasRoom) {
    const int gold = game().getGold(kNormal);
    fillBag(sample::kSword);
    ASSERT_TRUE(goods().addOrvaneRewards(bundle(10, {{sample::kPotion, 2}})));
    ASSERT_TRUE(goods().addOrvaneRewards(bundle(5, {{sample::kMap, 1}})));
    EXPECT_EQ(GameController::DB_getGold(kNormal, false), gold + 15) << "both bundles' gold, in the save";
    ASSERT_TRUE(player.makeRoom) << "the first bundle's bag-full question";
    EXPECT_EQ(player.offeredCounts(), (std::map<int, int>{{sample::kPotion, 2}}));
    EXPECT_THAT(player.atRisk, testing::Each(0)) << "the gold is paid already: the question puts none of it at risk";
    EXPECT_EQ(OwedGoods::owedCount(), 2);

    // The game ends at the question; the next start offers both again, the oldest first.
    reopen();
    EXPECT_EQ(game().getGold(kNormal), gold + 15) << "not granted twice";
    makeRoom(sample::kSword, 2);
    takeAllOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 2);
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 1);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    ASSERT_NE(bag().getGoldPointItem(sample::kPotion, true), nullptr) << "items that come in town are gilded";
}

// The player goes to make room from the bag-full question, the game ends while the bag is open, and the next start
// asks again: the goods come once, when a bag closes with room for them.
TEST_F(OwedGoodsRules, GoodsLeftAtTheBagFullQuestionReachTheBagOnceWhenItClosesWithRoom) {
    fillBag(sample::kSword);
    ASSERT_TRUE(goods().addOrvaneRewards(bundle(0, {{sample::kPotion, 2}})));
    ASSERT_TRUE(player.makeRoom);
    player.makeRoom();
    reopen();

    goods().offerOwed();
    ASSERT_TRUE(player.makeRoom) << "asked again after the restart";
    player.makeRoom();
    goods().closeBagCallback();
    ASSERT_TRUE(player.makeRoom) << "a bag closed without room asks again";
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 0);
    player.makeRoom();
    makeRoom(sample::kSword, 1);
    goods().closeBagCallback();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 2);
    EXPECT_EQ(OwedGoods::owedCount(), 0);

    goods().closeBagCallback();
    reopen();
    takeAllOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 2) << "handed over once";
}

// Another program locks the save while the player looks at what he received: his OK offers the next debt, which the
// save cannot tell. What he received is his, so no box says that nothing has changed; the rest stays owed, with no read
// taken for an empty queue or a full bag, and an offer that he asks for under the lock tells him once. The next offer
// once the lock has gone hands it over, once.
TEST_F(OwedGoodsRules, AnOfferWhileTheSaveIsLockedTellsOnceAndTheNextHandsTheGoodsOverOnce) {
    {
        sql::Transaction owing;
        ASSERT_NE(goods().oweBundle(bundle(0, {{sample::kPotion, 2}})), 0);
        ASSERT_NE(goods().oweBundle(bundle(0, {{sample::kMap, 1}})), 0);
        ASSERT_TRUE(owing.commit());
    }
    player.keepShownOk = true;
    goods().offerOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 2);
    ASSERT_TRUE(player.shownOk) << "the first debt's goods are shown";
    {
        const LockedSave locked;
        std::exchange(player.shownOk, {})();
        EXPECT_TRUE(player.told.empty()) << "the goods shown were given";
        EXPECT_FALSE(player.shownOk);
        goods().offerOwed();
        EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)}) << "an offer asked under the lock";
    }
    EXPECT_EQ(OwedGoods::owedCount(), 1);
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 0);
    goods().offerOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 1);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    std::exchange(player.shownOk, {})();
    player.keepShownOk = false;
    reopen();
    takeAllOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 2) << "handed over once";
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 1) << "handed over once";
    EXPECT_EQ(player.told.size(), 1u);
}

// A row paid for and offered by itself (a relic's goods, a play's prizes) while another program holds the save: he is
// told once, the goods stay owed, and what the caller does after them waits for their hand-over at the next offer.
TEST_F(OwedGoodsRules, ARowOfferedWhileTheSaveIsLockedTellsOnceAndStaysOwedWithWhatFollowsIt) {
    long long row = 0;
    {
        sql::Transaction owing;
        row = goods().oweBundle(bundle(0, {{sample::kPotion, 2}}));
        ASSERT_TRUE(owing.commit());
    }
    ASSERT_NE(row, 0);
    int followed = 0;
    {
        const LockedSave locked;
        goods().offerWith(row, [&followed] { ++followed; });
        EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
        EXPECT_EQ(followed, 0) << "not as if the row owed nothing";
    }
    EXPECT_EQ(OwedGoods::owedCount(), 1);
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 0);
    goods().offerOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 2);
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    EXPECT_EQ(player.told.size(), 1u);
}

// Another program's read, under way as the hand-over commits, holds it off: he is told that another program holds the
// save, not that the device is full, and the goods stay owed for the next offer, which hands them over once.
TEST_F(OwedGoodsRules, AHandOverWhoseCommitAnotherProgramHoldsOffIsToldAsHeldAndStaysOwed) {
    {
        sql::Transaction owing;
        ASSERT_NE(goods().oweBundle(bundle(0, {{sample::kPotion, 2}})), 0);
        ASSERT_TRUE(owing.commit());
    }
    {
        const LockedSave reading(LockedSave::Reading);
        goods().offerOwed();
        EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    }
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 0);
    EXPECT_EQ(OwedGoods::owedCount(), 1);
    goods().offerOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 2);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    EXPECT_EQ(player.told.size(), 1u);
}

// The bag that he opened to make room closes while another program holds the save: he is told once, and the goods stay
// owed, the very ones he was shown, to come at the next offer.
TEST_F(OwedGoodsRules, ABagClosedWhileTheSaveIsLockedLeavesTheVeryGoodsOwedForTheNextOffer) {
    fillBag(sample::kSword);
    ASSERT_TRUE(goods().addOrvaneRewards(bundle(0, {{sample::kArmor, 1}})));
    ASSERT_TRUE(player.makeRoom);
    const GoodsData* shown = player.offered.at(0).get();
    std::exchange(player.makeRoom, {})();
    makeRoom(sample::kSword, 1);
    {
        const LockedSave locked;
        goods().closeBagCallback();
        EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    }
    EXPECT_EQ(OwedGoods::owedCount(), 1);
    goods().offerOwed();
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    ASSERT_EQ(player.offered.size(), 1u);
    EXPECT_EQ(player.offered[0].get(), shown) << "the goods that he was shown";
    EXPECT_EQ(player.told.size(), 1u);
}

TEST_F(OwedGoodsRules, LettingGoOnAFullBagDropsThatBundlesGoodsOnlyAndTheNextFollows) {
    fillBag(sample::kSword);
    EXPECT_TRUE(goods().addOrvaneRewards(bundle(0, {{sample::kSword, 1}})));
    EXPECT_TRUE(goods().addOrvaneRewards(bundle(0, {{sample::kMap, 1}})));
    ASSERT_TRUE(player.letGo);
    makeRoom(sample::kSword, 1);
    player.letGo();
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 1) << "the next bundle went through the bag check";
    reopen();
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 1);
}

TEST_F(OwedGoodsRules, PaidGoodsStayOwedUntilTheyAreInTheBagOnceOrLetGo) {
    const std::string potions = std::to_string(sample::kPotion) + ",3";
    fillBag(sample::kSword);
    int done = 0;

    // Paid into a full bag, and the game ends while the player thinks it over.
    EXPECT_TRUE(goods().oweAndOffer(Source::Paid, potions, [&done] { ++done; }));
    ASSERT_TRUE(player.makeRoom) << "the bag-full question was not asked";
    reopen();
    EXPECT_EQ(OwedGoods::owedCount(), 1);
    EXPECT_EQ(done, 0);

    // Offered again, he makes room, and they come in as the bag closes.
    goods().offerOwed();
    ASSERT_TRUE(player.makeRoom);
    goods().offerOwed();
    makeRoom(sample::kSword, 1);
    player.makeRoom();
    goods().closeBagCallback();
    reopen();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 3) << "in the bag once, though offered twice";
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    goods().offerOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 3);

    // Paid again into a full bag and let go: owed no more, as the question warns.
    fillBag(sample::kSword);
    EXPECT_TRUE(goods().oweAndOffer(Source::Paid, std::to_string(sample::kPick) + ",2", [&done] { ++done; }));
    ASSERT_TRUE(player.letGo);
    player.letGo();
    EXPECT_EQ(done, 1);
    reopen();
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    EXPECT_EQ(bag().getUseItemNum(sample::kPick), 0);
}

TEST_F(OwedGoodsRules, InARunOnlyTheRunsOwnFindsAreHandedOverAndTheTownsDebtsWait) {
    saveCycle::createTables();
    ASSERT_TRUE(owed::owe(Source::Paid, std::to_string(sample::kPick) + ",2"));
    game().currentScene = GameScene::Dungeon;
    EXPECT_TRUE(goods().addOrvaneRewards(bundle(0, {{sample::kMap, 1}})));
    takeAllOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 1);
    EXPECT_EQ(bag().getUseItemNum(sample::kPick), 0);
    EXPECT_EQ(OwedGoods::owedCount(), 1);

    game().currentScene = GameScene::Town;
    takeAllOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPick), 2);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
}

TEST_F(OwedGoodsRules, InARunAFindIsHandedOverOnlyWithTheRunsCommit) {
    saveCycle::createTables();
    game().currentScene = GameScene::Dungeon;
    {
        const RefusedRunCommits refused;
        EXPECT_TRUE(goods().addOrvaneRewards(bundle(0, {{sample::kMap, 1}})));
        EXPECT_EQ(refused.asked, 1);
    }
    EXPECT_EQ(OwedGoods::owedCount(), 1) << "the find waits in the save";
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 0);

    takeAllOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 1);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    game().currentScene = GameScene::Town;
}

TEST_F(OwedGoodsRules, ARequestIsCreditedOnceHoweverOftenItsAnswerComes) {
    const int diamonds = GameController::DB_getDiamond(DataController::DB_NAME);
    const std::string asked = owed::ask(Source::Mail, "11", "93002,50");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(owed::asked(Source::Mail).size(), 1u);
    EXPECT_EQ(OwedGoods::owedCount(), 0) << "nothing is owed before the service answers";

    for (int answers = 0; answers < 3; ++answers) EXPECT_TRUE(goods().creditAsked({asked}));
    EXPECT_TRUE(owed::asked(Source::Mail).empty());
    goods().offerOwed();
    goods().offerOwed();
    EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), diamonds + 50);

    Struct_OrvaneReward* answer = bundle(7, {});
    const std::string code = owed::ask(Source::GiftCode, "WELCOME");
    const int gold = GameController::DB_getGold(kNormal, false);
    EXPECT_TRUE(goods().creditBundle(code, answer));
    EXPECT_TRUE(goods().creditBundle(code, bundle(7, {})));
    EXPECT_EQ(GameController::DB_getGold(kNormal, false), gold + 7);
}

// A service's answer that comes while another program holds the save credits nothing and tells once: the request
// stays asked, and the answer asked for again is credited once.
TEST_F(OwedGoodsRules, AnAnswerThatComesWhileTheSaveIsLockedLeavesTheRequestAskedAndTellsOnce) {
    const int diamonds = GameController::DB_getDiamond(DataController::DB_NAME);
    const int gold = GameController::DB_getGold(kNormal, false);
    const std::string mail = owed::ask(Source::Mail, "11", "93002,50");
    const std::string code = owed::ask(Source::GiftCode, "WELCOME");
    ASSERT_FALSE(mail.empty() || code.empty());
    {
        const LockedSave locked;
        EXPECT_FALSE(goods().creditAsked({mail}));
        EXPECT_FALSE(goods().creditBundle(code, bundle(7, {})));
    }
    EXPECT_EQ(player.told, std::vector<std::string>(2, localText(kUnreadableText)));
    EXPECT_EQ(owed::asked(Source::Mail).size(), 1u);
    EXPECT_EQ(owed::asked(Source::GiftCode).size(), 1u);

    EXPECT_TRUE(goods().creditAsked({mail}));
    EXPECT_TRUE(goods().creditBundle(code, bundle(7, {})));
    EXPECT_TRUE(goods().creditBundle(code, bundle(7, {})));
    takeAllOwed();
    EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), diamonds + 50);
    EXPECT_EQ(GameController::DB_getGold(kNormal, false), gold + 7);
}

TEST_F(OwedGoodsRules, GoodsWhoseHandOverTheSaveRefusesAreNeitherShownNorHeldAndComeOnceLater) {
    struct : FullBagAnswers {
        Notice tell(std::string text, Answer onOk) override {
            told.push_back(std::move(text));
            if (onOk) onOk();
            return {};
        }
        std::vector<std::string> told;
    } refusedPlayer;
    const int diamonds = GameController::DB_getDiamond(DataController::DB_NAME);
    ASSERT_TRUE(owed::owe(Source::Mail, fmt::format("93002,50;{},3", sample::kPotion)));
    {
        const RefusedWrites full;
        goods().offerOwed();
    }
    EXPECT_TRUE(refusedPlayer.offered.empty()) << "nothing is shown as received";
    EXPECT_THAT(refusedPlayer.told, testing::ElementsAre(localText(kNotSavedText)));
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 0) << "the bag holds only what the save holds";
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds);
    EXPECT_EQ(OwedGoods::owedCount(), 1);

    reopen();
    takeAllOwed();
    takeAllOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 3);
    EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), diamonds + 50);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
}

// A bundle of currencies alone is written down so that its dialog takes its turn; the game may end before it is shown.
// The next start finds nothing left to hand over and drops the debt, as the town's entry does while the game plays.
TEST_F(OwedGoodsRules, ADebtLeftWithNothingToHandOverIsDroppedAloneAndARefusedDropDoesNotHoldUpTheNext) {
    ASSERT_TRUE(owed::owe(Source::Bundle, ""));
    ASSERT_TRUE(owed::owe(Source::Mail, fmt::format("{},1", sample::kMap)));
    reopen();
    {
        const RefusedTable refused(owed::kTable);
        const DBUtil::PreparingSave::GamePlays asTheTownsEntry;
        goods().offerOwed();
    }
    EXPECT_EQ(OwedGoods::owedCount(), 2) << "neither drop was kept";
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 0) << "the map's debt stays, so the map is not in the bag";

    reopen();
    {
        const DBUtil::PreparingSave::GamePlays asTheTownsEntry;
        goods().offerOwed();
    }
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 1);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
}

TEST_F(OwedGoodsRules, AnOlderSavesOwedGoodsAreTakenOverAndPaid) {
    // As a save of the game before the goods owed were kept in one place leaves them.
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(sql::Statements{
            fmt::format("drop table if exists {}", owed::kTable),
            "create table paid_rewards_owed(rewardText text)",
            fmt::format("insert into paid_rewards_owed values ('{},2')", sample::kPick),
            "create table table_mail_kept_rewards(rewards text default '')",
            fmt::format("insert into table_mail_kept_rewards values ('93002,20|{},1')", sample::kMap),
        }));
    }
    EXPECT_TRUE(SpinnerRecord::initTable());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(
            sql::run("update table_spinner set _spinner_owed = case _spinner_category when 1 then 7 else 3 end"));
    }
    const int diamonds = GameController::DB_getDiamond(DataController::DB_NAME);

    reopen();
    EXPECT_EQ(OwedGoods::owedCount(), 3);
    EXPECT_EQ(SpinnerRecord::owedKind(), 3) << "the wheel's prize, still for the wheel to hand over";
    EXPECT_EQ(SpinnerRecord::owedReward(), 7);
    takeAllOwed();
    EXPECT_EQ(bag().getUseItemNum(sample::kPick), 2);
    EXPECT_EQ(bag().getUseItemNum(sample::kMap), 1);
    EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), diamonds + 20);
    EXPECT_FALSE(DBUtil::tableIsExist("paid_rewards_owed") || DBUtil::tableIsExist("table_mail_kept_rewards"));
    EXPECT_TRUE(SpinnerRecord::settle());
    EXPECT_EQ(SpinnerRecord::owedKind(), 0);
}

}  // namespace
