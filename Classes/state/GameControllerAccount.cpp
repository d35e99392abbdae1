#include <array>

#include <fmt/format.h>

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/NativeEntryPoints.h"
#include "state/Column.h"
#include "state/GameController.h"

using namespace state;

namespace {

// The account, in the root table.
constexpr Declared COL_NAME_VERSION = text("_version", Stored::Root);
constexpr Declared COL_NAME_ACCOUNT_ID = text("_account_id", Stored::Root);
constexpr Declared COL_NAME_ISGOT_GIVECOMMENT_FLAG = number("COL_NAME_ISGOT_GIVECOMMENT_FLAG", "0", Stored::Root);
constexpr Declared COL_NAME_ISFIRST_PAY = number("COL_NAME_ISFIRST_PAY", "1", Stored::Root);
constexpr Declared COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT = number("COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT", "0", Stored::Root);
constexpr Declared COL_NAME_MOREGAME_FLAG = number("COL_NAME_MOREGAME_FLAG", "0", Stored::Root);
constexpr Declared COL_NAME_TIME_ICLOUD_DOWNLOAD = number("_icloud_download_time", "0", Stored::Root);
constexpr Declared COL_NAME_PREVIOUS_PAY_GIFT_TIME =
    number("COL_NAME_PREVIOUS_PAY_GIFT_TIME", "1400000000", Stored::Root);
constexpr Declared COL_NAME_CURRENT_PAY_GIFT_TIME =
    number("COL_NAME_CURRENT_PAY_GIFT_TIME", "1400000000", Stored::Root);
constexpr Declared COL_NAME_TIME_RESET = number("COL_NAME_TIME_RESET", "0", Stored::Root);
constexpr Declared COL_NAME_IS_IN_BLACKLIST = number("COL_NAME_IS_IN_BLACKLIST", "0", Stored::Root);
constexpr Declared COL_NAME_IS_NEW_VERSION = number("COL_NAME_IS_NEW_VERSION", "0", Stored::Root);
constexpr Declared COL_NAME_IS_NEW_VERSION_PAYED = number("COL_NAME_IS_NEW_VERSION_PAYED", "0", Stored::Root);
constexpr Declared COL_NAME_IS_REFILL_GIFT_PACK = number("COL_NAME_IS_REFILL_GIFT_PACK", "0", Stored::Root);
constexpr Declared COL_NAME_RECHARGE_CUMULATIVE_AMOUNT =
    number("COL_NAME_RECHARGE_CUMULATIVE_AMOUNT", "0", Stored::Root);

// The store's bookkeeping: flags seeded 1, times as text seeded 0, lists as text seeded empty.
constexpr Declared COL_NAME_IS_FIRST_PAY_ONE = number("COL_NAME_IS_FIRST_PAY_ONE", "1");
constexpr Declared COL_NAME_IS_FIRST_PAY_TWO = number("COL_NAME_IS_FIRST_PAY_TWO", "1");
constexpr Declared COL_NAME_IS_FIRST_PAY_THREE = number("COL_NAME_IS_FIRST_PAY_THREE", "1");
constexpr Declared COL_NAME_IS_FIRST_PAY_FOUR = number("COL_NAME_IS_FIRST_PAY_FOUR", "1");
constexpr Declared COL_NAME_IS_FIRST_PAY_FIVE = number("COL_NAME_IS_FIRST_PAY_FIVE", "1");
constexpr Declared COL_NAME_IS_FIRST_PAY_SIX = number("COL_NAME_Is_First_Pay_Six", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_ONE = number("COL_NAME_IS_FIRST_COUPON_PAY_ONE", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_TWO = number("COL_NAME_IS_FIRST_COUPON_PAY_TWO", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_THREE = number("COL_NAME_IS_FIRST_COUPON_PAY_THREE", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_FOUR = number("COL_NAME_IS_FIRST_COUPON_PAY_FOUR", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_FIVE = number("COL_NAME_IS_FIRST_COUPON_PAY_FIVE", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_SIX = number("COL_NAME_IS_FIRST_COUPON_PAY_SIX", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_SEVEN = number("COL_NAME_IS_FIRST_COUPON_PAY_SEVEN", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_EIGHT = number("COL_NAME_IS_FIRST_COUPON_PAY_EIGHT", "1");
constexpr Declared COL_NAME_REFRESH_CROSS_DAYS_TIME = timeText("COL_NAME_REFRESH_CROSS_DAYS_TIME");
constexpr Declared COL_NAME_REFRESH_EVERY_WEEK_TIME = timeText("COL_NAME_REFRESH_EVERY_WEEK_TIME");
constexpr Declared COL_NAME_LIMITED_TIME = timeText("COL_NAME_LIMITED_TIME");
constexpr Declared COL_NAME_LIFELONG_LIMITED_TIME = timeText("COL_NAME_LIFELONG_LIMITED_TIME");
constexpr Declared COL_NAME_LIFELONG_LIMITED_PACKAGES_ID = text("COL_NAME_LIFELONG_LIMITED_PACKAGES_ID");
constexpr Declared COL_NAME_ONE_TIME_PACKAGES_ID = text("COL_NAME_ONE_TIME_PACKAGES_ID");
constexpr Declared COL_NAME_ALL_PACKAGES_ID = text("COL_NAME_ALL_PACKAGES_ID");
constexpr Declared COL_NAME_PURCHASED_NUMBER = text("COL_NAME_PURCHASED_NUMBER");
constexpr Declared COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM = text("COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM");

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

/// In the order of `AccountRecords::FirstPurchase`. A flag that cannot be read counts as a tier not yet bought.
constexpr std::array kFirstPurchaseFlags{
    COL_NAME_IS_FIRST_PAY_ONE,          COL_NAME_IS_FIRST_PAY_TWO,          COL_NAME_IS_FIRST_PAY_THREE,
    COL_NAME_IS_FIRST_PAY_FOUR,         COL_NAME_IS_FIRST_PAY_FIVE,         COL_NAME_IS_FIRST_PAY_SIX,
    COL_NAME_IS_FIRST_COUPON_PAY_ONE,   COL_NAME_IS_FIRST_COUPON_PAY_TWO,   COL_NAME_IS_FIRST_COUPON_PAY_THREE,
    COL_NAME_IS_FIRST_COUPON_PAY_FOUR,  COL_NAME_IS_FIRST_COUPON_PAY_FIVE,  COL_NAME_IS_FIRST_COUPON_PAY_SIX,
    COL_NAME_IS_FIRST_COUPON_PAY_SEVEN, COL_NAME_IS_FIRST_COUPON_PAY_EIGHT,
};
static_assert(kFirstPurchaseFlags.size() == AccountRecords::kFirstPurchaseFlags);

Column<bool> firstPurchaseColumn(AccountRecords::FirstPurchase tier) {
    const auto index = static_cast<std::size_t>(tier);
    return {index < kFirstPurchaseFlags.size() ? kFirstPurchaseFlags[index].name : nullptr, true};
}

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

Declarations state::accountColumns() {
    return declare({COL_NAME_VERSION, COL_NAME_ACCOUNT_ID, COL_NAME_ISGOT_GIVECOMMENT_FLAG, COL_NAME_ISFIRST_PAY,
                    COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT, COL_NAME_MOREGAME_FLAG, COL_NAME_TIME_ICLOUD_DOWNLOAD,
                    COL_NAME_PREVIOUS_PAY_GIFT_TIME, COL_NAME_CURRENT_PAY_GIFT_TIME, COL_NAME_TIME_RESET,
                    COL_NAME_IS_IN_BLACKLIST, COL_NAME_IS_NEW_VERSION, COL_NAME_IS_NEW_VERSION_PAYED,
                    COL_NAME_IS_REFILL_GIFT_PACK, COL_NAME_RECHARGE_CUMULATIVE_AMOUNT});
}

Declarations state::storeColumns() {
    return declare({COL_NAME_IS_FIRST_PAY_ONE,
                    COL_NAME_IS_FIRST_PAY_TWO,
                    COL_NAME_IS_FIRST_PAY_THREE,
                    COL_NAME_IS_FIRST_PAY_FOUR,
                    COL_NAME_IS_FIRST_PAY_FIVE,
                    COL_NAME_IS_FIRST_PAY_SIX,
                    COL_NAME_IS_FIRST_COUPON_PAY_ONE,
                    COL_NAME_IS_FIRST_COUPON_PAY_TWO,
                    COL_NAME_IS_FIRST_COUPON_PAY_THREE,
                    COL_NAME_IS_FIRST_COUPON_PAY_FOUR,
                    COL_NAME_IS_FIRST_COUPON_PAY_FIVE,
                    COL_NAME_IS_FIRST_COUPON_PAY_SIX,
                    COL_NAME_IS_FIRST_COUPON_PAY_SEVEN,
                    COL_NAME_IS_FIRST_COUPON_PAY_EIGHT,
                    COL_NAME_REFRESH_CROSS_DAYS_TIME,
                    COL_NAME_REFRESH_EVERY_WEEK_TIME,
                    COL_NAME_LIMITED_TIME,
                    COL_NAME_LIFELONG_LIMITED_TIME,
                    COL_NAME_LIFELONG_LIMITED_PACKAGES_ID,
                    COL_NAME_ONE_TIME_PACKAGES_ID,
                    COL_NAME_ALL_PACKAGES_ID,
                    COL_NAME_PURCHASED_NUMBER,
                    COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM});
}

// The account. It lies in the root table, which a reset of the game leaves alone.

std::string AccountRecords::getAccountID(const std::string& fileName) { return kAccountId.get(fileName); }
std::string Java_com_orvane_game_util_CommonUtil_getAccountId() { return kAccountId.get(DataController::DB_NAME); }
void AccountRecords::setAccountID(const std::string& id) { kAccountId.set(id); }

void GameController::openAccountSave(const std::string& fileKey, const std::string& accountId) {
    const std::string previous = DataController::DB_NAME;
    DataController::DB_NAME = fmt::format("TolmMaster_{}.db", fileKey);
    DataController::DB_TEMP_NAME = fmt::format("TolmMaster_temp_{}.db", fileKey);
    DataController::DB_ARCHIVE_POINT_NAME = "Archive_Point_" + DataController::DB_TEMP_NAME;
    if (DataController::DB_NAME != previous) clearManagerCache();

    DBUtil::setUpDB(DataController::databasePath());
    initRootTable();
    setAccountID(accountId);
}
std::string AccountRecords::getVersion(const std::string& fileName) { return kVersion.get(fileName); }
// Every start stores the running version, which is mostly the one stored already: a write of the same text would
// still cost the start a commit to the disk.
void AccountRecords::setVersion(const std::string& version) {
    if (kVersion.get() != version) kVersion.set(version);
}
std::int64_t AccountRecords::getIcloudDownloadTime() { return kIcloudDownloadTime.get(); }
void AccountRecords::setIcloudDownloadTime(std::int64_t time, const std::string& fileName) {
    kIcloudDownloadTime.set(time, fileName);
}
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

bool AccountRecords::isFirstPurchase(FirstPurchase tier) { return firstPurchaseColumn(tier).get(); }
void AccountRecords::setFirstPurchase(FirstPurchase tier, bool value) { firstPurchaseColumn(tier).set(value); }

bool AccountRecords::DB_getIsFirstPayOne() { return isFirstPurchase(FirstPurchase::DiamondOne); }
void AccountRecords::DB_setIsFirstPayOne(bool value) { setFirstPurchase(FirstPurchase::DiamondOne, value); }
bool AccountRecords::DB_getIsFirstPayTwo() { return isFirstPurchase(FirstPurchase::DiamondTwo); }
void AccountRecords::DB_setIsFirstPayTwo(bool value) { setFirstPurchase(FirstPurchase::DiamondTwo, value); }
bool AccountRecords::DB_getIsFirstPayThree() { return isFirstPurchase(FirstPurchase::DiamondThree); }
void AccountRecords::DB_setIsFirstPayThree(bool value) { setFirstPurchase(FirstPurchase::DiamondThree, value); }
bool AccountRecords::DB_getIsFirstPayFour() { return isFirstPurchase(FirstPurchase::DiamondFour); }
void AccountRecords::DB_setIsFirstPayFour(bool value) { setFirstPurchase(FirstPurchase::DiamondFour, value); }
bool AccountRecords::DB_getIsFirstPayFive() { return isFirstPurchase(FirstPurchase::DiamondFive); }
void AccountRecords::DB_setIsFirstPayFive(bool value) { setFirstPurchase(FirstPurchase::DiamondFive, value); }
bool AccountRecords::DB_getIsFirstPaySix() { return isFirstPurchase(FirstPurchase::DiamondSix); }
void AccountRecords::DB_setIsFirstPaySix(bool value) { setFirstPurchase(FirstPurchase::DiamondSix, value); }
bool AccountRecords::DB_getIsFirstCouponPayOne() { return isFirstPurchase(FirstPurchase::CouponOne); }
void AccountRecords::DB_setIsFirstCouponPayOne(bool value) { setFirstPurchase(FirstPurchase::CouponOne, value); }
bool AccountRecords::DB_getIsFirstCouponPayTwo() { return isFirstPurchase(FirstPurchase::CouponTwo); }
void AccountRecords::DB_setIsFirstCouponPayTwo(bool value) { setFirstPurchase(FirstPurchase::CouponTwo, value); }
bool AccountRecords::DB_getIsFirstCouponPayThree() { return isFirstPurchase(FirstPurchase::CouponThree); }
void AccountRecords::DB_setIsFirstCouponPayThree(bool value) { setFirstPurchase(FirstPurchase::CouponThree, value); }
bool AccountRecords::DB_getIsFirstCouponPayFour() { return isFirstPurchase(FirstPurchase::CouponFour); }
void AccountRecords::DB_setIsFirstCouponPayFour(bool value) { setFirstPurchase(FirstPurchase::CouponFour, value); }
bool AccountRecords::DB_getIsFirstCouponPayFive() { return isFirstPurchase(FirstPurchase::CouponFive); }
void AccountRecords::DB_setIsFirstCouponPayFive(bool value) { setFirstPurchase(FirstPurchase::CouponFive, value); }
bool AccountRecords::DB_getIsFirstCouponPaySix() { return isFirstPurchase(FirstPurchase::CouponSix); }
void AccountRecords::DB_setIsFirstCouponPaySix(bool value) { setFirstPurchase(FirstPurchase::CouponSix, value); }
bool AccountRecords::DB_getIsFirstCouponPaySeven() { return isFirstPurchase(FirstPurchase::CouponSeven); }
void AccountRecords::DB_setIsFirstCouponPaySeven(bool value) { setFirstPurchase(FirstPurchase::CouponSeven, value); }
bool AccountRecords::DB_getIsFirstCouponPayEight() { return isFirstPurchase(FirstPurchase::CouponEight); }
void AccountRecords::DB_setIsFirstCouponPayEight(bool value) { setFirstPurchase(FirstPurchase::CouponEight, value); }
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
