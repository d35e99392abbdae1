#pragma once

#include "tests/roles/HeroRecordTest.h"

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
        hero->setPosition(Hero::convertCoordToPosition(kStart));
        driver.show(room);
    }
    ~HeroTest() override { GameLogic::getInstance()->destroyHero(); }

    /// Starts a fight with a harmless, defenceless monster on the next cell.
    MonsterBase* fight(int hp, Direction direction = Direction::Right) {
        MonsterBase* monster = MonsterManager::getInstance()->createMonster(kNormal, 1001, TOLM_DIFFICULTY_NORMAL, 0);
        static_cast<MonsterRecord&>(*monster) = {.monsterId = 1001, .level = 1, .maxHp = hp, .exp = 10, .coin = 3};
        monster->restoreFightValues();
        monster->coordinate = neighbourCell(hero->getVec(), direction);
        const Vec2 position = Hero::convertCoordToPosition(monster->coordinate);
        monster->setPosition(position.x, position.y);
        monster->initShow(false);
        room->addChild(monster);
        hero->handleAttack(monster->coordinate, direction, monster);
        return opponent = monster;
    }

    HurtResult hurt(int physical, int magic = kNoDamage, ATTACK_TYPE type = ATTACK_TYPE::Effect) {
        return hero->beAttack(physical, magic, type, ATTACK_TYPE_LITTLE::None, false);
    }

    [[nodiscard]] bool untilStatus(HERO_STATUS status) {
        return driver.until([=, this] { return hero->getHeroStatus() == status; });
    }

    std::string clipOn(int track) const { return hero->getShownSkeleton()->getCurrentAnimation(track); }

    engine::RefPtr<engine::Node> room = engine::Node::create();
    engine::RefPtr<MonsterBase> opponent;
    Hero* hero = nullptr;
};
