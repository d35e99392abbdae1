#include "foundation/DataController.h"

#include "foundation/StateRecords.h"

// Each record is a column of the permanent game-state row, which the game-state object reads and writes.

// The store's bookkeeping

long long DataController::getRefreshCrossDaysTime() { return stateRecords().number(StateRecord::RefreshCrossDaysTime); }
void DataController::setRefreshCrossDaysTime(long long value) {
    stateRecords().setNumber(StateRecord::RefreshCrossDaysTime, value);
}
long long DataController::getRefreshEveryWeekTime() { return stateRecords().number(StateRecord::RefreshEveryWeekTime); }
void DataController::setRefreshEveryWeekTime(long long value) {
    stateRecords().setNumber(StateRecord::RefreshEveryWeekTime, value);
}
long long DataController::getLimitedTime() { return stateRecords().number(StateRecord::LimitedTime); }
void DataController::setLimitedTime(long long value) { stateRecords().setNumber(StateRecord::LimitedTime, value); }
long long DataController::getLifelongLimitedTime() { return stateRecords().number(StateRecord::LifelongLimitedTime); }
void DataController::setLifelongLimitedTime(long long value) {
    stateRecords().setNumber(StateRecord::LifelongLimitedTime, value);
}
std::string DataController::getAllPackagesId() { return stateRecords().text(StateRecord::AllPackagesId); }
void DataController::setAllPackagesId(const std::string& value) {
    stateRecords().setText(StateRecord::AllPackagesId, sql::quote(value));
}
std::string DataController::getLifelongLimitedPackagesId() {
    return stateRecords().text(StateRecord::LifelongLimitedPackagesId);
}
void DataController::setLifelongLimitedPackagesId(const std::string& value) {
    stateRecords().setText(StateRecord::LifelongLimitedPackagesId, sql::quote(value));
}
std::string DataController::getOneTimeGiftBagId() { return stateRecords().text(StateRecord::OneTimeGiftBagId); }
void DataController::setOneTimeGiftBagId(const std::string& value) {
    stateRecords().setText(StateRecord::OneTimeGiftBagId, sql::quote(value));
}
std::string DataController::getPurchasedNumber() { return stateRecords().text(StateRecord::PurchasedNumber); }
void DataController::setPurchasedNumber(const std::string& value) {
    stateRecords().setText(StateRecord::PurchasedNumber, sql::quote(value));
}
bool DataController::getIsFirstPayOne() { return stateRecords().number(StateRecord::IsFirstPayOne) != 0; }
void DataController::setIsFirstPayOne(bool value) { stateRecords().setNumber(StateRecord::IsFirstPayOne, value); }
bool DataController::getIsFirstPayTwo() { return stateRecords().number(StateRecord::IsFirstPayTwo) != 0; }
void DataController::setIsFirstPayTwo(bool value) { stateRecords().setNumber(StateRecord::IsFirstPayTwo, value); }
bool DataController::getIsFirstPayThree() { return stateRecords().number(StateRecord::IsFirstPayThree) != 0; }
void DataController::setIsFirstPayThree(bool value) { stateRecords().setNumber(StateRecord::IsFirstPayThree, value); }
bool DataController::getIsFirstPayFour() { return stateRecords().number(StateRecord::IsFirstPayFour) != 0; }
void DataController::setIsFirstPayFour(bool value) { stateRecords().setNumber(StateRecord::IsFirstPayFour, value); }
bool DataController::getIsFirstPayFive() { return stateRecords().number(StateRecord::IsFirstPayFive) != 0; }
void DataController::setIsFirstPayFive(bool value) { stateRecords().setNumber(StateRecord::IsFirstPayFive, value); }
bool DataController::getIsFirstPaySix() { return stateRecords().number(StateRecord::IsFirstPaySix) != 0; }
void DataController::setIsFirstPaySix(bool value) { stateRecords().setNumber(StateRecord::IsFirstPaySix, value); }

// The endless mode

int DataController::getDailyDungeonStyleIndex() {
    return static_cast<int>(stateRecords().number(StateRecord::DailyDungeonStyleIndex));
}
void DataController::setDailyDungeonStyleIndex(int value) {
    stateRecords().setNumber(StateRecord::DailyDungeonStyleIndex, value);
}
long long DataController::getEndlessGoldTime() { return stateRecords().number(StateRecord::EndlessGoldTime); }
void DataController::setEndlessGoldTime(long long value) {
    stateRecords().setNumber(StateRecord::EndlessGoldTime, value);
}
long long DataController::getEndlessEquipmentTime() { return stateRecords().number(StateRecord::EndlessEquipmentTime); }
void DataController::setEndlessEquipmentTime(long long value) {
    stateRecords().setNumber(StateRecord::EndlessEquipmentTime, value);
}
int DataController::getEndlessDifficulty() {
    return static_cast<int>(stateRecords().number(StateRecord::EndlessDifficulty));
}
void DataController::setEndlessDifficulty(int value) {
    stateRecords().setNumber(StateRecord::EndlessDifficulty, value);
}
int DataController::getEndlessAchievementsDifficulty() {
    return static_cast<int>(stateRecords().number(StateRecord::EndlessAchievementsDifficulty));
}
void DataController::setEndlessAchievementsDifficulty(int value) {
    stateRecords().setNumber(StateRecord::EndlessAchievementsDifficulty, value);
}
bool DataController::getIsKillBoss() { return stateRecords().number(StateRecord::IsKillBoss) != 0; }
void DataController::setIsKillBoss(bool value) { stateRecords().setNumber(StateRecord::IsKillBoss, value); }

// Town tasks and feature unlocks

std::string DataController::getSartosTaskID() { return stateRecords().text(StateRecord::SartosTaskID); }
void DataController::setSartosTaskID(const std::string& value) {
    stateRecords().setText(StateRecord::SartosTaskID, sql::quote(value));
}
std::string DataController::getAmandaTaskID() { return stateRecords().text(StateRecord::AmandaTaskID); }
void DataController::setAmandaTaskID(const std::string& value) {
    stateRecords().setText(StateRecord::AmandaTaskID, sql::quote(value));
}
std::string DataController::getLaotaipoTaskID() { return stateRecords().text(StateRecord::LaotaipoTaskID); }
void DataController::setLaotaipoTaskID(const std::string& value) {
    stateRecords().setText(StateRecord::LaotaipoTaskID, sql::quote(value));
}
std::string DataController::getMerlinTaskID() { return stateRecords().text(StateRecord::MerlinTaskID); }
void DataController::setMerlinTaskID(const std::string& value) {
    stateRecords().setText(StateRecord::MerlinTaskID, sql::quote(value));
}
std::string DataController::getCrackEventID() { return stateRecords().text(StateRecord::CrackEventID); }
void DataController::setCrackEventID(const std::string& value) {
    stateRecords().setText(StateRecord::CrackEventID, sql::quote(value));
}
bool DataController::getDailyDuplicateSwitch() { return stateRecords().number(StateRecord::DailyDuplicateSwitch) != 0; }
void DataController::setDailyDuplicateSwitch(bool value) {
    stateRecords().setNumber(StateRecord::DailyDuplicateSwitch, value);
}
std::string DataController::getNewTaskString() { return stateRecords().text(StateRecord::NewTaskString); }
void DataController::setNewTaskString(const std::string& value) {
    stateRecords().setText(StateRecord::NewTaskString, sql::quote(value));
}
std::string DataController::getIsKillBossIds() { return stateRecords().text(StateRecord::IsKillBossIds); }
void DataController::setIsKillBossIds(const std::string& value) {
    stateRecords().setText(StateRecord::IsKillBossIds, sql::quote(value));
}
bool DataController::getRunesSwitch() { return stateRecords().number(StateRecord::RunesSwitch) != 0; }
void DataController::setRunesSwitch(bool value) { stateRecords().setNumber(StateRecord::RunesSwitch, value); }
bool DataController::getPetSwitch() { return stateRecords().number(StateRecord::PetSwitch) != 0; }
void DataController::setPetSwitch(bool value) { stateRecords().setNumber(StateRecord::PetSwitch, value); }
bool DataController::getHomeSwitch() { return stateRecords().number(StateRecord::HomeSwitch) != 0; }
void DataController::setHomeSwitch(bool value) { stateRecords().setNumber(StateRecord::HomeSwitch, value); }
bool DataController::getCardSwitch() { return stateRecords().number(StateRecord::CardSwitch) != 0; }
void DataController::setCardSwitch(bool value) { stateRecords().setNumber(StateRecord::CardSwitch, value); }
long long DataController::getDailyDuplicateTime() { return stateRecords().number(StateRecord::DailyDuplicateTime); }
void DataController::setDailyDuplicateTime(long long value) {
    stateRecords().setNumber(StateRecord::DailyDuplicateTime, value);
}
bool DataController::getPetExploreSwitch() { return stateRecords().number(StateRecord::PetExploreSwitch) != 0; }
void DataController::setPetExploreSwitch(bool value) { stateRecords().setNumber(StateRecord::PetExploreSwitch, value); }
