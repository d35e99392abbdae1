/*
 * Gives each stored record a typed getter and setter over three shared helpers: readRecord for a
 * plain value, knownRecord for an optional one, and writeRecord, whose bool result every setter
 * hands on. The accessors hold no state and check no values, so ranges, text formats and the order
 * of related writes are up to the caller. Both halves of a pair must name the same StateRecord and
 * use the same type, because nothing else ties them together.
 */
#include "foundation/DataController.h"

#include "foundation/StateRecords.h"

// Each record is a column of the permanent game-state row, which the game-state object reads and writes.

// The store's bookkeeping

long long DataController::getRefreshCrossDaysTime() { return readRecord<long long>(StateRecord::RefreshCrossDaysTime); }
// writeRecord gets its type from the argument, while readRecord is told it in angle brackets.
// Narrowing this parameter to int would make the two sides disagree and could not carry a time
// above 2147483647.
bool DataController::setRefreshCrossDaysTime(long long value) {
    return writeRecord(StateRecord::RefreshCrossDaysTime, value);
}
long long DataController::getRefreshEveryWeekTime() { return readRecord<long long>(StateRecord::RefreshEveryWeekTime); }
// The weekly time is a record of its own. Storing it does not move the cross-days time, so a
// caller that performs both refreshes has to store both and check both results.
bool DataController::setRefreshEveryWeekTime(long long value) {
    return writeRecord(StateRecord::RefreshEveryWeekTime, value);
}
long long DataController::getLimitedTime() { return readRecord<long long>(StateRecord::LimitedTime); }
bool DataController::setLimitedTime(long long value) { return writeRecord(StateRecord::LimitedTime, value); }
long long DataController::getLifelongLimitedTime() { return readRecord<long long>(StateRecord::LifelongLimitedTime); }
bool DataController::setLifelongLimitedTime(long long value) {
    return writeRecord(StateRecord::LifelongLimitedTime, value);
}
std::string DataController::getAllPackagesId() { return readRecord<std::string>(StateRecord::AllPackagesId); }
// The text is passed on as one opaque value. To add an entry, a caller reads the text, extends it
// and writes the whole back; passing only the new entry would replace the others.
bool DataController::setAllPackagesId(const std::string& value) {
    return writeRecord(StateRecord::AllPackagesId, value);
}
std::string DataController::getLifelongLimitedPackagesId() {
    return readRecord<std::string>(StateRecord::LifelongLimitedPackagesId);
}
bool DataController::setLifelongLimitedPackagesId(const std::string& value) {
    return writeRecord(StateRecord::LifelongLimitedPackagesId, value);
}
std::string DataController::getOneTimeGiftBagId() { return readRecord<std::string>(StateRecord::OneTimeGiftBagId); }
bool DataController::setOneTimeGiftBagId(const std::string& value) {
    return writeRecord(StateRecord::OneTimeGiftBagId, value);
}
std::string DataController::getPurchasedNumber() { return readRecord<std::string>(StateRecord::PurchasedNumber); }
// The number is kept as text, so it must be parsed before any arithmetic: appending "1" to "12"
// gives "121", not 13.
bool DataController::setPurchasedNumber(const std::string& value) {
    return writeRecord(StateRecord::PurchasedNumber, value);
}
bool DataController::getIsFirstPayOne() { return readRecord<bool>(StateRecord::IsFirstPayOne); }
// The six first-pay flags are separate records. Setting one says nothing about the other five, so
// a caller that changes several needs a call, and a check of the result, for each.
bool DataController::setIsFirstPayOne(bool value) { return writeRecord(StateRecord::IsFirstPayOne, value); }
bool DataController::getIsFirstPayTwo() { return readRecord<bool>(StateRecord::IsFirstPayTwo); }
bool DataController::setIsFirstPayTwo(bool value) { return writeRecord(StateRecord::IsFirstPayTwo, value); }
bool DataController::getIsFirstPayThree() { return readRecord<bool>(StateRecord::IsFirstPayThree); }
bool DataController::setIsFirstPayThree(bool value) { return writeRecord(StateRecord::IsFirstPayThree, value); }
bool DataController::getIsFirstPayFour() { return readRecord<bool>(StateRecord::IsFirstPayFour); }
bool DataController::setIsFirstPayFour(bool value) { return writeRecord(StateRecord::IsFirstPayFour, value); }
bool DataController::getIsFirstPayFive() { return readRecord<bool>(StateRecord::IsFirstPayFive); }
bool DataController::setIsFirstPayFive(bool value) { return writeRecord(StateRecord::IsFirstPayFive, value); }
bool DataController::getIsFirstPaySix() { return readRecord<bool>(StateRecord::IsFirstPaySix); }
bool DataController::setIsFirstPaySix(bool value) { return writeRecord(StateRecord::IsFirstPaySix, value); }

// The endless mode

int DataController::getDailyDungeonStyleIndex() { return readRecord<int>(StateRecord::DailyDungeonStyleIndex); }
// No range is checked here, so code that uses the value as an index has to compare it with the
// size of its own table first.
bool DataController::setDailyDungeonStyleIndex(int value) {
    return writeRecord(StateRecord::DailyDungeonStyleIndex, value);
}
long long DataController::getEndlessGoldTime() { return readRecord<long long>(StateRecord::EndlessGoldTime); }
bool DataController::setEndlessGoldTime(long long value) { return writeRecord(StateRecord::EndlessGoldTime, value); }
long long DataController::getEndlessEquipmentTime() { return readRecord<long long>(StateRecord::EndlessEquipmentTime); }
bool DataController::setEndlessEquipmentTime(long long value) {
    return writeRecord(StateRecord::EndlessEquipmentTime, value);
}
int DataController::getEndlessDifficulty() { return readRecord<int>(StateRecord::EndlessDifficulty); }
bool DataController::setEndlessDifficulty(int value) { return writeRecord(StateRecord::EndlessDifficulty, value); }
int DataController::getEndlessAchievementsDifficulty() {
    return readRecord<int>(StateRecord::EndlessAchievementsDifficulty);
}
// Separate from EndlessDifficulty: raising one does not raise the other, and a caller that wants
// them in step must write both.
bool DataController::setEndlessAchievementsDifficulty(int value) {
    return writeRecord(StateRecord::EndlessAchievementsDifficulty, value);
}
bool DataController::getIsKillBoss() { return readRecord<bool>(StateRecord::IsKillBoss); }
// This is a single flag and carries no boss id. The ids are in the IsKillBossIds text, which this
// setter does not update.
bool DataController::setIsKillBoss(bool value) { return writeRecord(StateRecord::IsKillBoss, value); }

// Town tasks and feature unlocks

std::string DataController::getSartosTaskID() { return readRecord<std::string>(StateRecord::SartosTaskID); }
bool DataController::setSartosTaskID(const std::string& value) { return writeRecord(StateRecord::SartosTaskID, value); }
std::string DataController::getAmandaTaskID() { return readRecord<std::string>(StateRecord::AmandaTaskID); }
bool DataController::setAmandaTaskID(const std::string& value) { return writeRecord(StateRecord::AmandaTaskID, value); }
std::string DataController::getLaotaipoTaskID() { return readRecord<std::string>(StateRecord::LaotaipoTaskID); }
bool DataController::setLaotaipoTaskID(const std::string& value) {
    return writeRecord(StateRecord::LaotaipoTaskID, value);
}
std::string DataController::getMerlinTaskID() { return readRecord<std::string>(StateRecord::MerlinTaskID); }
bool DataController::setMerlinTaskID(const std::string& value) { return writeRecord(StateRecord::MerlinTaskID, value); }
std::string DataController::getCrackEventID() { return readRecord<std::string>(StateRecord::CrackEventID); }
bool DataController::setCrackEventID(const std::string& value) { return writeRecord(StateRecord::CrackEventID, value); }
bool DataController::getDailyDuplicateSwitch() { return readRecord<bool>(StateRecord::DailyDuplicateSwitch); }
// Gives three answers where the plain getter gives two: true, false, or empty when the value is
// not known. Test the content and not just the optional, because an optional that holds false
// still counts as true in an if.
std::optional<bool> DataController::knownDailyDuplicateSwitch() {
    return knownRecord<bool>(StateRecord::DailyDuplicateSwitch);
}
// Changes the switch alone. DailyDuplicateTime is another record and keeps its value when the
// switch is turned on or off.
bool DataController::setDailyDuplicateSwitch(bool value) {
    return writeRecord(StateRecord::DailyDuplicateSwitch, value);
}
std::string DataController::getNewTaskString() { return readRecord<std::string>(StateRecord::NewTaskString); }
bool DataController::setNewTaskString(const std::string& value) {
    return writeRecord(StateRecord::NewTaskString, value);
}
std::string DataController::getIsKillBossIds() { return readRecord<std::string>(StateRecord::IsKillBossIds); }
bool DataController::setIsKillBossIds(const std::string& value) {
    return writeRecord(StateRecord::IsKillBossIds, value);
}
bool DataController::getRunesSwitch() { return readRecord<bool>(StateRecord::RunesSwitch); }
// Use this form where acting on a wrong "off" would do harm, since the plain getter has to return
// some bool even when the value is not known.
std::optional<bool> DataController::knownRunesSwitch() { return knownRecord<bool>(StateRecord::RunesSwitch); }
bool DataController::setRunesSwitch(bool value) { return writeRecord(StateRecord::RunesSwitch, value); }
bool DataController::getPetSwitch() { return readRecord<bool>(StateRecord::PetSwitch); }
std::optional<bool> DataController::knownPetSwitch() { return knownRecord<bool>(StateRecord::PetSwitch); }
bool DataController::setPetSwitch(bool value) { return writeRecord(StateRecord::PetSwitch, value); }
bool DataController::getHomeSwitch() { return readRecord<bool>(StateRecord::HomeSwitch); }
std::optional<bool> DataController::knownHomeSwitch() { return knownRecord<bool>(StateRecord::HomeSwitch); }
bool DataController::setHomeSwitch(bool value) { return writeRecord(StateRecord::HomeSwitch, value); }
bool DataController::getCardSwitch() { return readRecord<bool>(StateRecord::CardSwitch); }
// An empty result should be kept apart from false: value_or(false) would merge the two again and
// give up what this form adds over getCardSwitch.
std::optional<bool> DataController::knownCardSwitch() { return knownRecord<bool>(StateRecord::CardSwitch); }
bool DataController::setCardSwitch(bool value) { return writeRecord(StateRecord::CardSwitch, value); }
long long DataController::getDailyDuplicateTime() { return readRecord<long long>(StateRecord::DailyDuplicateTime); }
bool DataController::setDailyDuplicateTime(long long value) {
    return writeRecord(StateRecord::DailyDuplicateTime, value);
}
bool DataController::getPetExploreSwitch() { return readRecord<bool>(StateRecord::PetExploreSwitch); }
// Reads the same record as getPetExploreSwitch and is independent of PetSwitch, so neither switch
// can be taken as proof of the other.
std::optional<bool> DataController::knownPetExploreSwitch() { return knownRecord<bool>(StateRecord::PetExploreSwitch); }
bool DataController::setPetExploreSwitch(bool value) { return writeRecord(StateRecord::PetExploreSwitch, value); }
