#include "foundation/DataController.h"
#include "foundation/NativeEntryPoints.h"
#include "state/Column.h"
#include "state/GameController.h"

using namespace state;

namespace {

constexpr TextColumn kAccountId{COL_NAME_ACCOUNT_ID, Place::RootRow};
constexpr TextColumn kVersion{COL_NAME_VERSION, Place::RootRow};
constexpr Column<std::int64_t> kIcloudDownloadTime{COL_NAME_TIME_ICLOUD_DOWNLOAD, 1, Place::RootRow};
constexpr Column<std::int64_t> kPrevPayGiftTime{COL_NAME_PREVIOUS_PAY_GIFT_TIME, kEarliestTime, Place::RootRow};
constexpr Column<std::int64_t> kCurrentPayGiftTime{COL_NAME_CURRENT_PAY_GIFT_TIME, kEarliestTime, Place::RootRow};
constexpr Column<std::int64_t> kResetTime{COL_NAME_TIME_RESET, 1, Place::RootRow};
constexpr Column<bool> kIsFirstPay{COL_NAME_ISFIRST_PAY, false, Place::RootRow};
constexpr Column<bool> kIsGivenIsFirstPay{COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT, true, Place::RootRow};
constexpr Column<bool> kIsGotGiveCommentReward{COL_NAME_ISGOT_GIVECOMMENT_FLAG, true, Place::RootRow};
constexpr Column<int> kMoreGameReceiveVersion{COL_NAME_MOREGAME_FLAG, 1, Place::RootRow};
constexpr Column<bool> kIsInBlackList{COL_NAME_IS_IN_BLACKLIST, false, Place::RootRow};
constexpr Column<bool> kIsRefillGiftPack{COL_NAME_IS_REFILL_GIFT_PACK, false, Place::RootRow};
constexpr Column<int> kRechargeCumulativeAmount{COL_NAME_RECHARGE_CUMULATIVE_AMOUNT, 0, Place::RootRow};

constexpr Column<bool> kIsFirstPayOne{COL_NAME_IS_FIRST_PAY_ONE, true};
constexpr Column<bool> kIsFirstPayTwo{COL_NAME_IS_FIRST_PAY_TWO, true};
constexpr Column<bool> kIsFirstPayThree{COL_NAME_IS_FIRST_PAY_THREE, true};
constexpr Column<bool> kIsFirstPayFour{COL_NAME_IS_FIRST_PAY_FOUR, true};
constexpr Column<bool> kIsFirstPayFive{COL_NAME_IS_FIRST_PAY_FIVE, true};
constexpr Column<bool> kIsFirstPaySix{COL_NAME_IS_FIRST_PAY_SIX, true};
constexpr Column<bool> kIsFirstCouponPayOne{COL_NAME_IS_FIRST_COUPON_PAY_ONE, true};
constexpr Column<bool> kIsFirstCouponPayTwo{COL_NAME_IS_FIRST_COUPON_PAY_TWO, true};
constexpr Column<bool> kIsFirstCouponPayThree{COL_NAME_IS_FIRST_COUPON_PAY_THREE, true};
constexpr Column<bool> kIsFirstCouponPayFour{COL_NAME_IS_FIRST_COUPON_PAY_FOUR, true};
constexpr Column<bool> kIsFirstCouponPayFive{COL_NAME_IS_FIRST_COUPON_PAY_FIVE, true};
constexpr Column<bool> kIsFirstCouponPaySix{COL_NAME_IS_FIRST_COUPON_PAY_SIX, true};
constexpr Column<bool> kIsFirstCouponPaySeven{COL_NAME_IS_FIRST_COUPON_PAY_SEVEN, true};
constexpr Column<bool> kIsFirstCouponPayEight{COL_NAME_IS_FIRST_COUPON_PAY_EIGHT, true};
constexpr StampColumn kRefreshCrossDaysTime{COL_NAME_REFRESH_CROSS_DAYS_TIME};
constexpr StampColumn kRefreshEveryWeekTime{COL_NAME_REFRESH_EVERY_WEEK_TIME};
constexpr StampColumn kLimitedTime{COL_NAME_LIMITED_TIME};
constexpr StampColumn kLifelongLimitedTime{COL_NAME_LIFELONG_LIMITED_TIME};
constexpr TextColumn kLifelongLimitedPackagesId{COL_NAME_LIFELONG_LIMITED_PACKAGES_ID};
constexpr TextColumn kOneTimeGiftBagId{COL_NAME_ONE_TIME_PACKAGES_ID};
constexpr TextColumn kAllPackagesId{COL_NAME_ALL_PACKAGES_ID, Place::AnyStateRow};
constexpr TextColumn kPurchasedNumber{COL_NAME_PURCHASED_NUMBER};
constexpr TextColumn kWebPackagesIdAndLimitNum{COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM};

}  // namespace

// The account. It lies in the root table, which a reset of the game leaves alone.

std::string AccountRecords::getAccountID(const std::string& fileName) { return kAccountId.get(fileName); }
std::string Java_com_orvane_game_util_CommonUtil_getAccountId() { return kAccountId.get(DataController::DB_NAME); }
void AccountRecords::setAccountID(const std::string& id) { kAccountId.set(id); }
std::string AccountRecords::getVersion(const std::string& fileName) { return kVersion.get(fileName); }
void AccountRecords::setVersion(const std::string& version) { kVersion.set(version); }
std::int64_t AccountRecords::getIcloudDownloadTime() { return kIcloudDownloadTime.get(); }
void AccountRecords::setIcloudDownloadTime(std::int64_t time) { kIcloudDownloadTime.set(time); }
std::int64_t AccountRecords::getPrevPayGiftTime() { return kPrevPayGiftTime.get(); }
void AccountRecords::setPrevPayGiftTime(std::int64_t time) { kPrevPayGiftTime.set(time); }
std::int64_t AccountRecords::getCurrentPayGiftTime() { return kCurrentPayGiftTime.get(); }
void AccountRecords::setCurrentPayGiftTime(std::int64_t time) { kCurrentPayGiftTime.set(time); }
std::int64_t AccountRecords::getResetTime() { return kResetTime.get(); }
void AccountRecords::setResetTime(std::int64_t time) { kResetTime.set(time); }
bool AccountRecords::getIsFirstPay() { return kIsFirstPay.get(); }
void AccountRecords::setIsFirstPay(bool value) { kIsFirstPay.set(value); }
bool AccountRecords::getIsGivenIsFirstPay() { return kIsGivenIsFirstPay.get(); }
void AccountRecords::setIsGivenIsFirstPay(bool value) { kIsGivenIsFirstPay.set(value); }
bool AccountRecords::getIsGotGiveCommentReward() { return kIsGotGiveCommentReward.get(); }
void AccountRecords::setIsGotGiveCommentReward(bool value) { kIsGotGiveCommentReward.set(value); }
int AccountRecords::getMoreGameReceiveVersion() { return kMoreGameReceiveVersion.get(); }
void AccountRecords::setMoreGameReceiveVersion(int value) { kMoreGameReceiveVersion.set(value); }
bool AccountRecords::getIsInBlackList() { return kIsInBlackList.get(); }
void AccountRecords::setIsInBlackList(bool value) { kIsInBlackList.set(value); }
bool AccountRecords::getIsRefillGiftPack() { return kIsRefillGiftPack.get(); }
void AccountRecords::setIsRefillGiftPack(bool value) { kIsRefillGiftPack.set(value); }
int AccountRecords::getRechargeCumulativeAmount() { return kRechargeCumulativeAmount.get(); }
void AccountRecords::setRechargeCumulativeAmount(int value) { kRechargeCumulativeAmount.set(value); }

// The store

bool AccountRecords::DB_getIsFirstPayOne() { return kIsFirstPayOne.get(); }
void AccountRecords::DB_setIsFirstPayOne(bool value) { kIsFirstPayOne.set(value); }
bool AccountRecords::DB_getIsFirstPayTwo() { return kIsFirstPayTwo.get(); }
void AccountRecords::DB_setIsFirstPayTwo(bool value) { kIsFirstPayTwo.set(value); }
bool AccountRecords::DB_getIsFirstPayThree() { return kIsFirstPayThree.get(); }
void AccountRecords::DB_setIsFirstPayThree(bool value) { kIsFirstPayThree.set(value); }
bool AccountRecords::DB_getIsFirstPayFour() { return kIsFirstPayFour.get(); }
void AccountRecords::DB_setIsFirstPayFour(bool value) { kIsFirstPayFour.set(value); }
bool AccountRecords::DB_getIsFirstPayFive() { return kIsFirstPayFive.get(); }
void AccountRecords::DB_setIsFirstPayFive(bool value) { kIsFirstPayFive.set(value); }
bool AccountRecords::DB_getIsFirstPaySix() { return kIsFirstPaySix.get(); }
void AccountRecords::DB_setIsFirstPaySix(bool value) { kIsFirstPaySix.set(value); }
bool AccountRecords::DB_getIsFirstCouponPayOne() { return kIsFirstCouponPayOne.get(); }
void AccountRecords::DB_setIsFirstCouponPayOne(bool value) { kIsFirstCouponPayOne.set(value); }
bool AccountRecords::DB_getIsFirstCouponPayTwo() { return kIsFirstCouponPayTwo.get(); }
void AccountRecords::DB_setIsFirstCouponPayTwo(bool value) { kIsFirstCouponPayTwo.set(value); }
bool AccountRecords::DB_getIsFirstCouponPayThree() { return kIsFirstCouponPayThree.get(); }
void AccountRecords::DB_setIsFirstCouponPayThree(bool value) { kIsFirstCouponPayThree.set(value); }
bool AccountRecords::DB_getIsFirstCouponPayFour() { return kIsFirstCouponPayFour.get(); }
void AccountRecords::DB_setIsFirstCouponPayFour(bool value) { kIsFirstCouponPayFour.set(value); }
bool AccountRecords::DB_getIsFirstCouponPayFive() { return kIsFirstCouponPayFive.get(); }
void AccountRecords::DB_setIsFirstCouponPayFive(bool value) { kIsFirstCouponPayFive.set(value); }
bool AccountRecords::DB_getIsFirstCouponPaySix() { return kIsFirstCouponPaySix.get(); }
void AccountRecords::DB_setIsFirstCouponPaySix(bool value) { kIsFirstCouponPaySix.set(value); }
bool AccountRecords::DB_getIsFirstCouponPaySeven() { return kIsFirstCouponPaySeven.get(); }
void AccountRecords::DB_setIsFirstCouponPaySeven(bool value) { kIsFirstCouponPaySeven.set(value); }
bool AccountRecords::DB_getIsFirstCouponPayEight() { return kIsFirstCouponPayEight.get(); }
void AccountRecords::DB_setIsFirstCouponPayEight(bool value) { kIsFirstCouponPayEight.set(value); }
std::int64_t AccountRecords::DB_getRefreshCrossDaysTime() { return kRefreshCrossDaysTime.get(); }
void AccountRecords::DB_setRefreshCrossDaysTime(std::int64_t time) { kRefreshCrossDaysTime.set(time); }
std::int64_t AccountRecords::DB_getRefreshEveryWeekTime() { return kRefreshEveryWeekTime.get(); }
void AccountRecords::DB_setRefreshEveryWeekTime(std::int64_t time) { kRefreshEveryWeekTime.set(time); }
std::int64_t AccountRecords::DB_getLimitedTime() { return kLimitedTime.get(); }
void AccountRecords::DB_setLimitedTime(std::int64_t time) { kLimitedTime.set(time); }
std::int64_t AccountRecords::DB_getLifelongLimitedTime() { return kLifelongLimitedTime.get(); }
void AccountRecords::DB_setLifelongLimitedTime(std::int64_t time) { kLifelongLimitedTime.set(time); }
std::string AccountRecords::DB_getLifelongLimitedPackagesId() { return kLifelongLimitedPackagesId.get(); }
void AccountRecords::DB_setLifelongLimitedPackagesId(const std::string& literal) {
    kLifelongLimitedPackagesId.setLiteral(literal);
}
std::string AccountRecords::DB_getOneTimeGiftBagId() { return kOneTimeGiftBagId.get(); }
void AccountRecords::DB_setOneTimeGiftBagId(const std::string& literal) { kOneTimeGiftBagId.setLiteral(literal); }
std::string AccountRecords::DB_getAllPackagesId() { return kAllPackagesId.get(); }
void AccountRecords::DB_setAllPackagesId(const std::string& literal) { kAllPackagesId.setLiteral(literal); }
std::string AccountRecords::DB_getPurchasedNumber() { return kPurchasedNumber.get(); }
void AccountRecords::DB_setPurchasedNumber(const std::string& literal) { kPurchasedNumber.setLiteral(literal); }
std::string AccountRecords::DB_getWebPackagesIdAndLimitNum() { return kWebPackagesIdAndLimitNum.get(); }
void AccountRecords::DB_setWebPackagesIdAndLimitNum(const std::string& literal) {
    kWebPackagesIdAndLimitNum.setLiteral(literal);
}
