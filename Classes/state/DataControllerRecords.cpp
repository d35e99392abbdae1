/*
 * Forwards the store, endless-mode, quest and unlock values of DataController to static accessors
 * of GameController, which go to the database on each call. Nothing is cached here, and neither
 * the write-through switch nor the run-table switch is consulted, so a value set during a run does
 * not wait for commitDataToDB. Numbers and flags pass through as they are, while text is first
 * turned into an SQL literal by sql::quote. Getters hand back what the accessor returns.
 */
#include "foundation/DataController.h"
#include "state/GameController.h"

// The store's bookkeeping

long long DataController::getRefreshCrossDaysTime() { return GameController::DB_getRefreshCrossDaysTime(); }
// Nothing here compares the new time with the stored one, so a caller that must not move it back
// checks that first.
void DataController::setRefreshCrossDaysTime(long long value) { GameController::DB_setRefreshCrossDaysTime(value); }
long long DataController::getRefreshEveryWeekTime() { return GameController::DB_getRefreshEveryWeekTime(); }
void DataController::setRefreshEveryWeekTime(long long value) { GameController::DB_setRefreshEveryWeekTime(value); }
long long DataController::getLimitedTime() { return GameController::DB_getLimitedTime(); }
void DataController::setLimitedTime(long long value) { GameController::DB_setLimitedTime(value); }
long long DataController::getLifelongLimitedTime() { return GameController::DB_getLifelongLimitedTime(); }
void DataController::setLifelongLimitedTime(long long value) { GameController::DB_setLifelongLimitedTime(value); }
std::string DataController::getAllPackagesId() { return GameController::DB_getAllPackagesId(); }
void DataController::setAllPackagesId(const std::string& value) {
    // The accessor takes a complete SQL literal, so the quotes are added here, exactly once: abc
    // goes on as 'abc'. Callers pass plain text; a value quoted beforehand would keep those quotes
    // as part of the stored text.
    GameController::DB_setAllPackagesId(sql::quote(value));
}
std::string DataController::getLifelongLimitedPackagesId() { return GameController::DB_getLifelongLimitedPackagesId(); }
void DataController::setLifelongLimitedPackagesId(const std::string& value) {
    GameController::DB_setLifelongLimitedPackagesId(sql::quote(value));
}
std::string DataController::getOneTimeGiftBagId() { return GameController::DB_getOneTimeGiftBagId(); }
void DataController::setOneTimeGiftBagId(const std::string& value) {
    GameController::DB_setOneTimeGiftBagId(sql::quote(value));
}
std::string DataController::getPurchasedNumber() { return GameController::DB_getPurchasedNumber(); }
void DataController::setPurchasedNumber(const std::string& value) {
    // This value is text in spite of its name, so it is quoted like the ID strings; bare digits
    // would reach SQL as a numeric literal.
    GameController::DB_setPurchasedNumber(sql::quote(value));
}
bool DataController::getIsFirstPayOne() { return GameController::DB_getIsFirstPayOne(); }
// The six first-pay flags each have their own accessor pair and no shared index, so resetting them
// all takes six calls.
void DataController::setIsFirstPayOne(bool value) { GameController::DB_setIsFirstPayOne(value); }
bool DataController::getIsFirstPayTwo() { return GameController::DB_getIsFirstPayTwo(); }
void DataController::setIsFirstPayTwo(bool value) { GameController::DB_setIsFirstPayTwo(value); }
bool DataController::getIsFirstPayThree() { return GameController::DB_getIsFirstPayThree(); }
void DataController::setIsFirstPayThree(bool value) { GameController::DB_setIsFirstPayThree(value); }
bool DataController::getIsFirstPayFour() { return GameController::DB_getIsFirstPayFour(); }
void DataController::setIsFirstPayFour(bool value) { GameController::DB_setIsFirstPayFour(value); }
bool DataController::getIsFirstPayFive() { return GameController::DB_getIsFirstPayFive(); }
void DataController::setIsFirstPayFive(bool value) { GameController::DB_setIsFirstPayFive(value); }
bool DataController::getIsFirstPaySix() { return GameController::DB_getIsFirstPaySix(); }
void DataController::setIsFirstPaySix(bool value) { GameController::DB_setIsFirstPaySix(value); }

// The endless mode

int DataController::getDailyDungeonStyleIndex() { return GameController::DB_getDailyDungeonStyleIndex(); }
void DataController::setDailyDungeonStyleIndex(int value) { GameController::DB_setDailyDungeonStyleIndex(value); }
long long DataController::getEndlessGoldTime() { return GameController::DB_getEndlessGoldTime(); }
// Gold and equipment times are set separately; a caller that restarts both calls both setters.
void DataController::setEndlessGoldTime(long long value) { GameController::DB_setEndlessGoldTime(value); }
long long DataController::getEndlessEquipmentTime() { return GameController::DB_getEndlessEquipmentTime(); }
void DataController::setEndlessEquipmentTime(long long value) { GameController::DB_setEndlessEquipmentTime(value); }
int DataController::getEndlessDifficulty() { return GameController::DB_getEndlessDifficulty(); }
void DataController::setEndlessDifficulty(int value) { GameController::DB_setEndlessDifficulty(value); }
int DataController::getEndlessAchievementsDifficulty() { return GameController::DB_getEndlessAchievementsDifficulty(); }
// Kept apart from setEndlessDifficulty: neither setter passes its value on to the other here, so a
// change meant for both needs two calls.
void DataController::setEndlessAchievementsDifficulty(int value) {
    GameController::DB_setEndlessAchievementsDifficulty(value);
}
bool DataController::getIsKillBoss() { return GameController::DB_getIsKillBoss(); }
// Sets the flag alone. The text behind setIsKillBossIds is not derived from it here, so a caller
// that changes both makes both calls.
void DataController::setIsKillBoss(bool value) { GameController::DB_setIsKillBoss(value); }

// Town tasks and feature unlocks

std::string DataController::getSartosTaskID() { return GameController::DB_getSartosTaskID(); }
void DataController::setSartosTaskID(const std::string& value) {
    // Task IDs are strings, and the accessor expects the quotes to be included. Without them SQL
    // would take an ID made of letters for a column name.
    GameController::DB_setSartosTaskID(sql::quote(value));
}
std::string DataController::getAmandaTaskID() { return GameController::DB_getAmandaTaskID(); }
void DataController::setAmandaTaskID(const std::string& value) {
    GameController::DB_setAmandaTaskID(sql::quote(value));
}
std::string DataController::getLaotaipoTaskID() { return GameController::DB_getLaotaipoTaskID(); }
void DataController::setLaotaipoTaskID(const std::string& value) {
    GameController::DB_setLaotaipoTaskID(sql::quote(value));
}
std::string DataController::getMerlinTaskID() { return GameController::DB_getMerlinTaskID(); }
void DataController::setMerlinTaskID(const std::string& value) {
    GameController::DB_setMerlinTaskID(sql::quote(value));
}
std::string DataController::getCrackEventID() { return GameController::DB_getCrackEventID(); }
void DataController::setCrackEventID(const std::string& value) {
    GameController::DB_setCrackEventID(sql::quote(value));
}
// What is called a switch here is called an unlock in FeatureRecords; both names reach the same
// value. The runes, pet, home and pet exploration pairs follow the same pattern.
bool DataController::getDailyDuplicateSwitch() { return GameController::DB_getUnlockDailyDuplicate(); }
void DataController::setDailyDuplicateSwitch(bool value) { GameController::DB_setUnlockDailyDuplicate(value); }
// A plain string cannot tell a failed read from stored text. Code that decides on the answer can
// use GameController::knownNewTaskString, which returns nothing when the save could not be read.
std::string DataController::getNewTaskString() { return GameController::DB_getNewTaskString(); }
void DataController::setNewTaskString(const std::string& value) {
    GameController::DB_setNewTaskString(sql::quote(value));
}
std::string DataController::getIsKillBossIds() { return GameController::DB_getIsKillBossIds(); }
void DataController::setIsKillBossIds(const std::string& value) {
    GameController::DB_setIsKillBossIds(sql::quote(value));
}
bool DataController::getRunesSwitch() { return GameController::DB_getUnlockRunes(); }
void DataController::setRunesSwitch(bool value) { GameController::DB_setUnlockRunes(value); }
bool DataController::getPetSwitch() { return GameController::DB_getUnlockPet(); }
void DataController::setPetSwitch(bool value) { GameController::DB_setUnlockPet(value); }
bool DataController::getHomeSwitch() { return GameController::DB_getUnlockHome(); }
void DataController::setHomeSwitch(bool value) { GameController::DB_setUnlockHome(value); }
// Unlike the neighbouring switches, this one keeps the same name in FeatureRecords, so a search
// for an unlock accessor will not find it.
bool DataController::getCardSwitch() { return GameController::DB_getCardSwitch(); }
void DataController::setCardSwitch(bool value) { GameController::DB_setCardSwitch(value); }
// Times are long long here and std::int64_t in FeatureRecords. Both hold 64 bits, so no value is
// cut short even where the two are distinct types.
long long DataController::getDailyDuplicateTime() { return GameController::DB_getDailyDuplicateTime(); }
void DataController::setDailyDuplicateTime(long long value) { GameController::DB_setDailyDuplicateTime(value); }
// Read independently of getPetSwitch: neither getter looks at the other's value here, so a caller
// that needs both asks both.
bool DataController::getPetExploreSwitch() { return GameController::DB_getUnlockPetExplore(); }
void DataController::setPetExploreSwitch(bool value) { GameController::DB_setUnlockPetExplore(value); }
