#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "map/objects/TreasureItem.h"

#include <fmt/format.h>

#include <optional>
#include <tuple>

#include "data/GoodsData.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/FloorNumbers.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/GameLogic.h"
#include "map/view/MapLayer.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"
#include "tests/support/driver/DiskTap.h"

using namespace engine;

namespace {

constexpr int kGoldenChest = 2004, kSword = 10000;
/// A chest drawn as a golden box counts toward the golden boxes' achievements, the first of them this one.
constexpr int kGoldenBoxPicture = 4, kFirstGoldenBoxes = 208001;

class Chests : public DungeonTest {
protected:
    Chests() { enterRoom(); }

    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }
    static int goodsInBag() { return static_cast<int>(bag().getGoodsVec(GOODS_TYPE::Bag).size()); }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static int goldenBoxesOpened() {
        return AchievementManager::getInstance()->getAllAchieveEntity(false).at(kFirstGoldenBoxes)->curValue;
    }

    static void fillBag() {
        while (!bag().judgeBagFull())
            ASSERT_TRUE(Hero::addEquipmenOrItem(bag().createEquipmentOrItem(TOLM_MODE_NORMAL, kSword)));
    }
};

TEST_F(Chests, ABumpOpensAChestOnceAndItsGoodsFlyIntoTheBag) {
    const int before = goodsInBag();
    const RefPtr chest = putChest(besideHero(), kGoldenChest);
    step(Direction::Right);
    ASSERT_EQ(goodsInBag(), before + 1);
    EXPECT_EQ(chest->getSkeleton()->getAttachment("body"), "open");
    EXPECT_TRUE(map().getTileDataAtCoord(besideHero())->isTriggered);

    const RefPtr icon = screen().getMapLayer()->getChildren().back();
    EXPECT_EQ(icon->getZOrder(), 100000);
    driver.wait(2.5f);
    EXPECT_FALSE(icon->getParent());
    EXPECT_TRUE(chest->getParent());

    chest->openIt([](bool) { ADD_FAILURE(); });
    EXPECT_EQ(goodsInBag(), before + 1);
}

TEST_F(Chests, TheFirstWingsBoxGivesWings) {
    putChest(besideHero(), TreasureItemManager::kWingsBoxId);
    step(Direction::Right);
    EXPECT_EQ(std::ranges::count(bag().getGoodsVec(GOODS_TYPE::Bag), kWingsGoodsId,
                                 [](const auto& goods) { return goods->goods_id; }),
              1);
}

TEST_F(Chests, AnIconFromFarAwayStillArrivesAndTakesItsDropAlong) {
    for (int distance = 500; distance < 1500; distance += 97) {
        const RefPtr drop = TreasureItem::create();
        drop->kind = TreasureItem::kMonsterDrop;
        drop->setPosition(hero().getPosition() + Vec2{distance, 0});
        screen().getMapLayer()->addChild(drop);
        drop->showingIcon(Sprite::create(), 0);
        driver.wait(1.5f);
        EXPECT_FALSE(drop->getParent()) << distance;
    }
}

TEST_F(Chests, CoinBagsAndCrystalsAreTakenByWalkingOverThem) {
    put({8, 7}, OccupyType::Gold, 3001);
    TreasureItem* coins = run().getTreasureForVec({8, 7});
    coins->coinMin = coins->coinMax = 10;
    put({9, 7}, OccupyType::Crystal, 4001);
    EXPECT_EQ(run().getTreasureForVec({9, 7})->getSkeleton()->getSkin(), "rune-life");
    const int gold = game().getGold(TOLM_MODE_NORMAL), health = hero().getMaxHp();

    for (const Direction way : {Direction::Right, Direction::Right, Direction::Left, Direction::Right}) step(way);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 10);
    EXPECT_EQ(hero().getMaxHp(), health + 5);
}

TEST_F(Chests, ThePaidChestOpensOnlyForItsPriceAndStaysOpenAfterACrash) {
    const Vec2 cell = besideHero();
    TreasureItem* chest = putChest(cell, TreasureItem::kPaidChestId);
    const int price = HeroManager::getInstance()->getOpenBoxDiamond(), before = goodsInBag();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(price - 1 - diamonds()));
    }

    std::optional<bool> answer;
    chest->openIt([&](bool gave) { answer = gave; });
    ASSERT_TRUE(driver.tap(TipsLayer::kCancelPicture));
    EXPECT_EQ(answer, false);

    step(Direction::Right);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_TRUE(driver.until("not have enough diamonds", 1));
    ASSERT_TRUE(driver.tap(TipsLayer::kCancelPicture));
    EXPECT_FALSE(chest->isOpened());

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(1));
    }
    driver.wait(0.5f);
    step(Direction::Right);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_EQ(diamonds(), 0);

    killAndResume();
    EXPECT_EQ(goodsInBag(), before + 1);
    EXPECT_TRUE(run().getTreasureForVec(cell)->isOpened());
}

// Past the floors that the price list names, the chest asks nothing: it opens as one paid for, counted and saved with
// its goods at once.
TEST_F(Chests, APaidChestThatAsksNothingIsCountedAndSavedAsOnePaidFor) {
    // A merchant's floor: a boss floor would wait for its boss to fall before the floor is saved.
    constexpr int kUnpricedFloor = kMerchantFloorBase + 1;
    ASSERT_TRUE(game().setCurrentFloor(kUnpricedFloor));
    ASSERT_EQ(HeroManager::getInstance()->getOpenBoxDiamond(), 0);
    for (const bool bagFull : {false, true}) {
        SCOPED_TRACE(bagFull ? "with the bag full" : "with room in the bag");
        if (bagFull) fillBag();
        const Vec2 cell = besideHero(bagFull ? Direction::Left : Direction::Right);
        TreasureItem* chest = putChest(cell, TreasureItem::kPaidChestId);
        chest->setImgAnimation(kGoldenBoxPicture);
        const int opened = goldenBoxesOpened(), before = goodsInBag(), held = diamonds();
        chest->openIt({});
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        if (bagFull) ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
        EXPECT_EQ(goldenBoxesOpened(), opened + 1);
        const int gained = bagFull ? 0 : 1;
        EXPECT_EQ(std::pair(goodsInBag(), diamonds()), std::pair(before + gained, held));
        const sql::Rows saved =
            sql::query(fmt::format("select isTriggered from tile_data where x = {} and y = {} and objectID = {}",
                                   cell.x, cell.y, TreasureItem::kPaidChestId));
        ASSERT_EQ(saved.size(), 1u) << "the floor is saved with the chest at once";
        EXPECT_TRUE(saved.front().getBool("isTriggered"));
    }
}

TEST_F(Chests, APaidChestThatTheSaveRefusedStaysClosedAndCostsNothing) {
    const Vec2 cell = besideHero();
    TreasureItem* chest = putChest(cell, TreasureItem::kPaidChestId);
    chest->setImgAnimation(kGoldenBoxPicture);
    const int price = HeroManager::getInstance()->getOpenBoxDiamond(), before = goodsInBag();
    const int opened = goldenBoxesOpened();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(price - diamonds()));
    }
    std::optional<bool> answer;
    chest->openIt([&](bool gave) { answer = gave; });
    {
        const RefusedWrites full;
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    EXPECT_FALSE(chest->isOpened());
    EXPECT_FALSE(map().getTileDataAtCoord(cell)->isTriggered);
    EXPECT_EQ(std::tuple(goodsInBag(), diamonds(), answer), std::tuple(before, price, std::nullopt));
    EXPECT_EQ(goldenBoxesOpened(), opened) << "a chest that the save holds closed is not counted as opened";
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));

    step(Direction::Right);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_EQ(std::pair(goodsInBag(), diamonds()), std::pair(before + 1, 0));
    EXPECT_EQ(goldenBoxesOpened(), opened + 1);

    // With the bag full, the price is kept with the goods drawn as the question comes; refused then, it is told once,
    // the chest stands closed, the diamonds where they were and no question follows.
    fillBag();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(price));
    }
    TreasureItem* another = putChest({6, 7}, TreasureItem::kPaidChestId);
    another->openIt({});
    {
        const RefusedWrites full;
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    }
    EXPECT_FALSE(another->isOpened());
    EXPECT_FALSE(map().getTileDataAtCoord({6, 7})->isTriggered);
    EXPECT_EQ(diamonds(), price);
    EXPECT_FALSE(driver.sees(TipsLayer::kDiscardPicture));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();

    // Paid, the goods let go with the save refusing: told once, and the chest still owes them.
    another->openIt({});
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.until(TipsLayer::kDiscardPicture, 1));
    EXPECT_EQ(diamonds(), 0);
    {
        const RefusedWrites full;
        ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    another->openIt({});
    EXPECT_TRUE(driver.until(TipsLayer::kDiscardPicture, 1)) << "its goods are offered again";
}

// With the save locked by another program, the diamonds cannot be read: the chest stays closed and costs nothing, and
// the player hears that the save cannot be read, once, not that he lacks diamonds, and no store opens.
TEST_F(Chests, APaidChestWhoseDiamondsCannotBeReadStaysClosedAndSaysSoOnce) {
    constexpr int kPlenty = 20000;
    const Vec2 cell = besideHero();
    TreasureItem* chest = putChest(cell, TreasureItem::kPaidChestId);
    const int before = goodsInBag();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(kPlenty - diamonds()));
    }
    chest->openIt({});
    {
        const LockedSave locked;
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    }
    EXPECT_TRUE(driver.sees(localText(kUnreadableText))) << driver.tree();
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("TipsLayer")) << "told once, and no store is offered";
    EXPECT_FALSE(chest->isOpened());
    EXPECT_FALSE(map().getTileDataAtCoord(cell)->isTriggered);
    EXPECT_EQ(std::pair(goodsInBag(), diamonds()), std::pair(before, kPlenty));

    step(Direction::Right);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_TRUE(chest->isOpened());
    EXPECT_EQ(diamonds(), kPlenty - HeroManager::getInstance()->getOpenBoxDiamond());
}

// Goods found in a run wait in memory for its commit: a moment in which the save cannot tell the bag's pages does not
// take the room away and ask the player to make room or let them go.
TEST_F(Chests, AChestOpenedWhileTheSaveCannotBeReadGivesItsGoodsIntoTheRoomThatTheBagHas) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(GameController::setBagPageCount(2));
    }
    // One page full and the second empty.
    while (bag().judgeJoinBag(EquipmentManager::kSlotsPerBagPage))
        ASSERT_TRUE(Hero::addEquipmenOrItem(bag().createEquipmentOrItem(TOLM_MODE_NORMAL, kSword)));
    const int before = goodsInBag();
    putChest(besideHero(), kGoldenChest);
    {
        const LockedSave locked;
        step(Direction::Right);
    }
    EXPECT_EQ(goodsInBag(), before + 1);
    EXPECT_FALSE(driver.sees(TipsLayer::kDiscardPicture)) << driver.tree();
}

TEST_F(Chests, APaidChestWithAFullBagKeepsItsPriceWithTheGoodsItDrewUntilTheyAreTakenOrLetGo) {
    fillBag();
    const Vec2 cell = besideHero();
    putChest(cell, TreasureItem::kPaidChestId);
    const int price = HeroManager::getInstance()->getOpenBoxDiamond(), before = goodsInBag();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(price + 5 - diamonds()));
    }
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    // The goods that the full bag's question offers, with what a piece's attributes say.
    const auto offered = [this] {
        const GoodsView* shown = driver.find<GoodsView>();
        if (!shown || !shown->getGoodsData()) return std::string();
        std::string goods = std::to_string(shown->getGoodsData()->goods_id);
        for (const AttributeLine& line : shown->getGoodsData()->getDesAttr()) goods += " " + line.text;
        return goods;
    };
    run().getTreasureForVec(cell)->openIt({});
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.until(TipsLayer::kDiscardPicture, 1)) << driver.tree();
    const std::string drawn = offered();
    ASSERT_NE(drawn, "") << driver.tree();
    EXPECT_EQ(diamonds(), 5) << "paid as the question comes";

    // A game that ends at the question, as often as it does, finds the chest open, its price paid and the same goods
    // waiting on it, which meeting it again offers for nothing.
    for (int restart = 0; restart < 3; ++restart) {
        SCOPED_TRACE(restart);
        killAndResume();
        EXPECT_TRUE(run().getTreasureForVec(cell)->isOpened());
        EXPECT_EQ(diamonds(), 5);
        step(Direction::Right);
        ASSERT_TRUE(driver.until(TipsLayer::kDiscardPicture, 1)) << driver.tree();
        EXPECT_FALSE(driver.sees(localText(700074, price)));
        EXPECT_EQ(offered(), drawn);
    }

    // Room made: the goods join the bag, and the chest owes nothing more, also after a restart.
    const GoodsList held = bag().getGoodsVec(GOODS_TYPE::Equipment);
    ASSERT_TRUE(bag().destoryEqupmentOrItem(*std::ranges::find(held, false, &GoodsData::isWear)));
    run().getTreasureForVec(cell)->closeBagCallback();
    EXPECT_EQ(goodsInBag(), before);
    EXPECT_TRUE(std::ranges::count(bag().getGoodsVec(GOODS_TYPE::Bag), std::stoi(drawn), &GoodsData::goods_id) > 0);
    killAndResume();
    EXPECT_EQ(std::pair(diamonds(), goodsInBag()), std::pair(5, before));
    step(Direction::Right);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();

    // Let go at the question, they are gone for good, and the chest stays open and paid for.
    fillBag();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(price));
    }
    const Vec2 another{6, 7};
    putChest(another, TreasureItem::kPaidChestId)->openIt({});
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
    const int full = goodsInBag();
    killAndResume();
    EXPECT_TRUE(run().getTreasureForVec(another)->isOpened());
    EXPECT_EQ(std::pair(diamonds(), goodsInBag()), std::pair(5, full));
    run().getTreasureForVec(another)->openIt([](bool) { ADD_FAILURE(); });
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();
}

TEST_F(Chests, AKillAtAnyWriteOfAPaidChestsGoodsComingIntoAMadeRoomKeepsThePriceExactlyWithTheOpening) {
    fillBag();
    const Vec2 cell = besideHero();
    putChest(cell, TreasureItem::kPaidChestId);
    const int price = HeroManager::getInstance()->getOpenBoxDiamond();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(price - diamonds()));
    }
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    const int kills = killAtEveryWrite(
        [this, cell] {
            TreasureItem* chest = run().getTreasureForVec(cell);
            chest->openIt({});
            ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
            // He throws a sword away, which the chest's commit keeps with its goods.
            const GoodsList held = bag().getGoodsVec(GOODS_TYPE::Equipment);
            ASSERT_TRUE(bag().destoryEqupmentOrItem(*std::ranges::find(held, false, &GoodsData::isWear)));
            chest->closeBagCallback();
            EXPECT_EQ(diamonds(), 0) << "the trial's last process lives to keep it";
        },
        [cell, price] {
            // The chest's cell and the price as the save holds them.
            const sql::Rows cells =
                sql::query(fmt::format("select isTriggered from tile_data where x = {} and y = {} and objectID = {}",
                                       cell.x, cell.y, TreasureItem::kPaidChestId));
            EXPECT_EQ(cells.size(), 1u);
            const bool opened = !cells.empty() && cells.front().getBool("isTriggered");
            return GameController::DB_getDiamond(DataController::DB_NAME) == (opened ? 0 : price);
        },
        // As on any floor, the run has been saved in this process before the chest is met.
        [] { return GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor).kept(); });
    EXPECT_GE(kills, 1);
}

TEST_F(Chests, APaidChestsPriceIsKeptOnlyWithItsGoods) {
    const Vec2 cell = besideHero();
    TreasureItem* chest = putChest(cell, TreasureItem::kPaidChestId);
    const int price = HeroManager::getInstance()->getOpenBoxDiamond(), before = goodsInBag();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(price - diamonds()));
    }
    chest->openIt({});
    {
        // The disk fills up as soon as one commit has taken effect.
        DiskTap disk;
        bool committed = false;
        disk.afterCommit = [&committed] { committed = true; };
        disk.allowWrite = [&committed] { return !committed; };
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    }
    killAndResume();
    const bool paid = diamonds() == 0;
    EXPECT_EQ(goodsInBag(), before + (paid ? 1 : 0)) << (paid ? "paid without goods" : "goods without pay");
    EXPECT_EQ(run().getTreasureForVec(cell)->isOpened(), paid);
}

TEST_F(Chests, AFullBagKeepsTheGoodsWaitingUntilThereIsRoomOrItIsDiscarded) {
    fillBag();
    int given = 0;
    TreasureItem *discarded = putChest({8, 7}, kGoldenChest), *kept = putChest({6, 7}, kGoldenChest);
    discarded->openIt([&](bool) { ++given; });
    ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));

    kept->openIt([&](bool) { ++given; });
    ASSERT_TRUE(driver.tap(TipsLayer::kCleanPicture));
    driver.wait(1);
    const GoodsList held = bag().getGoodsVec(GOODS_TYPE::Equipment);
    EXPECT_TRUE(bag().destoryEqupmentOrItem(*std::ranges::find(held, false, &GoodsData::isWear)));
    discarded->closeBagCallback();
    EXPECT_EQ(given, 0);
    driver.back();
    driver.wait(1);
    EXPECT_EQ(given, 1);
    EXPECT_TRUE(bag().judgeBagFull());
}

// The box that asks to make room lives in the scene, not in the chest: a floor let go of while it is up frees its
// chest.
TEST_F(Chests, AChestWhoseFullBagBoxIsUpGoesWithItsFloor) {
    fillBag();
    const WeakRef<TreasureItem> chest = putChest(besideHero(), kGoldenChest);
    chest.get()->openIt([](bool) {});
    ASSERT_TRUE(driver.find(TipsLayer::kDiscardPicture));
    forgetAsAKillWould();
    EXPECT_FALSE(chest.get());
}

TEST_F(Chests, TheFactoriesAnswerNothingWhereTheTablesHaveNothing) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setEndlessDifficulty(1));
    }
    TreasureItemManager& loot = *TreasureItemManager::getInstance();
    EXPECT_EQ(loot.createTreasureItem(TOLM_MODE_NORMAL, 1, 1, kWeakMonster, OccupyType::Monster, false)->kind,
              TreasureItem::kMonsterDrop);
    EXPECT_TRUE(loot.createMonsterTreasureItem(TOLM_MODE_ENDLESS, 1, 1, 0, 0)) << "endless drops go by the floor alone";
    EXPECT_FALSE(loot.createMonsterTreasureItem(TOLM_MODE_NORMAL, 1, 1, kWeakMonster, 99));
    EXPECT_FALSE(loot.createMonsterTreasureItem(TOLM_MODE_NORMAL, 1, 777, kWeakMonster, 0));
    EXPECT_FALSE(loot.createTreasureItem(TOLM_MODE_NORMAL, 1, 1, 0, OccupyType::Light, false));
    EXPECT_EQ(loot.createTreasureItem(TOLM_MODE_NORMAL, 1, 777, 0, TreasureItem::kWallLoot, false)->kind,
              OccupyType::None);

    const int before = goodsInBag();
    loot.createEventTreasureItem(777)->openIt([](bool) { ADD_FAILURE(); });
    EXPECT_EQ(goodsInBag(), before);
}

}  // namespace
