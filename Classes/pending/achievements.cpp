/*
 * Gives the game an achievement manager that keeps no state: events are accepted and dropped, the
 * table and temporary-copy steps return at once, and the queries answer zero or false. Callers can
 * therefore report kills, coins and equipment at any point of a run, with no table set up first
 * and in any order. Since nothing is recorded, the queries give the same answers before and after
 * an event.
 */
#include "managers/achievements/AchievementManager.h"

// Built on the first call and shared from then on; the object is static, so callers must not
// delete the pointer.
AchievementManager* AchievementManager::getInstance() {
    static AchievementManager instance;
    return &instance;
}

void AchievementManager::initTable() {}
void AchievementManager::updateTable() {}
void AchievementManager::dropTable() {}
void AchievementManager::updateData(bool) {}
void AchievementManager::commitDataToDB() {}
// The flag is ignored in both switches, so turning a write target on or off changes nothing for
// the calls that follow.
void AchievementManager::switchToWriteToTemp(bool) {}
void AchievementManager::switchToWriteToDb(bool) {}
// Copying out and saving back have no effect, so neither depends on the other having run.
void AchievementManager::copyOfficialToTemp() {}
void AchievementManager::saveTempToOfficial() {}
// The totals stay at zero whatever has been reported, so a target of 10 floors, for instance, is
// not reached.
int AchievementManager::getMaxKillMonsters() { return 0; }
int AchievementManager::getMaxEnterFloors() { return 0; }
int AchievementManager::getMaxCoins() { return 0; }
int AchievementManager::getMaxEquipLV() { return 0; }
int AchievementManager::getMaxAchievePoints() { return 0; }
// Agrees with isAchieveFinished(): no achievement is finished, so none waits to be collected.
bool AchievementManager::haveUnGotAchieve() { return false; }
bool AchievementManager::isAchieveFinished(int) { return false; }
// The event methods return nothing, so a caller cannot learn from them whether an event counted.
void AchievementManager::doAchieveKillMonster() {}
void AchievementManager::doAchieveKillSpecifyMonster(int) {}
void AchievementManager::doAchieveKillSpecifyMonsterTwo(int) {}
void AchievementManager::doAchieveKillBoss() {}
void AchievementManager::doAchieveKillSpecifyBoss(int, TOLM_DIFFICULTY) {}
void AchievementManager::doAchieveSpecialKillBoss(int) {}
void AchievementManager::doAchieveDeadTimes() {}
void AchievementManager::doAchieveLevel(int) {}
void AchievementManager::doAchieveEnterTolm() {}
void AchievementManager::doAchieveEnterNextFloor() {}
void AchievementManager::doAchieveUnlockDiffculty2() {}
void AchievementManager::doAchieveUnlockDiffculty3() {}
void AchievementManager::doAchieveUnlockDiffculty4() {}
void AchievementManager::doAchieveFinishAllLevel() {}
void AchievementManager::doAchieveUnlockDreamDiffculty1() {}
void AchievementManager::doAchieveUnlockDreamDiffculty2() {}
void AchievementManager::doAchieveCompleteMission() {}
void AchievementManager::doAchieveCollectDrama(int) {}
void AchievementManager::doAchieveCartoon1() {}
void AchievementManager::doAchieveGiveComment() {}
// The amount is dropped: after 50 coins are reported, getMaxCoins() still returns 0.
void AchievementManager::doAchieveCollectCoins(int) {}
void AchievementManager::doAchieveOpenGoldenBox() {}
void AchievementManager::doAchieveOpenWoodenBox() {}
void AchievementManager::doAchieveOpenItemBox() {}
void AchievementManager::doAchieveOpenMaterialBox() {}
void AchievementManager::doAchieveOpenCoinBag() {}
void AchievementManager::doAchieveGetRune() {}
void AchievementManager::doAchieveOpenSecretRoom() {}
void AchievementManager::doAchieveDigWall() {}
void AchievementManager::doAchieveGetGoldenEquip() {}
void AchievementManager::doAchieveGetDarkGoldenEquip() {}
void AchievementManager::doAchieveGetSpecialEquip(int) {}
void AchievementManager::doAchieveEquipLV(int) {}
void AchievementManager::doAchieveIntensifyEquip(int) {}
void AchievementManager::doAchieveIntensifyMaxEquip() {}
void AchievementManager::doAchieveEnchantingTimes() {}
void AchievementManager::doAchieveGoldPointing() {}
