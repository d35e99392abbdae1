/*
 * Shows buffs on screen in two ways: as icons in a buff row and as animations on a role's slots.
 * Icon changes go to the hero's row in town, to a row made on demand in the dungeon, or to the row
 * of the monster in battle. Each icon change also takes down the buff's animation. Hero animations
 * are passed on to the hero's view, while those of a monster are placed on its slots directly.
 */
#include "engine/scene/Director.h"
#include "roles/FloorView.h"
#include "roles/RoleBase.h"
#include "roles/RoleViews.h"
#include "roles/buffs/BuffEffects.h"
#include "roles/buffs/BuffRules.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"

using namespace buffs;
using namespace engine;

namespace {

constexpr Vec2 kMomentaryEffectOnMonster{0, 100};

// A missing row is skipped, so callers need not check whether the current scene has one.
void changeIcon(BuffRow* row, TolmBuffManager::BuffLayerType action, BuffData* buff) {
    if (!row) return;
    switch (action) {
        case TolmBuffManager::kAddIcon: row->addEventEffect(buff); break;
        case TolmBuffManager::kRefreshIcon: row->refreshEventBuffStackingNumber(buff); break;
        case TolmBuffManager::kRemoveIcon: row->removeEventEffect(buff->id); break;
    }
}

}  // namespace

// In town this does more than look up: every call runs initEventBuff on the hero's row before
// returning it. In the dungeon the row is built on the first call that finds a screen, then kept
// in buffLayer for later calls.
BuffRow* TolmBuffManager::getBuffLayer() {
    const GameScene scene = GameController::getInstance()->currentScene;
    if (scene == GameScene::Town) {
        BuffRow* row = roleHero().hero() ? roleHero().hero()->getBuffLayer() : nullptr;
        if (row) row->initEventBuff();
        return row;
    }
    Node* screen = floorView().screenNode();
    if (scene == GameScene::Dungeon && !buffLayer && screen) {
        buffLayer = roleViews().makeBuffRow({200, 0}, BUFF_TYPE::FromLeft);
        if (!buffLayer) return nullptr;
        buffLayer->setPosition(260, safeArea().maxY());
        screen->addChild(buffLayer, 997);
    }
    // Null as long as no row has been built, for instance in a dungeon whose screen is not up yet.
    return buffLayer;
}

void TolmBuffManager::updateBuffLayerIcon(BuffLayerType action, BuffData* buff) {
    changeIcon(getBuffLayer(), action, buff);
    removeBuffEffectShow(buff, false);
}

void TolmBuffManager::updateMonsterBuffLayerIcon(BuffLayerType action, BuffData* buff) {
    if (RoleBase* monster = monsterInBattle()) changeIcon(monster->getBuffLayer(), action, buff);
    // The animation is taken down whatever the action, even for an added icon, so one that should
    // be seen has to be started after this call.
    removeBuffEffectShow(buff, true);
}

void TolmBuffManager::buffEffectShow(BuffData* buff, bool onMonster) {
    // The hero is required even when the buff is the monster's; without him nothing is shown.
    if (buff->effect.empty() || !roleHero().hero()) return;
    if (!onMonster) {
        roleHero().addBuffEffectOffData(buff);
    } else if (RoleBase* monster = monsterInBattle()) {
        const bool lasting = buff->timerType == BuffData::kSeconds;
        // The slot comes from the buff's timing, and removeBuffEffectShow works it out the same
        // way to find the animation again. A lasting effect sits at the slot's origin, a momentary
        // one is moved by the offset.
        showBuffEffect(monster->getNodeForSlot(buffEffectSlot(*buff)), *buff,
                       lasting ? Vec2{} : kMomentaryEffectOnMonster);
    }
}

void TolmBuffManager::removeBuffEffectShow(BuffData* buff, bool onMonster) {
    if (!roleHero().hero()) return;
    if (!onMonster) {
        roleHero().removeBuffEffectOffData(buff);
    } else if (RoleBase* monster = monsterInBattle()) {
        hideBuffEffect(monster->getNodeForSlot(buffEffectSlot(*buff)), *buff);
    }
}
