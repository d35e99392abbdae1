#pragma once

#include "Layer/common/TipsLayer.h"
#include "data/SkillData.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/skills/SkillManager.h"
#include "tests/support/DungeonTest.h"

/// The dungeon, with what it takes to stage fights, deaths and a full bag.
class FightTest : public DungeonTest {
protected:
    static constexpr int kSword = 10000;
    static constexpr int kHealingPotion = 90030;
    static constexpr int kMightBuff = 5000001;

    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }
    static TolmBuffManager& buffs() { return *TolmBuffManager::getInstance(); }

    static SkillData* learn(int skillId) {
        SkillData* skill = SkillManager::getInstance()->getSkillData(skillId);
        skill->setLevel(1);
        return skill;
    }

    /// On the hero's right; it does next to no harm.
    static MonsterBase* putSparringPartner(int hp) {
        MonsterBase* monster = putMonster(besideHero());
        monster->maxHp = hp;
        monster->atkMin = monster->atkMax = 1;
        monster->restoreFightValues();
        return monster;
    }

    void startFight() {
        step(Direction::Right);
        ASSERT_TRUE(driver.until("BattleLayer"));
    }

    static void killHero() {
        hero().beAttack(1'000'000, kNoDamage, ATTACK_TYPE::Pure, ATTACK_TYPE_LITTLE::None, false);
    }

    static int inBag(int goodsId) {
        int count = 0;
        for (const GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
            if (goods->goods_id == goodsId) count += goods->wasEquipment() ? 1 : goods->have_num;
        return count;
    }

    static void fillBag(int goodsId = kSword) {
        while (
            bag().addEquipmenOrItem(TOLM_MODE_NORMAL, bag().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId), false)) {
        }
    }

    static void makeRoomInBag(int slots) {
        const DBUtil::PreparingSave preparing;
        for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
            if (goods->goods_id == kSword && !goods->isWear && slots-- > 0)
                EXPECT_TRUE(bag().destoryEqupmentOrItem(goods));
    }

    /// By the Back key, or by the button of a screen that is only a notice.
    void closeScreen() {
        if (!driver.tap(TipsLayer::kOkPicture)) driver.back();
    }

    /// From the bag-full dialog into the bag, and out again with so many slots freed.
    void tidyUp(int slots) {
        ASSERT_TRUE(driver.tap(TipsLayer::kCleanPicture));
        driver.wait(1);
        makeRoomInBag(slots);
        ASSERT_TRUE(driver.tap("ui_icon_package_back.png"));
        ASSERT_TRUE(untilGone("BagRootLayer"));
    }

    [[nodiscard]] bool untilGone(std::string_view name, float seconds = Driver::kPatience) {
        return driver.until([=, this] { return !driver.sees(name); }, seconds);
    }
};
