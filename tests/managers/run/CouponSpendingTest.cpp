#include "managers/run/CouponSpending.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>

#include <cstring>
#include <functional>

#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Notices.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/run/GameReset.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "managers/store/StorePack.h"
#include "managers/tasks/NewTaskManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "state/WebServices.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/LockedSave.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

constexpr int kStartingCoupons = 1000;
constexpr long long kMonday = 1'714'996'800;
constexpr int kSabre = 1199, kSabrePrice = 60;
constexpr int kChest = 102003;

/// The web service's coupons, kept in memory that every process of a kill trial shares, so that what it took before
/// a kill is still taken after it. It takes a change once for its order and answers a repeat as the first time.
struct Ledger {
    static constexpr int kMostOrders = 16;
    int balance = kStartingCoupons;
    int orders = 0;
    char ids[kMostOrders][64] = {};
    bool taken[kMostOrders] = {};
    /// Takes the changes but answers none of them, as when every answer is lost.
    bool answersLost = false;

    bool change(int amount, const std::string& order) {
        for (int known = 0; known < orders; ++known)
            if (order == ids[known]) return taken[known];
        if (order.empty() || order.size() >= sizeof(ids[0]) || orders == kMostOrders) return false;
        const bool affordable = balance + amount >= 0;
        if (affordable) balance += amount;
        std::strncpy(ids[orders], order.c_str(), sizeof(ids[0]) - 1);
        taken[orders++] = affordable;
        return affordable;
    }
};

class CouponService final : public WebServices {
public:
    explicit CouponService(Ledger& ledger) : ledger_(ledger) {}

    void changeCouponsOnce(int change, const std::string& payId, std::function<void(CouponAnswer)> onAnswer) override {
        ++asked;
        const bool taken = ledger_.change(change, payId);
        onAnswer(ledger_.answersLost ? CouponAnswer::Unanswered
                 : taken             ? CouponAnswer::Changed
                                     : CouponAnswer::Refused);
    }

    int asked = 0;

private:
    Ledger& ledger_;
};

class CouponSpends : public InventoryTest {
protected:
    CouponSpends() {
        serveWebServices(&service);
        serveNotices(&player);
        DataController::setWebUserID("1");
        DataController::setNetWorkTime(kMonday);
        FashionManager::getInstance()->updateTable();
        EXPECT_TRUE(NewTaskManager::getInstance()->initTable());
        EXPECT_TRUE(NewTaskManager::getInstance()->updateNewTaskDatas());
        EXPECT_TRUE(OneArmBanditManager::getInstance()->initTable());
        EXPECT_TRUE(PackGrants::ensureTable());
    }
    ~CouponSpends() override {
        serveWebServices(nullptr);
        serveNotices(nullptr);
        munmap(ledger, sizeof(Ledger));
    }

    static std::optional<CouponSpendOutcome> spend(const CouponSpend& spend) {
        std::optional<CouponSpendOutcome> heard;
        couponSpending().spend(spend, [&](const CouponSpendOutcome& outcome) { heard = outcome; });
        return heard;
    }
    /// The spends in the save, by state.
    static int spendsIn(CouponSpending::State state) {
        return static_cast<int>(
            sql::query(sql::select(CouponSpending::kTable, sql::equals("state", static_cast<int>(state)))).size());
    }
    int taken() const { return kStartingCoupons - ledger->balance; }

    static Ledger* sharedLedger() {
        void* shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        return new (shared) Ledger;
    }

    Ledger* ledger = sharedLedger();
    CouponService service{*ledger};
    AgreeingPlayer player;
};

/// A purchase, and whether the save holds its goods (read afresh) and how many times.
struct Purchase {
    const char* name;
    CouponSpend spend;
    std::function<int()> givenTimes;
};

int diamonds() { return GameController::DB_getDiamond(DataController::DB_NAME); }

/// A revival gives nothing that the save keeps but its spend's end: the hero rises on the screen that asked.
int revivalsGiven() {
    const std::optional<sql::Row> given = sql::firstRow(
        fmt::format("select count(*) as given from {} where purchase = {} and state = {}", CouponSpending::kTable,
                    static_cast<int>(CouponPurchase::Revival), static_cast<int>(CouponSpending::kGiven)));
    return given ? given->getInt("given") : 0;
}

/// Read afresh: the next game offers the goods still owed, and on a bag with room they go into it.
int potionsInBag() {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    EXPECT_TRUE(bag.updateData(TOLM_MODE_NORMAL, false));
    int potions = 0;
    for (const GoodsData* goods : bag.getGoodsVec(GOODS_TYPE::Bag))
        if (goods->goods_id == sample::kPotion) potions += goods->have_num;
    return potions;
}

std::vector<Purchase> purchases() {
    static const int diamondsBefore = diamonds();
    return {
        {"a diamond exchange",
         {CouponPurchase::DiamondExchange, 50, "250"},
         [] { return (diamonds() - diamondsBefore) / 250; }},
        {"a store pack",
         {CouponPurchase::StorePack, 30, couponPackDetail(false, kChest)},
         [] { return static_cast<int>(sql::query(sql::select(PackGrants::kTable)).size()); }},
        {"a costume",
         {CouponPurchase::Costume, kSabrePrice, std::to_string(kSabre)},
         [] {
             FashionManager::getInstance()->revertTempEventData();
             FashionManager::getInstance()->readSqlData(TOLM_MODE_NORMAL);
             return FashionManager::getInstance()->fashionIds == std::to_string(kSabre) ? 1 : 0;
         }},
        {"a task replaced",
         {CouponPurchase::TaskReplacement, 10, ""},
         [] {
             NewTaskManager::getInstance()->revertData();
             NewTaskManager::getInstance()->readSqlData(TOLM_MODE_NORMAL);
             return NewTaskManager::getInstance()->dailyTaskLucky;
         }},
        {"a relic's goods",
         {CouponPurchase::Relic, 100, std::to_string(sample::kPotion) + ",2"},
         [] { return OwedGoods::owedCount() + potionsInBag() / 2; }},
        {"a slot machine play",
         {CouponPurchase::SlotMachinePlay, 20, "1"},
         [] {
             const std::optional<sql::Row> week = sql::firstRow("select weekOrder from one_arm_bandit where id = 1");
             return week ? week->getInt("weekOrder") : 0;
         }},
        {"a revival", {CouponPurchase::Revival, 40, ""}, &revivalsGiven},
    };
}

/// The task replaced is the second daily task of the new list.
CouponSpend withTask(CouponSpend spend) {
    if (spend.purchase == CouponPurchase::TaskReplacement)
        spend.detail =
            std::to_string(NewTaskData::Daily) + ":" + NewTaskManager::getInstance()->dailyTaskDatas.at(1)->taskID;
    return spend;
}

}  // namespace

// A price is compared only with a balance that the service told at its last answer; nothing to pay needs none.
TEST_F(CouponSpends, APriceStandsOnlyOnABalanceThatTheServiceTold) {
    GameController& state = *GameController::getInstance();
    const struct {
        std::optional<int> told;
        int price;
        CouponsHeld held;
    } cases[] = {{std::nullopt, 0, CouponsHeld::Enough},
                 {std::nullopt, 10, CouponsHeld::Unknown},
                 {10, 10, CouponsHeld::Enough},
                 {9, 10, CouponsHeld::TooFew},
                 {0, 0, CouponsHeld::Enough}};
    for (const auto& c : cases) {
        state.couponNumber = c.told.value_or(0);
        state.isCouponNumberKnown = c.told.has_value();
        player.told.clear();
        EXPECT_EQ(couponsHeldFor(c.price), c.held) << c.told.value_or(-1) << " for " << c.price;
        EXPECT_EQ(player.told,
                  c.held == CouponsHeld::Unknown ? std::vector{localText(kNoAnswerText)} : std::vector<std::string>{});
    }
}

TEST_F(CouponSpends, EachPurchaseIsGivenOnceWithItsCouponsTakenOnceUnderOneId) {
    for (const Purchase& purchase : purchases()) {
        const int before = taken();
        const std::optional<CouponSpendOutcome> outcome = spend(withTask(purchase.spend));
        ASSERT_TRUE(outcome) << purchase.name;
        EXPECT_EQ(outcome->result, CouponSpendOutcome::Given) << purchase.name;
        EXPECT_EQ(taken() - before, purchase.spend.coupons) << purchase.name;
        EXPECT_EQ(purchase.givenTimes(), 1) << purchase.name;
    }
    const int spends = static_cast<int>(purchases().size());
    EXPECT_EQ(player.questions, spends) << "each spend is confirmed first";
    EXPECT_EQ(spendsIn(CouponSpending::kGiven), spends);
    EXPECT_EQ(ledger->orders, spends) << "each under an id of its own";

    couponSpending().settleOwed();
    EXPECT_EQ(service.asked, spends) << "nothing is left to ask again";
}

/// The coupon service, whose answer comes once another program holds the save as `kind` says.
class AnsweredUnderALock final : public WebServices {
public:
    AnsweredUnderALock(WebServices& service, std::optional<LockedSave>& locked, LockedSave::Kind kind)
        : service_(service), locked_(locked), kind_(kind) {}
    void changeCouponsOnce(int change, const std::string& payId, std::function<void(CouponAnswer)> onAnswer) override {
        locked_.emplace(kind_);
        service_.changeCouponsOnce(change, payId, std::move(onAnswer));
    }

private:
    WebServices& service_;
    std::optional<LockedSave>& locked_;
    LockedSave::Kind kind_;
};

// The service takes the coupons, and its answer comes while another program holds the save, by a lock of its own or
// by a read under way that keeps the answer's commit out: the goods wait owed, the player is told so once, the outcome
// says that the save was held, and the town in memory stands as the save holds it; once the save is free, the next
// town gives them once.
TEST_F(CouponSpends, AnAnswerThatComesWhileTheSaveIsHeldLeavesItOwedAndTheTownInMemoryAsItStood) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(bag().addEquipmenOrItem(kNormal, make(sample::kPotion, 4), true));
    }
    const int potions = bag().getUseItemNum(sample::kPotion);
    for (const LockedSave::Kind kind : {LockedSave::Exclusive, LockedSave::Reading}) {
        SCOPED_TRACE(kind == LockedSave::Reading ? "a read under way" : "a lock");
        const int diamondsBefore = diamonds(), takenBefore = taken();
        player.told.clear();
        std::optional<LockedSave> locked;
        AnsweredUnderALock late(service, locked, kind);
        serveWebServices(&late);
        const std::optional<CouponSpendOutcome> outcome = spend({CouponPurchase::DiamondExchange, 50, "250"});
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->result, CouponSpendOutcome::Held);
        EXPECT_TRUE(outcome->goodsWait);
        EXPECT_EQ(bag().getUseItemNum(sample::kPotion), potions)
            << "memory is not read from a save that cannot be read";
        EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamondsBefore) << "in memory";
        EXPECT_EQ(player.told, std::vector{localText(700191)});
        locked.reset();
        serveWebServices(&service);

        EXPECT_EQ(diamonds(), diamondsBefore);
        EXPECT_EQ(spendsIn(CouponSpending::kOwed), 1);
        EXPECT_EQ(taken() - takenBefore, 50);
        couponSpending().settleOwed();
        couponSpending().settleOwed();
        EXPECT_EQ(diamonds(), diamondsBefore + 250);
        EXPECT_EQ(spendsIn(CouponSpending::kOwed), 0);
        EXPECT_EQ(taken() - takenBefore, 50);
        EXPECT_EQ(potionsInBag(), potions);
    }
}

// Another program's read under way as the spend is written owed keeps that commit out: nothing is asked of the
// service, the player is told once that the save is held, and the same spend goes through once the save is free.
TEST_F(CouponSpends, ASpendWhoseOwingIsHeldByAnotherProgramsReadIsNotAskedForAndGoesThroughOnceItIsFree) {
    const int before = diamonds();
    {
        const LockedSave reading(LockedSave::Reading);
        const std::optional<CouponSpendOutcome> outcome = spend({CouponPurchase::DiamondExchange, 50, "250"});
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->result, CouponSpendOutcome::Held);
        EXPECT_FALSE(outcome->goodsWait);
    }
    EXPECT_EQ(service.asked, 0);
    EXPECT_EQ(taken(), 0);
    EXPECT_EQ(spendsIn(CouponSpending::kOwed), 0);
    EXPECT_THAT(player.told, testing::ElementsAre(localText(kUnreadableText)));
    EXPECT_EQ(spend({CouponPurchase::DiamondExchange, 50, "250"})->result, CouponSpendOutcome::Given);
    EXPECT_EQ(diamonds(), before + 250);
    EXPECT_EQ(taken(), 50);
}

/// Each purchase is tried in a test of its own, so that their trials run side by side.
class CouponSpendKills : public CouponSpends, public testing::WithParamInterface<int> {};

TEST_P(CouponSpendKills, AKillAtAnyWriteOfASpendLeavesItGivenOnceOrNotTakenOnceTheNextGameHasAsked) {
    const Ledger untouched = *ledger;
    const Purchase purchase = purchases().at(static_cast<std::size_t>(GetParam()));
    SCOPED_TRACE(purchase.name);
    const CouponSpend spend = withTask(purchase.spend);
    const int kills = killAtEveryWrite(
        [&] { CouponSpends::spend(spend); },
        [&] {
            // The next game asks again about what it finds owed.
            couponSpending().settleOwed();
            const int given = purchase.givenTimes();
            const bool whole = spendsIn(CouponSpending::kOwed) == 0 && taken() == given * spend.coupons && given <= 1;
            if (!whole)
                ADD_FAILURE() << purchase.name << ": given " << given << " times, " << taken() << " coupons taken";
            *ledger = untouched;
            return whole;
        });
    EXPECT_GE(kills, 2);
}

INSTANTIATE_TEST_SUITE_P(EachPurchase, CouponSpendKills, testing::Range(0, 7));

TEST_F(CouponSpends, ALostAnswerLeavesTheSpendOwedAndTheNextAskingGivesItOnce) {
    ledger->answersLost = true;
    const std::optional<CouponSpendOutcome> outcome = spend({CouponPurchase::DiamondExchange, 50, "250"});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->result, CouponSpendOutcome::Unanswered) << "nothing is told as given before it is";
    EXPECT_THAT(player.told, testing::ElementsAre(localText(700196))) << "told that it comes with the next town";
    EXPECT_EQ(taken(), 50);
    EXPECT_EQ(spendsIn(CouponSpending::kOwed), 1);
    const int before = diamonds();
    couponSpending().settleOwed();
    EXPECT_EQ(player.told.size(), 1u) << "nobody waits for the spend asked again";

    ledger->answersLost = false;
    couponSpending().settleOwed();
    couponSpending().settleOwed();
    EXPECT_EQ(diamonds(), before + 250);
    EXPECT_EQ(taken(), 50) << "asked again under the same id";
    EXPECT_EQ(ledger->orders, 1);
    EXPECT_EQ(spendsIn(CouponSpending::kGiven), 1);
}

TEST_F(CouponSpends, ARefusalTakesAndGivesNothingAndLeavesNothingOwed) {
    ledger->balance = 20;
    const int before = diamonds();
    const std::optional<CouponSpendOutcome> outcome = spend({CouponPurchase::DiamondExchange, 50, "250"});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->result, CouponSpendOutcome::Refused);
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(ledger->balance, 20);
    EXPECT_EQ(spendsIn(CouponSpending::kOwed), 0);
}

TEST_F(CouponSpends, ARevivalAnsweredOnlyAfterItsGameEndedGivesItsCouponsBack) {
    ledger->answersLost = true;
    spend({CouponPurchase::Revival, 40, ""});
    EXPECT_EQ(taken(), 40);
    EXPECT_THAT(player.told, testing::ElementsAre(localText(700197))) << "the coupons, not a revival, come back";

    // The next game asks again; the hero it was for has long fallen, so the coupons come back under an id of their own.
    CouponSpending restarted;
    ledger->answersLost = false;
    restarted.settleOwed();
    EXPECT_EQ(taken(), 0);
    EXPECT_EQ(spendsIn(CouponSpending::kGivenBack), 1);
    restarted.settleOwed();
    EXPECT_EQ(taken(), 0) << "given back once";
    EXPECT_EQ(ledger->orders, 2);
}

TEST_F(CouponSpends, ADailyTaskIsReplacedForTenCouponsByANewOneOfTheSameList) {
    const std::string replaced = NewTaskManager::getInstance()->dailyTaskDatas.at(1)->taskID;
    std::optional<CouponSpendOutcome> heard;
    couponSpending().spend({CouponPurchase::TaskReplacement, NewTaskManager::kReplacementPrice,
                            taskReplacementDetail(NewTaskData::Daily, replaced)},
                           [&](const CouponSpendOutcome& outcome) { heard = outcome; });
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->result, CouponSpendOutcome::Given);
    EXPECT_EQ(taken(), 10);
    const NewTaskList& daily = NewTaskManager::getInstance()->dailyTaskDatas;
    EXPECT_TRUE(std::ranges::any_of(daily, [&](const auto& task) { return task->taskID == heard->given; }));
    EXPECT_FALSE(std::ranges::any_of(daily, [&](const auto& task) { return task->taskID == replaced; }));
    EXPECT_EQ(NewTaskManager::getInstance()->dailyTaskLucky, 1);
}

TEST_F(CouponSpends, AReplacementOfATaskThatHasGoneGivesItsCouponsBack) {
    const std::optional<CouponSpendOutcome> outcome = spend({CouponPurchase::TaskReplacement, 10, "3:no-such-task"});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->result, CouponSpendOutcome::Undone);
    EXPECT_EQ(taken(), 0);
    EXPECT_EQ(spendsIn(CouponSpending::kGivenBack), 1);
}

TEST_F(CouponSpends, ASpendTheSaveCannotHoldIsNeitherAskedForNorGiven) {
    const int before = diamonds();
    {
        DiskTap full;
        full.allowWrite = [] { return false; };
        const std::optional<CouponSpendOutcome> outcome = spend({CouponPurchase::DiamondExchange, 50, "250"});
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->result, CouponSpendOutcome::NotSaved);
    }
    EXPECT_EQ(service.asked, 0);
    EXPECT_EQ(diamonds(), before);
    EXPECT_THAT(player.told, testing::ElementsAre(localText(kNotSavedText)));
}

TEST_F(CouponSpends, GoodsTheSaveCannotHoldAreToldAsNotGivenAndComeOnceWhenTheNextTownAsksAgain) {
    const int before = diamonds();
    couponSpending().settleOwed();  // which finds the table made
    std::optional<CouponSpendOutcome> outcome;
    {
        // The disk fills up between the spend's first write and its answer.
        DiskTap disk;
        bool owedWritten = false;
        disk.afterCommit = [&] { owedWritten = true; };
        disk.allowWrite = [&] { return !owedWritten; };
        outcome = spend({CouponPurchase::DiamondExchange, 50, "250"});
    }
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->result, CouponSpendOutcome::NotSaved);
    EXPECT_THAT(player.told, testing::ElementsAre(localText(700191)));
    EXPECT_EQ(taken(), 50);
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(spendsIn(CouponSpending::kOwed), 1);

    couponSpending().settleOwed();
    EXPECT_EQ(diamonds(), before + 250);
    EXPECT_EQ(taken(), 50);
    EXPECT_EQ(spendsIn(CouponSpending::kGiven), 1);
}

TEST_F(CouponSpends, AResetOfTheGameKeepsWhatIsOwedSoThatTheNextGameIsGivenItOnce) {
    spend({CouponPurchase::Relic, 100, std::to_string(sample::kPotion) + ",2"});
    ASSERT_EQ(OwedGoods::owedCount(), 1) << "the relic's goods wait for the bag";
    ledger->answersLost = true;
    spend({CouponPurchase::DiamondExchange, 50, "250"});
    ASSERT_EQ(spendsIn(CouponSpending::kOwed), 1);
    ASSERT_EQ(taken(), 150);

    // The service has the coupons of the spend still owed: the next game must be given its goods, or have them back,
    // and nothing twice; the goods paid for and not yet in the bag are still owed.
    ASSERT_TRUE(game_reset::wipeSave(kMonday + 3600));
    DataController::setWebUserID("1");
    saveCycle::createTables();
    const int newGame = diamonds();
    EXPECT_EQ(OwedGoods::owedCount(), 1);

    ledger->answersLost = false;
    couponSpending().settleOwed();
    couponSpending().settleOwed();
    EXPECT_EQ(diamonds(), newGame + 250);
    EXPECT_EQ(taken(), 150);
    EXPECT_EQ(spendsIn(CouponSpending::kGiven), 2);
    EXPECT_EQ(spendsIn(CouponSpending::kOwed), 0);
    EXPECT_EQ(ledger->orders, 2) << "the owed spend is asked again under its own id";
}

TEST_F(CouponSpends, ASlotMachinePlayWhoseGoodsTheSaveCannotKeepLeavesTheMachineAsTheSaveHoldsIt) {
    ledger->answersLost = true;
    spend({CouponPurchase::SlotMachinePlay, 10, "5"});
    ASSERT_EQ(spendsIn(CouponSpending::kOwed), 1);
    const OneArmBanditData& record = *OneArmBanditManager::getInstance()->getCurrentOData();

    ledger->answersLost = false;
    {
        DiskTap full;
        full.allowWrite = [] { return false; };
        couponSpending().settleOwed();
    }
    EXPECT_EQ(record.weekOrder, 0) << "the plays drawn are forgotten with the commit";
    EXPECT_EQ(record.lucky, 0);
    EXPECT_EQ(spendsIn(CouponSpending::kOwed), 1) << "to be given the next time";

    couponSpending().settleOwed();
    EXPECT_EQ(record.weekOrder, 5);
    EXPECT_EQ(spendsIn(CouponSpending::kGiven), 1);
}

TEST_F(CouponSpends, APackWhoseGoodsTheDiskRefusedCountsAgainstItsLimitAndIsGivenOnceAtTheNextStart) {
    struct LimitedPack {
        bool server;
        int id, coupons, limit;
    };
    const LimitedPack packs[] = {{true, 7001, 120, 3}, {false, 3002, 30, 2}};
    {
        const DBUtil::PreparingSave preparing;
        sole::makeAnew<IapShopDataManage>();
        EXPECT_TRUE(DataController::setAllPackagesId("3002"));
        EXPECT_TRUE(DataController::setPurchasedNumber("0"));
    }
    auto listed = std::make_shared<GiftPackageData>();
    listed->id = 7001;
    listed->soldtype = "coupon";
    listed->limitnum = 3;
    listed->price = 120;
    listed->content = {{sample::kPotion, 2}};
    GiftPackageManager::getInstance()->packages = {listed};
    const auto now = [&](const LimitedPack& pack) {
        return pack.server ? store::StorePack::fromServer(listed) : *store::StorePack::local(pack.id);
    };
    const auto packsOwed = [] { return static_cast<int>(sql::query(sql::select(PackGrants::kTable)).size()); };
    couponSpending().settleOwed();  // which finds the table made

    for (const LimitedPack& pack : packs) {
        const CouponSpend buy{CouponPurchase::StorePack, pack.coupons, couponPackDetail(pack.server, pack.id)};
        const int takenBefore = taken(), ownedBefore = packsOwed();
        for (int bought = 1; bought <= pack.limit; ++bought) {
            // The disk fills up between the spend's first write and its answer: once the service has been asked.
            DiskTap disk;
            disk.allowWrite = [&, askedBefore = service.asked] { return service.asked == askedBefore; };
            const std::optional<CouponSpendOutcome> outcome = spend(buy);
            ASSERT_TRUE(outcome) << pack.id;
            EXPECT_EQ(outcome->result, CouponSpendOutcome::NotSaved) << pack.id;
            EXPECT_EQ(now(pack).left(), pack.limit - bought) << pack.id << ", bought " << bought;
        }
        EXPECT_FALSE(now(pack).onSale()) << pack.id;
        EXPECT_EQ(taken() - takenBefore, pack.limit * pack.coupons) << pack.id;

        const int askedBefore = service.asked, questionsBefore = player.questions;
        const std::optional<CouponSpendOutcome> beyond = spend(buy);
        ASSERT_TRUE(beyond) << pack.id;
        EXPECT_EQ(beyond->result, CouponSpendOutcome::Refused) << pack.id;
        EXPECT_EQ(service.asked, askedBefore) << "no coupons are asked for beyond the limit, " << pack.id;
        EXPECT_EQ(player.questions, questionsBefore) << pack.id;
        EXPECT_EQ(spendsIn(CouponSpending::kOwed), pack.limit) << pack.id;

        // The next start, with room on the disk, gives what was paid for, once, and the limit stays where it was.
        couponSpending().settleOwed();
        couponSpending().settleOwed();
        EXPECT_EQ(packsOwed() - ownedBefore, pack.limit) << pack.id;
        EXPECT_EQ(spendsIn(CouponSpending::kOwed), 0) << pack.id;
        EXPECT_EQ(now(pack).purchased, pack.limit) << "counted once, not once waiting and once given, " << pack.id;
        EXPECT_FALSE(now(pack).onSale()) << pack.id;
        EXPECT_EQ(taken() - takenBefore, pack.limit * pack.coupons) << pack.id;
    }
    GiftPackageManager::getInstance()->packages.clear();
}

TEST_F(CouponSpends, ACostumeWhoseGoodsTheDiskRefusedIsNotPaidForAgainAndComesOnce) {
    couponSpending().settleOwed();  // which finds the table made
    FashionManager& wardrobe = *FashionManager::getInstance();
    {
        // The wardrobe's row, which any change of the worn costumes writes, is what a refused purchase is read back
        // from.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(wardrobe.updateFashionData());
    }
    const CouponSpend buy{CouponPurchase::Costume, kSabrePrice, std::to_string(kSabre)};
    {
        DiskTap disk;
        bool owedWritten = false;
        disk.afterCommit = [&] { owedWritten = true; };
        disk.allowWrite = [&] { return !owedWritten; };
        ASSERT_EQ(spend(buy)->result, CouponSpendOutcome::NotSaved);
    }
    ASSERT_EQ(taken(), kSabrePrice);
    player.told.clear();

    const int asked = service.asked;
    EXPECT_EQ(spend(buy)->result, CouponSpendOutcome::Refused);
    EXPECT_EQ(service.asked, asked) << "its coupons are not asked for twice";
    EXPECT_EQ(taken(), kSabrePrice);
    EXPECT_THAT(player.told, testing::ElementsAre(localText(700198))) << "told that it comes";

    couponSpending().settleOwed();
    wardrobe.revertTempEventData();
    wardrobe.readSqlData(TOLM_MODE_NORMAL);
    EXPECT_EQ(wardrobe.fashionIds, std::to_string(kSabre));
    EXPECT_EQ(spendsIn(CouponSpending::kGiven), 1);
    EXPECT_EQ(taken(), kSabrePrice);
}

// A save that holds no wardrobe row yet owns nothing: the costume that it refused is not left owned in memory.
TEST_F(CouponSpends, ACostumeThatASaveWithoutItsWardrobeRefusedIsForSaleAgain) {
    couponSpending().settleOwed();  // which finds the table made
    FashionManager& wardrobe = *FashionManager::getInstance();
    ASSERT_FALSE(sql::firstRow(fmt::format("select * from {}", DataController::makeTableName("table_fashion", false))))
        << "no row yet";
    {
        DiskTap disk;
        bool owedWritten = false;
        disk.afterCommit = [&] { owedWritten = true; };
        disk.allowWrite = [&] { return !owedWritten; };
        ASSERT_EQ(spend({CouponPurchase::Costume, kSabrePrice, std::to_string(kSabre)})->result,
                  CouponSpendOutcome::NotSaved);
    }
    EXPECT_EQ(wardrobe.fashionIds, "");
    const auto sabre =
        std::ranges::find(wardrobe.fashionDatas, kSabre, [](const auto& costume) { return costume->id; });
    ASSERT_NE(sabre, wardrobe.fashionDatas.end());
    EXPECT_TRUE((*sabre)->isForSale());
}
