#include <algorithm>

#include "engine/input/Events.h"
#include "managers/store/ExploreSupplyManager.h"
#include "map/model/MapManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/managers/inventory/ItemUseTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;
using namespace sample;

namespace {

constexpr int kHellKey = 90217, kSupplyVoucher = 90240, kEgg = 90501;

using ItemUseTest = ItemUseStage;

bool goldBuffed(const BuffList& buffs) {
    return std::ranges::any_of(buffs, [](const BuffPtr& buff) { return buff->id == 5090002; });
}

TEST_F(ItemUseTest, WhatCanBeUsedDependsOnTheSceneTheFloorAndTheHero) {
    EXPECT_EQ(usableTypes(), (std::vector{7, 9, 10, 11, 12, 18, 24, 28, 30, 101, 110}));
    game().currentScene = GameScene::Dungeon;
    EXPECT_TRUE(usableTypes().empty());

    Hero* hero = enterDungeon();
    EXPECT_EQ(usableTypes(), (std::vector{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 21, 107}));
    game().setCurrentFloor(1001);
    EXPECT_EQ(usableTypes(), (std::vector{2, 4, 7, 9}));
    hero->setHeroStatus(HERO_STATUS::Fighting);
    EXPECT_EQ(usableTypes(), std::vector{4});
    hero->setHeroStatus(HERO_STATUS::Held);
    EXPECT_TRUE(usableTypes().empty());
}

TEST_F(ItemUseTest, EachOfTheseTakesOnePieceAndRefusesAnEmptyStack) {
    for (const int goodsId :
         {kPotion, kExpBoost, kSkillBook, kRuneBook, 90212, 90213, kHellKey, kSupplyVoucher, 90250, 90280, kEgg}) {
        EXPECT_EQ(use(make(goodsId, 0)), Told{false}) << goodsId;
        EXPECT_EQ(use(gain(goodsId, 2)), Told{true}) << goodsId;
        reloadInTown();
        EXPECT_EQ(bag().getUseItemNum(goodsId), 1) << goodsId;
    }
}

TEST_F(ItemUseTest, TheSupplyVoucherTellsItsScreen) {
    int refreshes = 0;
    stage->listen(EXPLORER_SUPPLY_LAYER_REFRESH, [&](const auto&) { ++refreshes; });
    gain(kSupplyVoucher)->use({}, false);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ItemUseTest, ABoostIsRefusedOnlyWhileItsOwnBuffLasts) {
    GoodsData* gold = gain(kGoldBoost, 3);
    EXPECT_EQ(use(gain(kExpBoost)), Told{true});
    EXPECT_EQ(use(gold), Told{true});
    EXPECT_EQ(use(gold), Told{false});
    EXPECT_EQ(gold->have_num, 2);
    EXPECT_EQ(TolmBuffManager::getInstance()->heroBuffs.back()->id, 5090002);
}

TEST_F(ItemUseTest, ABoostThatTheSaveRefusesInTownStaysInTheBagWithoutItsBuff) {
    gain(kGoldBoost, 2);
    {
        const RefusedWrites full;
        EXPECT_EQ(use(bag().getItem(kNormal, kGoldBoost, false)), Told{false});
    }
    EXPECT_EQ(bag().getUseItemNum(kGoldBoost), 2);
    EXPECT_FALSE(goldBuffed(TolmBuffManager::getInstance()->heroBuffs));
    EXPECT_FALSE(goldBuffed(BuffData::readSaved()));
    reloadInTown();
    EXPECT_EQ(bag().getUseItemNum(kGoldBoost), 2) << "as the save holds it";

    EXPECT_EQ(use(bag().getItem(kNormal, kGoldBoost, false)), Told{true}) << "a second try is not refused";
    reloadInTown();
    EXPECT_EQ(bag().getUseItemNum(kGoldBoost), 1);
    EXPECT_TRUE(goldBuffed(BuffData::readSaved()));
}

TEST_F(ItemUseTest, AKillAtAnyWriteOfABoostDrunkInTownLeavesTheBoostInTheBagOrItsBuff) {
    gain(kGoldBoost, 2);
    const int kills =
        killAtEveryWrite([this] { EXPECT_EQ(use(bag().getItem(kNormal, kGoldBoost, false)), Told{true}); },
                         [] {
                             reloadInTown();
                             const int left = bag().getUseItemNum(kGoldBoost);
                             const bool buff = goldBuffed(BuffData::readSaved());
                             return (left == 2 && !buff) || (left == 1 && buff);
                         });
    EXPECT_GE(kills, 1);
}

TEST_F(ItemUseTest, APotionIsDrunkOnlyWhenItHeals) {
    Hero* hero = enterDungeon();
    GoodsData* potions = gain(kPotion, 2);
    hero->addHp(9999, false);
    EXPECT_EQ(use(potions), Told{false});

    HeroManager::getInstance()->nowHp = 1;
    EXPECT_EQ(use(potions), Told{true});
    EXPECT_EQ(std::pair(hero->getHp(), potions->have_num), std::pair(61, 1));
}

TEST_F(ItemUseTest, AMapLiftsTheFogButNeedsAHero) {
    GoodsData* maps = gain(kMap, 2);
    EXPECT_EQ(use(maps), Told{false});

    enterDungeon();
    auto* floors = MapManager::getInstance();
    floors->setUpConfigs();
    const MapData* floor = floors->getMapData(1);
    const auto openedBefore = floor->openedShadows;
    EXPECT_EQ(use(maps), Told{true});
    EXPECT_NE(floor->openedShadows, openedBefore);
    EXPECT_EQ(maps->have_num, 1);
}

}  // namespace
