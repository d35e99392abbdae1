/*
 * Builds the ground that tests of the hero stand on, in two layers. The first constructor loads
 * the tables and brings the bag, the skills and the record to the start of a new game; the second
 * adds a room and a hero who stands in it and is bound to GameLogic. Both work on the game's
 * singletons, so a test arranges shared state through the helpers first and acts afterwards. A
 * fight takes one call, which puts a monster beside the hero and lets him attack it.
 */
#pragma once

#include "data/EquipmentData.h"
#include "data/HeroData.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/DBUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/HeroSkills.h"
#include "roles/Skill.h"
#include "roles/SuitKind.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/skills/SkillManager.h"
#include "state/StoredManager.h"
#include "tests/map/FloorTest.h"
#include "tests/support/GuideSteps.h"

/// A new player's record, without any equipment: level 1, 100 HP, 40 MP, attack 8 to 12, defence 2, magic 10.
class HeroRecordTest : public FloorTest {
protected:
    HeroRecordTest() {
        finishEveryGuideStep();
        EXPECT_TRUE(bag().initTable());
        EXPECT_TRUE(SkillManager::initTable());
        EXPECT_TRUE(MonsterManager::initTable());
        EXPECT_TRUE(MammoxBarManager::getInstance()->initTable());
        // A piece that joins the bag in town unlocks its looks, which are kept with it.
        EXPECT_TRUE(FashionManager::getInstance()->initTable());
        // Needs the tables loaded above. What is worn comes off before the record is brought up to
        // date, so the record starts without the attributes of any equipment.
        EXPECT_TRUE(bag().updateData(kNormal, false));
        for (GoodsData* piece : bag().getGoodsVec(GOODS_TYPE::Worn)) bag().takeOffEquipment(piece->asEquipment());
        skills().updateData(kNormal, false);
        record().updateData(kNormal, false);
    }
    // The random source is global, so a fixed draw left in place would reach into the next test.
    ~HeroRecordTest() override { engine::random::setSource({}); }

    static HeroManager& record() { return *HeroManager::getInstance(); }
    static HeroData& attributes() { return *record().getAttrData(); }
    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }
    static SkillManager& skills() { return *SkillManager::getInstance(); }
    static TolmBuffManager& buffs() { return *TolmBuffManager::getInstance(); }

    /// Every draw from a range is then its lowest value plus this, wrapped around.
    static void alwaysRoll(std::uint32_t value) {
        // With 4, a draw from 1 to 3 gives 1 + 4 % 3 = 2. The value is captured by copy because
        // the source is called after this function has returned.
        engine::random::setSource([value] { return value; });
    }

    static EquipmentSuitData* suit(SuitKind kind, int value1 = 0, int value2 = 0) {
        // Counts on from 90001 through the whole process, so no two bonuses made here share an id.
        static int nextId = 90000;
        auto* bonus = engine::make<EquipmentSuitData>();
        bonus->suitId = ++nextId;
        bonus->type = static_cast<int>(kind);
        bonus->Value1 = value1;
        bonus->Value2 = value2;
        return bonus;
    }

    /// The bag's own record of goods that it is given.
    static GoodsData* receive(int goodsId) {
        // A copy, since the bag changes below: the new goods are found as the one pointer that was
        // not there before. Goods that add no new pointer give null, as do goods that are refused.
        const GoodsList before = bag().getGoodsVec(GOODS_TYPE::Bag);
        if (!Hero::addEquipmenOrItem(bag().createEquipmentOrItem(kNormal, goodsId))) return nullptr;
        for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
            if (std::find(before.begin(), before.end(), goods) == before.end()) return goods;
        return nullptr;
    }

    /// A piece in the bag that has no attributes.
    static EquipmentData* blankPiece(EquipSlot slot) {
        EquipmentData* piece = receive(static_cast<int>(slot) * 10000)->asEquipment();
        // Assigning through the base clears the attributes alone; the id, the slot and the rest of
        // the piece stay as the bag made them.
        static_cast<Attributes&>(*piece) = {};
        return piece;
    }

    static EquipmentData* wear(EquipmentSuitData* bonus, EquipSlot slot = EquipSlot::Ring) {
        EquipmentData* piece = blankPiece(slot);
        // Set before the piece goes on, so that the bonus is already there for whatever wearing it
        // works out.
        piece->specialSuit = bonus;
        EXPECT_TRUE(bag().wearEquipment(piece, kChosenWearer));
        return piece;
    }

    static SkillData* learn(int skillId, int attribute1, int attribute2 = 0) {
        SkillData* skill = skills().getSkillData(skillId);
        skill->setLevel(1);
        skill->skill_attr.attribute1 = attribute1;
        skill->skill_attr.attribute2 = attribute2;
        return skill;
    }

    /// Switches on one more rune of a learned skill, with these codes and values.
    static void engrave(int skillId, std::vector<std::pair<int, int>> effects) {
        auto* rune = engine::make<RunesData>();
        // Grows with the list, so each rune added here gets an id of its own: 9000 for an empty
        // list, then 9001.
        rune->runes_id = 9000 + static_cast<int>(skills().runesVec.size());
        rune->skill_id = skillId;
        rune->runes_level = 1;
        rune->runes_judge_use = true;
        // The two lists run in parallel: a code and its value share an index.
        for (const auto& [code, value] : effects) {
            rune->value_type.push_back(code);
            rune->value.push_back(value);
        }
        skills().runesVec.push_back(rune);
    }

    /// Grants a lasting buff with one target.
    static void bless(BuffData::TolmBuffType code, int value, int value2 = 0, int id = 0) {
        auto buff = std::make_shared<BuffData>();
        // Without an id of their own, two blessings with the same code share one and count as the
        // same buff. Pass an id to hold both side by side.
        buff->id = id != 0 ? id : 9'000'000 + code;
        buff->targetTypes = {code};
        buff->targetValues = {value};
        buff->targetValues2 = {value2};
        buff->targetValues3 = {0};
        buff->isIcon = false;
        buffs().addBuff(buff);
    }
};

/// That hero in the middle of an empty room, without the dungeon screen around it.
class HeroTest : public HeroRecordTest {
protected:
    static constexpr Vec2 kStart{3, 3};

    HeroTest() {
        drawRoom(7);
        game().currentScene = GameScene::Dungeon;
        GameLogic::getInstance()->bindHero(hero = Hero::createGame());
        room->addChild(hero);
        hero->setVec(kStart);
        // The cell and the position on screen are set separately and have to agree.
        hero->setPosition(Hero::convertCoordToPosition(kStart));
        driver.show(room);
    }
    ~HeroTest() override { GameLogic::getInstance()->destroyHero(); }

    /// Starts a fight with a harmless, defenceless monster on the next cell.
    MonsterBase* fight(int hp, Direction direction = Direction::Right) {
        MonsterBase* monster = MonsterManager::getInstance()->createMonster(kNormal, 1001, TOLM_DIFFICULTY_NORMAL, 0);
        // Fields not named here become zero, attack and defence included, which makes the monster
        // harmless. Only the record part is replaced, and the fight values are restored after it
        // so that they follow the new record.
        static_cast<MonsterRecord&>(*monster) = {.monsterId = 1001, .level = 1, .maxHp = hp, .exp = 10, .coin = 3};
        monster->restoreFightValues();
        monster->coordinate = neighbourCell(hero->getVec(), direction);
        const Vec2 position = Hero::convertCoordToPosition(monster->coordinate);
        monster->setPosition(position.x, position.y);
        monster->initShow(false);
        room->addChild(monster);
        hero->handleAttack(monster->coordinate, direction, monster);
        // The reference keeps the monster alive for the test's checks, even after the fight has
        // taken it out of the room.
        return opponent = monster;
    }

    HurtResult hurt(int physical, int magic = kNoDamage, ATTACK_TYPE type = ATTACK_TYPE::Effect) {
        // Lives until the result has been returned, so the whole hit is handled under it.
        const AsInARun inARun;
        return hero->beAttack(physical, magic, type, ATTACK_TYPE_LITTLE::None, false);
    }

    [[nodiscard]] bool untilStatus(HERO_STATUS status) {
        return driver.until([=, this] { return hero->getHeroStatus() == status; });
    }

    std::string clipOn(int track) const { return hero->getShownSkeleton()->getCurrentAnimation(track); }

    engine::RefPtr<engine::Node> room = engine::Node::create();
    engine::RefPtr<MonsterBase> opponent;
    // Not owned here: the room holds him as a child, and the destructor has GameLogic destroy him.
    Hero* hero = nullptr;
};
