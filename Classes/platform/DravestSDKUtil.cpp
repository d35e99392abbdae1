#include "platform/DravestSDKUtil.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/PlatformClass.h"
#include "foundation/Sql.h"
#include "managers/profile/CloudStorageManager.h"
#include "platform/OnceOnly.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using engine::Value;

namespace {

constexpr PlatformClass kKit{DravestSDKUtil::kPlatformClass};

/// The kit's channel numbers, in the order in which they are compared.
constexpr std::pair<std::string_view, int> kChannels[] = {
    {"110001", 34}, {"110002", 4},  {"110003", 11}, {"110004", 7},  {"510001", 6},   {"110006", 13},
    {"120003", 16}, {"510002", 17}, {"130002", 19}, {"130005", 14}, {"130007", 9},   {"130009", 5},
    {"130010", 10}, {"130011", 18}, {"130016", 26}, {"130051", 15}, {"130052", 21},  {"130055", 8},
    {"130058", 3},  {"130059", 24}, {"130008", 22}, {"130061", 35}, {"000000", 999},
};

void tell(std::string_view method, const engine::bridge::Arguments& arguments = {}) { kKit.call(method, arguments); }
std::string text(std::string_view method, const char* fallback) { return kKit.call(method, {}, fallback).asString(); }
int integer(std::string_view method, int fallback) { return kKit.call(method, {}, fallback).asInt(); }
bool flag(std::string_view method) { return kKit.call(method, {}, false).asBool(); }

}  // namespace

std::string DravestSDKUtil::convertedNo;

void DravestSDKUtil::activationReport() { tell("JNI_firstTimePlayReport"); }
void DravestSDKUtil::checkAndReportFirstTimePlay() { reportOnce(kFirstStartUnreported, activationReport); }
void DravestSDKUtil::checkAndReportRegister() {
    const std::string key = kRegistrationReported.key(getUserId());
    reportOnce(kRegistrationReported.member(key), registerReport);
}
void DravestSDKUtil::registerReport() { tell("JNI_registerReport"); }
void DravestSDKUtil::loginReport() { tell("JNI_loginReport"); }
void DravestSDKUtil::logoutReport() { tell("JNI_logoutReport"); }
void DravestSDKUtil::levelUpReport() { tell("JNI_levelUpReport"); }
void DravestSDKUtil::roleCreateReport(const std::string&) { tell("JNI_roleCreateReport"); }

void DravestSDKUtil::helper() { tell("JNI_helper"); }
void DravestSDKUtil::accountCenter() { tell("JNI_accountCenter"); }
void DravestSDKUtil::showHelpPage() { tell("JNI_showHelpPage"); }
void DravestSDKUtil::exit() { tell("JNI_exit"); }
void DravestSDKUtil::showPrivacyAgreement() { tell("JNI_showPrivacyAgreement"); }
void DravestSDKUtil::setLoginType(int type) { tell("JNI_setLoginType", {type}); }

std::string DravestSDKUtil::getUserId() { return text("JNI_getUserId", "0"); }
std::string DravestSDKUtil::getPlayerAdult() { return text("JNI_getPlayerAdult", "0"); }
std::string DravestSDKUtil::getChannelNo() { return text("JNI_getChannelNo", "0"); }
std::string DravestSDKUtil::getAge() { return text("JNI_getAge", "0"); }
std::string DravestSDKUtil::getIDCard() { return text("JNI_getIDCard", ""); }
std::string DravestSDKUtil::getBindingPhoneNumber() { return text("JNI_getBindingPhoneNumber", ""); }
std::string DravestSDKUtil::getPackageName() { return text("JNI_getPackageName", ""); }
std::string DravestSDKUtil::getAppID() { return text("JNI_getAppID", ""); }
int DravestSDKUtil::getIsPhoneBinding() { return integer("JNI_getIsPhoneBinding", 1); }
int DravestSDKUtil::getIsAnonymous() { return integer("JNI_getIsAnonymous", 1); }
bool DravestSDKUtil::isDravestPack() { return flag("JNI_isDravestPack"); }
bool DravestSDKUtil::isKTOn() { return flag("JNI_isKTOn"); }
bool DravestSDKUtil::isGMToolOn() { return flag("JNI_isGMToolOn"); }
bool DravestSDKUtil::getTapTapInstalled() { return flag("JNI_getTapTapInstalled"); }

void DravestSDKUtil::sendSMSVerification(const std::string& phone, int purpose) {
    tell("JNI_sendSMSVerification", {phone, purpose});
}
void DravestSDKUtil::sendPhoneBinding(const std::string& phone, const std::string& code) {
    tell("JNI_sendPhoneBinding", {phone, code});
}
void DravestSDKUtil::sendCardBinding(const std::string& name, const std::string& idNumber, const std::string& code) {
    tell("JNI_sendCardBinding", {name, idNumber, code});
}
void DravestSDKUtil::sendPhoneBindInfo() { tell("JNI_sendPhoneBindInfo"); }

DravestSDKUtil::Reward DravestSDKUtil::givePhoneBindingReward() {
    // The diamonds are added to the save's balance: while it cannot be read nothing is given.
    sql::Transaction diamonds;
    if (!saveCycle::openedOrTold(diamonds)) return Reward::Unreadable;
    if (!GameController::addDiamond(kPhoneBindingDiamonds)) diamonds.abandon();
    const sql::Commit kept = saveCycle::committed(diamonds);
    return kept ? Reward::Given : sql::refusedAs<Reward>(kept);
}

int DravestSDKUtil::channelIndex(std::string_view kitNumber) {
    for (const auto& [number, index] : kChannels) {
        if (number == kitNumber) return index;
    }
    return 0;
}

int DravestSDKUtil::getConvertedChannelNoInt() { return channelIndex(getChannelNo()); }

std::string DravestSDKUtil::getConvertedChannelNo() {
    if (convertedNo.empty()) {
        const int index = getConvertedChannelNoInt();
        convertedNo = index != 0 ? std::to_string(index) : getChannelNo();
        engine::logInfo("Converted dravest channel number: {} -> {}", index, convertedNo);
    }
    return convertedNo;
}

std::string DravestSDKUtil::getNicknameString() { return DataController::getKTPlayUserNickName(); }
std::string DravestSDKUtil::getLVString() {
    return std::to_string(HeroManager::getInstance()->getHeroLevel(DataController::DB_NAME));
}
std::string DravestSDKUtil::getGameUserId() { return CloudStorageManager::getInstance()->getGameUserId(); }
std::string DravestSDKUtil::getKTPlayUserId() { return DataController::getKTPlayUserID(); }
int DravestSDKUtil::getCurrentDiamond() { return GameController::getDiamond(DataController::DB_NAME); }
int DravestSDKUtil::getFCurrentDiamond() { return GameController::getDiamond(DataController::DB_NAME); }

std::string Java_com_orvane_game_account_DravestSDKUtil_getNicknameString() {
    return DravestSDKUtil::getNicknameString();
}
std::string Java_com_orvane_game_account_DravestSDKUtil_getLVString() { return DravestSDKUtil::getLVString(); }
std::string Java_com_orvane_game_account_DravestSDKUtil_getGameUserId() { return DravestSDKUtil::getGameUserId(); }
std::string Java_com_orvane_game_account_DravestSDKUtil_getKTPlayUserId() { return DravestSDKUtil::getKTPlayUserId(); }
std::string Java_com_orvane_game_account_DravestSDKUtil_getWebUserID() { return DataController::getWebUserID(); }
int Java_com_orvane_game_account_DravestSDKUtil_getCurrentDiamond() { return DravestSDKUtil::getCurrentDiamond(); }
int Java_com_orvane_game_account_DravestSDKUtil_getFCurrentDiamond() { return DravestSDKUtil::getFCurrentDiamond(); }
bool Java_com_orvane_game_account_DravestSDKUtil_isChannelNoAccount() { return DravestSDKUtil::isChannelNoAccount(); }
