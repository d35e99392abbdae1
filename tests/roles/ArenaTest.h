/*
 * Provides a stage for combat tests where the hero is passive and the test decides when blows
 * fall. Blows on the hero are written down instead of costing him HP, while the enemy is a real
 * monster that takes real damage. A test first engages an enemy, then strikes it or lets it act,
 * and reads the damage or the noted hits. Striking or reading damage needs an enemy, since there
 * is none at the start.
 */
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "tests/roles/HeroTest.h"

/// A hero who never acts by himself, and notes the hits on him instead of suffering them.
class SparringHero : public Hero {
public:
    // The defaults let a test write just the physical damage for a normal blow without magic.
    struct Hit {
        int physical;
        int magic = kNoDamage;
        ATTACK_TYPE type = ATTACK_TYPE::Normal;

        bool operator==(const Hit&) const = default;
        // GoogleTest finds this by its name and uses it to print hits in failure messages.
        friend void PrintTo(const Hit& hit, std::ostream* out) {
            *out << hit.physical << '/' << hit.magic << " of type " << static_cast<int>(hit.type);
        }
    };

    SparringHero() : Hero(1, nullptr) {}

    void act(float) override {}
    void handleMonsterDead() override {}
    // Reports the hero as hurt, so the attacker carries on as after a real hit, although no HP is
    // lost.
    HurtResult beAttack(int physical, int magic, ATTACK_TYPE type, ATTACK_TYPE_LITTLE, bool) override {
        hits.push_back({physical, magic, type});
        return HurtResult::Hurt;
    }

    std::vector<Hit> hits;
};

/// A bare stage with that hero on it, and ways to give him buffs and an enemy.
class ArenaTest : public HeroRecordTest {
protected:
    using Hit = SparringHero::Hit;

    ArenaTest() {
        hero->initData();
        hero->initShow();
        GameLogic::getInstance()->bindHero(hero);
        stage->addChild(hero);
        driver.show(stage);
    }

    // GameLogic is shared between tests and must not keep this hero.
    ~ArenaTest() override { GameLogic::getInstance()->destroyHero(); }

    // A reference into the record, so a test can set the HP as well as read it.
    static int& heroHp() { return record().nowHp; }

    struct BuffRow {
        int code;
        int value = 0;
        int value2 = 0;
        int value3 = 0;
        int timer = kLasting;
        int count = 0;
        int stacks = 1;
        int limit = 0;
        int id = 0;  ///< One of its own, unless given.
    };
    static constexpr int kLasting = 5;

    BuffPtr buff(const BuffRow& row) {
        auto made = std::make_shared<BuffData>();
        // Rows without an id get 1001, 1002 and so on, so two of them are not taken for the same
        // buff.
        made->id = row.id != 0 ? row.id : ++lastBuffId_;
        made->targetTypes = {row.code};
        made->targetValues = {row.value};
        made->targetValues2 = {row.value2};
        made->targetValues3 = {row.value3};
        made->timerType = row.timer;
        made->timerValue = row.count;
        made->haveStackingTime = row.stacks;
        made->stackingTime = row.limit;
        return made;
    }

    BuffPtr give(const BuffRow& row) {
        const BuffPtr made = buff(row);
        buffs().addBuff(made);
        return made;
    }

    void afflict(const BuffRow& row) { buffs().addBuffForMonster(0, buff(row)); }

    /// A sample monster on the stage, which the hero has bumped into but not hit yet.
    MonsterBase& engage(int id, int eliteLevel = 0) {
        // The last three digits choose the table: 5101 gives 101 and is read from the hell table,
        // 5100 gives 100 and from the normal one. Ids above 5000 are bosses.
        const TOLM_DIFFICULTY table = id % 1000 > 100 ? TOLM_DIFFICULTY_HELL : TOLM_DIFFICULTY_NORMAL;
        if (enemy) enemy->removeItSelf();
        enemy = MonsterManager::getInstance()->createMonster(kNormal, id, table, eliteLevel);
        enemy->isBoss = id > 5000;
        enemy->setPosition(300, 500);
        enemy->initShow(false);
        stage->addChild(enemy);
        hero->setAttackMonster(enemy, Direction::Right);
        enemy->setAttackHero(hero);
        // Forgets blows on the hero from before this fight.
        hero->hits.clear();
        return *enemy;
    }

    // Goes straight to the monster, bypassing the hero's own attack values.
    HurtResult strike(int physical, ATTACK_TYPE type = ATTACK_TYPE::Normal, bool critical = false) {
        return enemy->beAttack(physical, kNoDamage, type, ATTACK_TYPE_LITTLE::None, critical);
    }

    // Counts from full HP, so several blows add up: 100 HP with 70 left gives 30.
    int damageDealt() const { return enemy->hp - enemy->currentHp; }

    engine::RefPtr<engine::Node> stage = engine::Node::create();
    engine::RefPtr<SparringHero> hero = engine::make<SparringHero>();
    engine::RefPtr<MonsterBase> enemy;

private:
    int lastBuffId_ = 1000;
};
