/*
 * Places a monster on the map and answers what other code asks about its defence, its buffs and
 * its opponent. The defences combine the monster's own values with the additions in the shared
 * `TolmBuffManager`. Questions about the hero go to the run's hero, except in `getHero`, which
 * prefers the one being fought.
 */
#include "roles/monsters/MonsterBase.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"
#include "foundation/WholeRange.h"
#include "roles/FloorView.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/BossScript.h"

using namespace engine;

MonsterBase* MonsterBase::create() { return make<MonsterBase>(); }

void MonsterBase::setPosition(float x, float y) {
    RoleBase::setPosition(x, y);
    // Only the first placement sets the home, to which `reset` sends the monster back after a
    // fight.
    if (homePosition == kNoHome) homePosition = {x, y};
    setZOrder(depthOnMap(y));
}

void MonsterBase::setVisible(bool visible) {
    RoleBase::setVisible(visible);
    setAnimationsRunning(visible);
}

void MonsterBase::onEnter() {
    RoleBase::onEnter();
    if (!isVisible()) unscheduleAllAnimationUpdate();
}

void MonsterBase::act(float dt) {
    RoleBase::act(dt);
    // Timed buffs run down only during a fight, so waiting outside one costs them nothing.
    if (state == MonsterState::Fighting) TolmBuffManager::getInstance()->updateMonsterDurationBuffData(dt);
}

int MonsterBase::getAttr(ATTR_TYPE type) const {
    if (type != ATTR_TYPE::Defence) return 0;
    // Additions can be negative, but plain defence stops at 0. `getElementDefence` has no such
    // limit.
    return std::max(0, whole::sum(defence, TolmBuffManager::getInstance()->monsterDefenceAddition));
}

int MonsterBase::getElementDefence(MAGIC_ATTR_TYPE element) {
    return whole::sum(elementDefence(element), TolmBuffManager::getInstance()->monsterElementDefAddition(element));
}

int MonsterBase::plainDefence(MAGIC_ATTR_TYPE element) {
    return element == MAGIC_ATTR_TYPE::None ? defence : elementDefence(element);
}

float MonsterBase::damageTakenFactor() {
    Hero* hero = roleRun().hero();
    return hero ? hero->calculationDamageBonus() : 1.0f;
}

bool MonsterBase::acceptsEffects() {
    if (!RoleBase::acceptsEffects()) return false;
    Hero* hero = roleRun().hero();
    return hero && hero->judgeAlive();
}

Node* MonsterBase::getNodeForSlot(const std::string& slot) { return skeleton ? skeleton->getSlotNode(slot) : nullptr; }

BuffRow* MonsterBase::getBuffLayer() { return floorView().monsterBuffRow(); }

// Can be null when the run has no hero either, so callers check the result.
Hero* MonsterBase::getHero() const { return attackHero ? attackHero.get() : roleRun().hero(); }

const BossScript* MonsterBase::script() const { return BossScript::of(monsterId); }
