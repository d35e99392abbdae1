/*
 * Prepares a bare player record and offers helpers that add one thing at a time: a suit bonus, a
 * skill, a rune or a buff. The managers behind it are shared singletons, so the tables are loaded
 * first, then the bag is read and the worn pieces taken off, and the hero's record is updated
 * last. Tests can then predict values from the plain attributes plus what they add themselves.
 */
#pragma once

#include "data/EquipmentData.h"
#include "data/HeroData.h"
#include "engine/skeleton/Skeleton.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/HeroSkills.h"
#include "roles/SuitKind.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/skills/Skill.h"
#include "roles/skills/SkillManager.h"
#include "tests/map/FloorTest.h"
#include "tests/support/GuideSteps.h"

/// A new player's record, without any equipment: level 1, 100 HP, 40 MP, attack 8 to 12, defence 2, magic 10.
class HeroRecordTest : public FloorTest {
protected:
    HeroRecordTest() {
        finishEveryGuideStep();
        bag().initTable();
        SkillManager::initTable();
        MonsterManager::initTable();
        MammoxBarManager::getInstance()->initTable();
        bag().updateData(kNormal, false);
        // Done before the record is updated below, so its attributes are worked out without the
        // starting equipment.
        for (GoodsData* piece : bag().getGoodsVec(GOODS_TYPE::Worn)) bag().takeOffEquipment(piece->asEquipment());
        skills().updateData(kNormal, false);
        record().updateData(kNormal, false);
    }
    // Removes a source set by alwaysRoll, which would otherwise fix the draws of later tests.
    ~HeroRecordTest() override { engine::random::setSource({}); }

    static HeroManager& record() { return *HeroManager::getInstance(); }
    static HeroData& attributes() { return *record().getAttrData(); }
    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }
    static SkillManager& skills() { return *SkillManager::getInstance(); }
    static TolmBuffManager& buffs() { return *TolmBuffManager::getInstance(); }

    /// Every draw from a range is then its lowest value plus this, wrapped around.
    static void alwaysRoll(std::uint32_t value) {
        // For a range of 8 to 12, a value of 1 gives 9, and 5 wraps around to 8.
        engine::random::setSource([value] { return value; });
    }

    static EquipmentSuitData* suit(SuitKind kind, int value1 = 0, int value2 = 0) {
        static int nextId = 90000;
        auto* bonus = engine::make<EquipmentSuitData>();
        // Counts on across tests, so two bonuses made here never share a suit id.
        bonus->suitId = ++nextId;
        bonus->type = static_cast<int>(kind);
        bonus->Value1 = value1;
        bonus->Value2 = value2;
        return bonus;
    }

    /// The bag's own record of goods that it is given.
    static GoodsData* receive(int goodsId) {
        // A copy of the list from before, against which the new entry is found by its pointer. If
        // no new pointer turns up, the result is null.
        const GoodsList before = bag().getGoodsVec(GOODS_TYPE::Bag);
        Hero::addEquipmenOrItem(bag().createEquipmentOrItem(kNormal, goodsId));
        for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
            if (std::find(before.begin(), before.end(), goods) == before.end()) return goods;
        return nullptr;
    }

    /// A piece in the bag that has no attributes.
    static EquipmentData* blankPiece(EquipSlot slot) {
        // The goods id is the slot's number times 10000, so slot number 3 asks for goods 30000.
        EquipmentData* piece = receive(static_cast<int>(slot) * 10000)->asEquipment();
        // Assigns just the Attributes part of the piece; its id, slot and other fields stay.
        static_cast<Attributes&>(*piece) = {};
        return piece;
    }

    static EquipmentData* wear(EquipmentSuitData* bonus, EquipSlot slot = EquipSlot::Ring) {
        EquipmentData* piece = blankPiece(slot);
        // Set before the piece is put on, so the bonus is there when wearing takes effect.
        piece->specialSuit = bonus;
        EXPECT_TRUE(bag().wearEquipment(piece, kChosenWearer));
        return piece;
    }

    static SkillData* learn(int skillId, int attribute1, int attribute2 = 0) {
        SkillData* skill = skills().getSkillData(skillId);
        skill->setLevel(1);
        // Written after setLevel, so these values stand whatever the level brings with it.
        skill->skill_attr.attribute1 = attribute1;
        skill->skill_attr.attribute2 = attribute2;
        return skill;
    }

    /// Switches on one more rune of a learned skill, with these codes and values.
    static void engrave(int skillId, std::vector<std::pair<int, int>> effects) {
        auto* rune = engine::make<RunesData>();
        // The number grows with the list, so runes added one after another get different ids.
        rune->runes_id = 9000 + static_cast<int>(skills().runesVec.size());
        rune->skill_id = skillId;
        rune->runes_level = 1;
        rune->runes_judge_use = true;
        for (const auto& [code, value] : effects) {
            // Codes and values go into two lists that are read by the same index, so they must
            // grow together.
            rune->value_type.push_back(code);
            rune->value.push_back(value);
        }
        skills().runesVec.push_back(rune);
    }

    /// Grants a lasting buff with one target.
    static void bless(BuffData::TolmBuffType code, int value, int value2 = 0, int id = 0) {
        auto buff = std::make_shared<BuffData>();
        // Without an id, two blessings of the same code share one; pass an id to keep them apart.
        buff->id = id != 0 ? id : 9'000'000 + code;
        buff->targetTypes = {code};
        buff->targetValues = {value};
        buff->targetValues2 = {value2};
        buff->targetValues3 = {0};
        buff->isIcon = false;
        buffs().addBuff(buff);
    }
};
