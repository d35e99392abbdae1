// The orchestrator's hold on the player's hero, and the commit of everything that a run changes.

#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/GameLogic.h"
#include "managers/shops/TolmShopManager.h"
#include "managers/story/CartoonManager.h"
#include "managers/story/DramaManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "map/model/MapManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/skills/SkillManager.h"
#include "state/GameController.h"

// The pet isn't kept here; each call asks PetManager, so the answer follows whatever it holds at
// that moment.
Pet* GameLogic::getWarPet() const { return PetManager::getInstance()->getGotoWarPet(); }

void GameLogic::bindHero(Hero* hero) {
    // Holds the new hero across destroyHero(). If the same hero is bound again, dropping hero_ and
    // the parent's hold could otherwise free it before it is stored.
    const engine::RefPtr<Hero> next = hero;
    destroyHero();
    hero_ = next;
    // Binding null just lets go of the old hero and leaves none bound.
    if (!hero) return;
    hero->setLeadsPet(true);
    hero->setAbleToDisplayFashion(true);
}

// Does nothing when no hero is bound, so it may be called repeatedly. The hero is reset and
// detached while hero_ still holds it; hero_.reset() then only drops that reference, unlike
// hero_->reset(), which is the hero's own method.
void GameLogic::destroyHero() {
    if (!hero_) return;
    hero_->reset();
    hero_->removeFromParent();
    hero_.reset();
}

bool GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE type) {
    // Read once, so that every manager that stores by mode writes for the same one.
    const TOLM_MODE mode = GameController::getInstance()->getChooseTolmMode();
    // Opened before the first write and held to the end of the function, so all the managers'
    // writes fall within its scope.
    const sql::Transaction together;
    GameController::getInstance()->commitDataToDB(mode);
    TolmShopManager::getInstance()->commitDataToDB();
    SkillManager::getInstance()->commitDataToDB(mode);
    MonsterManager::getInstance()->commitDataToDB(mode);
    AchievementManager::getInstance()->commitDataToDB();
    TolmEventManager::getInstance()->commitDataToDB(mode);
    TolmBuffManager::getInstance()->commitDataToDB();
    if (type == COMMIT_DATA_TYPE::WithFloor) MapManager::getInstance()->commitDataToDB(true);
    EquipmentManager::getInstance()->commitDataToDB(mode);
    HeroManager::getInstance()->commitDataToDB(mode);
    PetManager::getInstance()->commitDataToDB(mode);
    TreasureItemManager::getInstance()->commitDataToDB();
    DramaManager::getInstance()->commitDataToDB();
    CartoonManager::getInstance()->commitDataToDB();
    AdventureLicenseManager::getInstance()->commitDataToDB();
    NewTaskManager::getInstance()->commitDataToDB();
    return true;
}
