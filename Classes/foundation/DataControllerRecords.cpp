#include "foundation/DataController.h"

#include "foundation/StateRecords.h"

// Each record is a column of the permanent game-state row, which the game-state object reads and writes.

// The store's bookkeeping

long long DataController::getRefreshCrossDaysTime() { return readRecord<long long>(StateRecord::RefreshCrossDaysTime); }
void DataController::setRefreshCrossDaysTime(long long value) { writeRecord(StateRecord::RefreshCrossDaysTime, value); }
long long DataController::getRefreshEveryWeekTime() { return readRecord<long long>(StateRecord::RefreshEveryWeekTime); }
void DataController::setRefreshEveryWeekTime(long long value) { writeRecord(StateRecord::RefreshEveryWeekTime, value); }
long long DataController::getLimitedTime() { return readRecord<long long>(StateRecord::LimitedTime); }
void DataController::setLimitedTime(long long value) { writeRecord(StateRecord::LimitedTime, value); }
long long DataController::getLifelongLimitedTime() { return readRecord<long long>(StateRecord::LifelongLimitedTime); }
void DataController::setLifelongLimitedTime(long long value) { writeRecord(StateRecord::LifelongLimitedTime, value); }
std::string DataController::getAllPackagesId() { return readRecord<std::string>(StateRecord::AllPackagesId); }
void DataController::setAllPackagesId(const std::string& value) { writeRecord(StateRecord::AllPackagesId, value); }
std::string DataController::getLifelongLimitedPackagesId() {
    return readRecord<std::string>(StateRecord::LifelongLimitedPackagesId);
}
void DataController::setLifelongLimitedPackagesId(const std::string& value) {
    writeRecord(StateRecord::LifelongLimitedPackagesId, value);
}
std::string DataController::getOneTimeGiftBagId() { return readRecord<std::string>(StateRecord::OneTimeGiftBagId); }
void DataController::setOneTimeGiftBagId(const std::string& value) {
    writeRecord(StateRecord::OneTimeGiftBagId, value);
}
std::string DataController::getPurchasedNumber() { return readRecord<std::string>(StateRecord::PurchasedNumber); }
void DataController::setPurchasedNumber(const std::string& value) { writeRecord(StateRecord::PurchasedNumber, value); }
bool DataController::getIsFirstPayOne() { return readRecord<bool>(StateRecord::IsFirstPayOne); }
void DataController::setIsFirstPayOne(bool value) { writeRecord(StateRecord::IsFirstPayOne, value); }
bool DataController::getIsFirstPayTwo() { return readRecord<bool>(StateRecord::IsFirstPayTwo); }
void DataController::setIsFirstPayTwo(bool value) { writeRecord(StateRecord::IsFirstPayTwo, value); }
bool DataController::getIsFirstPayThree() { return readRecord<bool>(StateRecord::IsFirstPayThree); }
void DataController::setIsFirstPayThree(bool value) { writeRecord(StateRecord::IsFirstPayThree, value); }
bool DataController::getIsFirstPayFour() { return readRecord<bool>(StateRecord::IsFirstPayFour); }
void DataController::setIsFirstPayFour(bool value) { writeRecord(StateRecord::IsFirstPayFour, value); }
bool DataController::getIsFirstPayFive() { return readRecord<bool>(StateRecord::IsFirstPayFive); }
void DataController::setIsFirstPayFive(bool value) { writeRecord(StateRecord::IsFirstPayFive, value); }
bool DataController::getIsFirstPaySix() { return readRecord<bool>(StateRecord::IsFirstPaySix); }
void DataController::setIsFirstPaySix(bool value) { writeRecord(StateRecord::IsFirstPaySix, value); }

// The endless mode

int DataController::getDailyDungeonStyleIndex() { return readRecord<int>(StateRecord::DailyDungeonStyleIndex); }
void DataController::setDailyDungeonStyleIndex(int value) { writeRecord(StateRecord::DailyDungeonStyleIndex, value); }
long long DataController::getEndlessGoldTime() { return readRecord<long long>(StateRecord::EndlessGoldTime); }
void DataController::setEndlessGoldTime(long long value) { writeRecord(StateRecord::EndlessGoldTime, value); }
long long DataController::getEndlessEquipmentTime() { return readRecord<long long>(StateRecord::EndlessEquipmentTime); }
void DataController::setEndlessEquipmentTime(long long value) { writeRecord(StateRecord::EndlessEquipmentTime, value); }
int DataController::getEndlessDifficulty() { return readRecord<int>(StateRecord::EndlessDifficulty); }
void DataController::setEndlessDifficulty(int value) { writeRecord(StateRecord::EndlessDifficulty, value); }
int DataController::getEndlessAchievementsDifficulty() {
    return readRecord<int>(StateRecord::EndlessAchievementsDifficulty);
}
void DataController::setEndlessAchievementsDifficulty(int value) {
    writeRecord(StateRecord::EndlessAchievementsDifficulty, value);
}
bool DataController::getIsKillBoss() { return readRecord<bool>(StateRecord::IsKillBoss); }
void DataController::setIsKillBoss(bool value) { writeRecord(StateRecord::IsKillBoss, value); }

// Town tasks and feature unlocks

std::string DataController::getSartosTaskID() { return readRecord<std::string>(StateRecord::SartosTaskID); }
void DataController::setSartosTaskID(const std::string& value) { writeRecord(StateRecord::SartosTaskID, value); }
std::string DataController::getAmandaTaskID() { return readRecord<std::string>(StateRecord::AmandaTaskID); }
void DataController::setAmandaTaskID(const std::string& value) { writeRecord(StateRecord::AmandaTaskID, value); }
std::string DataController::getLaotaipoTaskID() { return readRecord<std::string>(StateRecord::LaotaipoTaskID); }
void DataController::setLaotaipoTaskID(const std::string& value) { writeRecord(StateRecord::LaotaipoTaskID, value); }
std::string DataController::getMerlinTaskID() { return readRecord<std::string>(StateRecord::MerlinTaskID); }
void DataController::setMerlinTaskID(const std::string& value) { writeRecord(StateRecord::MerlinTaskID, value); }
std::string DataController::getCrackEventID() { return readRecord<std::string>(StateRecord::CrackEventID); }
void DataController::setCrackEventID(const std::string& value) { writeRecord(StateRecord::CrackEventID, value); }
bool DataController::getDailyDuplicateSwitch() { return readRecord<bool>(StateRecord::DailyDuplicateSwitch); }
void DataController::setDailyDuplicateSwitch(bool value) { writeRecord(StateRecord::DailyDuplicateSwitch, value); }
std::string DataController::getNewTaskString() { return readRecord<std::string>(StateRecord::NewTaskString); }
void DataController::setNewTaskString(const std::string& value) { writeRecord(StateRecord::NewTaskString, value); }
std::string DataController::getIsKillBossIds() { return readRecord<std::string>(StateRecord::IsKillBossIds); }
void DataController::setIsKillBossIds(const std::string& value) { writeRecord(StateRecord::IsKillBossIds, value); }
bool DataController::getRunesSwitch() { return readRecord<bool>(StateRecord::RunesSwitch); }
void DataController::setRunesSwitch(bool value) { writeRecord(StateRecord::RunesSwitch, value); }
bool DataController::getPetSwitch() { return readRecord<bool>(StateRecord::PetSwitch); }
void DataController::setPetSwitch(bool value) { writeRecord(StateRecord::PetSwitch, value); }
bool DataController::getHomeSwitch() { return readRecord<bool>(StateRecord::HomeSwitch); }
void DataController::setHomeSwitch(bool value) { writeRecord(StateRecord::HomeSwitch, value); }
bool DataController::getCardSwitch() { return readRecord<bool>(StateRecord::CardSwitch); }
void DataController::setCardSwitch(bool value) { writeRecord(StateRecord::CardSwitch, value); }
long long DataController::getDailyDuplicateTime() { return readRecord<long long>(StateRecord::DailyDuplicateTime); }
void DataController::setDailyDuplicateTime(long long value) { writeRecord(StateRecord::DailyDuplicateTime, value); }
bool DataController::getPetExploreSwitch() { return readRecord<bool>(StateRecord::PetExploreSwitch); }
void DataController::setPetExploreSwitch(bool value) { writeRecord(StateRecord::PetExploreSwitch, value); }
