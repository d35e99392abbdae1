#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "foundation/DBUtil.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/skills/SkillManager.h"
#include "state/StoredManager.h"
#include "tests/data/InventoryTest.h"
#include "widgets/Builders.h"

/// A new game's inventory with the hero's record and skills loaded, on a bare stage, in the normal mode. The save holds
/// every table, as what items give reaches many features.
class ItemUseStage : public InventoryTest {
protected:
    using Told = std::vector<bool>;

    ItemUseStage() {
        saveCycle::createTables();
        loadSheets({"general_icon_effect.plist"});  // as the town's hero would have
        EXPECT_TRUE(SkillManager::initTable());
        EXPECT_TRUE(HeroManager::getInstance()->initTable());
        HeroManager::getInstance()->updateData(kNormal, false);
        SkillManager::getInstance()->updateData(kNormal, false);
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
        driver.show(stage = engine::make<engine::Layer>());
    }
    ~ItemUseStage() override { GameLogic::getInstance()->destroyHero(); }

    Hero* enterDungeon() {
        game().currentScene = GameScene::Dungeon;
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(1));
        }
        Hero* hero = Hero::createGame();
        stage->addChild(hero);
        GameLogic::getInstance()->bindHero(hero);
        return hero;
    }

    /// What the caller has been told by the time that `use` returns.
    const Told& use(GoodsData* item) {
        told.clear();
        item->use([this](bool used) { told.push_back(used); }, true);
        return told;
    }

    static std::vector<int> usableTypes() {
        std::vector<int> types;
        ItemData* item = make(sample::kPotion)->asItem();
        for (const int type : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 18, 19, 20, 21, 24, 28, 30, 101, 107, 110}) {
            item->itemType = static_cast<ItemType>(type);
            if (item->judgeUse()) types.push_back(type);
        }
        return types;
    }

    engine::Layer* stage = nullptr;
    Told told;
};
