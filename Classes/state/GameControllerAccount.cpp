/*
 * Opens the save of an account and gives typed access to the single values kept for the account
 * and the store. A value is first declared with its stored name and seed. A column object then
 * adds where the value lies and, for the typed columns, what a failed read answers, and the short
 * accessors of `AccountRecords` go through that object. Plain getters hide a failed read behind
 * the fallback, while the `known` ones pass it on as an empty optional. `openAccountSave` sets the
 * shared names in `DataController` that decide which save is meant, so it has to run before values
 * of that account are read or written.
 */
#include <array>

#include <fmt/format.h>

#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/NativeEntryPoints.h"
#include "state/Column.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace state;

namespace {

// The account, in the root table.
constexpr Declared COL_NAME_VERSION = text("_version", Stored::Root);
// The string is what names the column in the save; the constant's own name counts only in the
// code. Changing the string would make the accessors look for a column that a save made earlier
// does not hold, while renaming the constant changes nothing stored.
constexpr Declared COL_NAME_ACCOUNT_ID = text("_account_id", Stored::Root);
constexpr Declared COL_NAME_ISGOT_GIVECOMMENT_FLAG = number("COL_NAME_ISGOT_GIVECOMMENT_FLAG", "0", Stored::Root);
constexpr Declared COL_NAME_ISFIRST_PAY = number("COL_NAME_ISFIRST_PAY", "1", Stored::Root);
constexpr Declared COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT = number("COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT", "0", Stored::Root);
constexpr Declared COL_NAME_MOREGAME_FLAG = number("COL_NAME_MOREGAME_FLAG", "0", Stored::Root);
constexpr Declared COL_NAME_TIME_ICLOUD_DOWNLOAD = number("_icloud_download_time", "0", Stored::Root);
// Seeded with the same number as the current gift time below, so in a new save the two are equal
// and their difference is 0. Changing one seed alone would make a new account start with a gap
// between them.
constexpr Declared COL_NAME_PREVIOUS_PAY_GIFT_TIME =
    number("COL_NAME_PREVIOUS_PAY_GIFT_TIME", "1400000000", Stored::Root);
constexpr Declared COL_NAME_CURRENT_PAY_GIFT_TIME =
    number("COL_NAME_CURRENT_PAY_GIFT_TIME", "1400000000", Stored::Root);
constexpr Declared COL_NAME_TIME_RESET = number("COL_NAME_TIME_RESET", "0", Stored::Root);
constexpr Declared COL_NAME_TOWN_VIDEO_KEPT = number("COL_NAME_TOWN_VIDEO_KEPT", "0", Stored::Root);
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
// The stored name is spelled in another letter case than the constant and than the five names
// before it. It has to stay exactly as written, because it is this string that the declaration and
// the lookup share.
constexpr Declared COL_NAME_IS_FIRST_PAY_SIX = number("COL_NAME_Is_First_Pay_Six", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_ONE = number("COL_NAME_IS_FIRST_COUPON_PAY_ONE", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_TWO = number("COL_NAME_IS_FIRST_COUPON_PAY_TWO", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_THREE = number("COL_NAME_IS_FIRST_COUPON_PAY_THREE", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_FOUR = number("COL_NAME_IS_FIRST_COUPON_PAY_FOUR", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_FIVE = number("COL_NAME_IS_FIRST_COUPON_PAY_FIVE", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_SIX = number("COL_NAME_IS_FIRST_COUPON_PAY_SIX", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_SEVEN = number("COL_NAME_IS_FIRST_COUPON_PAY_SEVEN", "1");
constexpr Declared COL_NAME_IS_FIRST_COUPON_PAY_EIGHT = number("COL_NAME_IS_FIRST_COUPON_PAY_EIGHT", "1");
// The four times of the store are declared as text, though their accessors take and return 64-bit
// integers. They are therefore read through `StampColumn` further down and not through
// `Column<std::int64_t>`, which serves the times declared with `number`.
constexpr Declared COL_NAME_REFRESH_CROSS_DAYS_TIME = timeText("COL_NAME_REFRESH_CROSS_DAYS_TIME");
constexpr Declared COL_NAME_REFRESH_EVERY_WEEK_TIME = timeText("COL_NAME_REFRESH_EVERY_WEEK_TIME");
constexpr Declared COL_NAME_LIMITED_TIME = timeText("COL_NAME_LIMITED_TIME");
constexpr Declared COL_NAME_LIFELONG_LIMITED_TIME = timeText("COL_NAME_LIFELONG_LIMITED_TIME");
constexpr Declared COL_NAME_LIFELONG_LIMITED_PACKAGES_ID = text("COL_NAME_LIFELONG_LIMITED_PACKAGES_ID");
constexpr Declared COL_NAME_ONE_TIME_PACKAGES_ID = text("COL_NAME_ONE_TIME_PACKAGES_ID");
constexpr Declared COL_NAME_ALL_PACKAGES_ID = text("COL_NAME_ALL_PACKAGES_ID");
constexpr Declared COL_NAME_PURCHASED_NUMBER = text("COL_NAME_PURCHASED_NUMBER");
constexpr Declared COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM = text("COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM");

// The place has to agree with the declaration: a value declared with `Stored::Root` is looked up
// with `Place::RootRow`. Moving a value to another table means changing both, or the lookup goes
// to a row that lacks the column.
constexpr TextColumn kAccountId{COL_NAME_ACCOUNT_ID, Place::RootRow};
constexpr TextColumn kVersion{COL_NAME_VERSION, Place::RootRow};
// The fallback of 1 differs from the seed of 0, so a caller of the getter can tell a time that was
// never set from one that could not be read. The reset time below follows the same pattern.
constexpr Column<std::int64_t> kIcloudDownloadTime{COL_NAME_TIME_ICLOUD_DOWNLOAD, 1, Place::RootRow};
// The second argument is what `get` answers when nothing can be read. Both gift times share
// `kEarliestTime` here, so if both reads fail they still compare as equal.
constexpr Column<std::int64_t> kPrevPayGiftTime{COL_NAME_PREVIOUS_PAY_GIFT_TIME, kEarliestTime, Place::RootRow};
constexpr Column<std::int64_t> kCurrentPayGiftTime{COL_NAME_CURRENT_PAY_GIFT_TIME, kEarliestTime, Place::RootRow};
constexpr Column<std::int64_t> kResetTime{COL_NAME_TIME_RESET, 1, Place::RootRow};
constexpr Column<std::int64_t> kVideoKept{COL_NAME_TOWN_VIDEO_KEPT, 0, Place::RootRow};
// A new account is seeded with 1, yet a failed read answers false. The first payment is thus
// treated as already made when the save cannot say, and nothing tied to it is granted on a guess.
constexpr Column<bool> kIsFirstPay{COL_NAME_ISFIRST_PAY, false, Place::RootRow};
// Seeded 0 but read as true on failure: a gift whose record cannot be read counts as given, so a
// read error does not hand it out a second time. The reward for a comment, next, leans the same
// way.
constexpr Column<bool> kIsGivenIsFirstPay{COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT, true, Place::RootRow};
constexpr Column<bool> kIsGotGiveCommentReward{COL_NAME_ISGOT_GIVECOMMENT_FLAG, true, Place::RootRow};
// A failed read gives 1 and not the seeded 0, so it does not look like an account that has
// received nothing yet.
constexpr Column<int> kMoreGameReceiveVersion{COL_NAME_MOREGAME_FLAG, 1, Place::RootRow};
// Seed and fallback agree here: an account is on the list only when the save says so, and a read
// error does not put it there.
constexpr Column<bool> kIsInBlackList{COL_NAME_IS_IN_BLACKLIST, false, Place::RootRow};
constexpr Column<bool> kIsRefillGiftPack{COL_NAME_IS_REFILL_GIFT_PACK, false, Place::RootRow};
constexpr Column<int> kRechargeCumulativeAmount{COL_NAME_RECHARGE_CUMULATIVE_AMOUNT, 0, Place::RootRow};

/// In the order of `AccountRecords::FirstPurchase`. A save that holds no flag has not bought the tier yet.
constexpr std::array kFirstPurchaseFlags{
    COL_NAME_IS_FIRST_PAY_ONE,          COL_NAME_IS_FIRST_PAY_TWO,          COL_NAME_IS_FIRST_PAY_THREE,
    COL_NAME_IS_FIRST_PAY_FOUR,         COL_NAME_IS_FIRST_PAY_FIVE,         COL_NAME_IS_FIRST_PAY_SIX,
    COL_NAME_IS_FIRST_COUPON_PAY_ONE,   COL_NAME_IS_FIRST_COUPON_PAY_TWO,   COL_NAME_IS_FIRST_COUPON_PAY_THREE,
    COL_NAME_IS_FIRST_COUPON_PAY_FOUR,  COL_NAME_IS_FIRST_COUPON_PAY_FIVE,  COL_NAME_IS_FIRST_COUPON_PAY_SIX,
    COL_NAME_IS_FIRST_COUPON_PAY_SEVEN, COL_NAME_IS_FIRST_COUPON_PAY_EIGHT,
};
// Checks the number of flags only. Two entries swapped would still compile and would silently
// exchange the records of two tiers, so a new tier has to go in at the same position as in the
// enumeration, and its column also into `storeColumns`.
static_assert(kFirstPurchaseFlags.size() == AccountRecords::kFirstPurchaseFlags);

// Turns a tier into its column. The tier's number is the index into the array: the first six
// entries are the plain tiers, so index 6 is the first coupon tier and index 13 the last. The
// column is built anew at each call, which costs no read of the save by itself.
Column<bool> firstPurchaseColumn(AccountRecords::FirstPurchase tier) {
    // The cast to an unsigned type turns a negative number into a very large one, so the single
    // comparison below covers both ends of the range.
    const auto index = static_cast<std::size_t>(tier);
    // A tier outside the array gets a null name instead of a read past the end. The fallback is
    // true, the same as the seed of 1, so a missing flag reads as a first purchase, unlike
    // `kIsFirstPay`, which falls back to false.
    return {index < kFirstPurchaseFlags.size() ? kFirstPurchaseFlags[index].name : nullptr, true};
}

// No place or fallback is given for the stamps, so both come from the defaults of `StampColumn`.
constexpr StampColumn kRefreshCrossDaysTime{COL_NAME_REFRESH_CROSS_DAYS_TIME};
constexpr StampColumn kRefreshEveryWeekTime{COL_NAME_REFRESH_EVERY_WEEK_TIME};
constexpr StampColumn kLimitedTime{COL_NAME_LIMITED_TIME};
constexpr StampColumn kLifelongLimitedTime{COL_NAME_LIFELONG_LIMITED_TIME};
constexpr TextColumn kLifelongLimitedPackagesId{COL_NAME_LIFELONG_LIMITED_PACKAGES_ID};
constexpr TextColumn kOneTimeGiftBagId{COL_NAME_ONE_TIME_PACKAGES_ID};
// This is the one store column here that names its place; the others rely on the default of their
// type. Keep the difference when copying a line, as it decides which row is looked up.
constexpr TextColumn kAllPackagesId{COL_NAME_ALL_PACKAGES_ID, Place::AnyStateRow};
constexpr TextColumn kPurchasedNumber{COL_NAME_PURCHASED_NUMBER};
constexpr TextColumn kWebPackagesIdAndLimitNum{COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM};

}  // namespace

// Gathers the declarations of the root table, seeds included. A value declared above but left out
// of this list would have accessors without being declared to the save, so a new account value
// needs an entry here as well.
Declarations state::accountColumns() {
    return declare({COL_NAME_VERSION, COL_NAME_ACCOUNT_ID, COL_NAME_ISGOT_GIVECOMMENT_FLAG, COL_NAME_ISFIRST_PAY,
                    COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT, COL_NAME_MOREGAME_FLAG, COL_NAME_TIME_ICLOUD_DOWNLOAD,
                    COL_NAME_PREVIOUS_PAY_GIFT_TIME, COL_NAME_CURRENT_PAY_GIFT_TIME, COL_NAME_TIME_RESET,
                    COL_NAME_IS_IN_BLACKLIST, COL_NAME_IS_NEW_VERSION, COL_NAME_IS_NEW_VERSION_PAYED,
                    COL_NAME_IS_REFILL_GIFT_PACK, COL_NAME_RECHARGE_CUMULATIVE_AMOUNT, COL_NAME_TOWN_VIDEO_KEPT});
}

// The counterpart for the store's values, which are declared without `Stored::Root` and so stay
// apart from the account's. The order follows the declarations above; the array of first purchase
// flags does not feed this list, so a new tier is entered in both.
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
// Takes no file name and uses the one in `DataController::DB_NAME` at the moment of the call.
// Before `openAccountSave` has run for an account, it therefore asks whatever save was named last.
std::string Java_com_orvane_game_util_CommonUtil_getAccountId() { return kAccountId.get(DataController::DB_NAME); }
bool AccountRecords::setAccountID(const std::string& id) { return kAccountId.set(id); }

// Switches to the save that belongs to `fileKey` and makes sure that it holds a root row with
// `accountId`. Nothing is returned: a failure to store the id is logged, and the next call tries
// again. The key and the id are separate, as the key only shapes file names and the id is what
// gets stored.
void GameController::openAccountSave(const std::string& fileKey, const std::string& accountId) {
    // A copy, not a reference, because the name is overwritten on the next line and compared with
    // the old one afterwards.
    const std::string previous = DataController::DB_NAME;
    // With the key `7` the three names become `TolmMaster_7.db`, `TolmMaster_temp_7.db` and
    // `Archive_Point_TolmMaster_temp_7.db`. They change together, so that no account is paired
    // with the temporary file or archive point of another.
    DataController::DB_NAME = fmt::format("TolmMaster_{}.db", fileKey);
    DataController::DB_TEMP_NAME = fmt::format("TolmMaster_temp_{}.db", fileKey);
    // Built from the temporary name, so it has to come after that name is set; earlier, it would
    // still carry the previous account's key.
    DataController::DB_ARCHIVE_POINT_NAME = "Archive_Point_" + DataController::DB_TEMP_NAME;
    // Managers cached from another save would go on answering with that account's data. Opening
    // the same save again keeps them.
    if (DataController::DB_NAME != previous) clearManagerCache();

    // Has to follow the new names and come before the root row is written, since the path and the
    // write both concern the save just chosen.
    DBUtil::setUpDB(DataController::databasePath());
    // The root row and the account's id are made together: a start cut off between them makes both again.
    notActedOn(saveCycle::keptOrLogged([&accountId] { return initRootTable() && setAccountID(accountId); },
                                       "the account's id"),
               "retried");
}
// Asks the save named by the caller, which need not be the open one, as `getAccountID` does.
std::string AccountRecords::getVersion(const std::string& fileName) { return kVersion.get(fileName); }
// Every start stores the running version, which is mostly the one stored already: a write of the same text would
// still cost the start a commit to the disk.
bool AccountRecords::setVersion(const std::string& version) {
    // An equal text ends the check with true and no write; otherwise the answer is whether the
    // write succeeded. True thus means that the version stands in the save, not that it was
    // written just now.
    return kVersion.get() == version || kVersion.set(version);
}
std::int64_t AccountRecords::getIcloudDownloadTime() { return kIcloudDownloadTime.get(); }
// Writes the time into the named save, for a caller that deals with a file other than the current
// one. The overload without a name leaves the choice to the column's default.
bool AccountRecords::setIcloudDownloadTime(std::int64_t time, const std::string& fileName) {
    return kIcloudDownloadTime.set(time, fileName);
}
bool AccountRecords::setIcloudDownloadTime(std::int64_t time) { return kIcloudDownloadTime.set(time); }
std::int64_t AccountRecords::getPrevPayGiftTime() { return kPrevPayGiftTime.get(); }
bool AccountRecords::setPrevPayGiftTime(std::int64_t time) { return kPrevPayGiftTime.set(time); }
std::int64_t AccountRecords::getCurrentPayGiftTime() { return kCurrentPayGiftTime.get(); }
bool AccountRecords::setCurrentPayGiftTime(std::int64_t time) { return kCurrentPayGiftTime.set(time); }
std::int64_t AccountRecords::getResetTime() { return kResetTime.get(); }
bool AccountRecords::setResetTime(std::int64_t time) { return kResetTime.set(time); }
std::int64_t AccountRecords::getVideoKept() { return kVideoKept.get(); }
bool AccountRecords::setVideoKept(std::int64_t video) { return kVideoKept.set(video); }
// Keeps apart what `getIsFirstPay` merges: that getter answers false both for a payment already
// made and for a failed read, while this one is empty in the second case. Use it where a wrong
// guess would be stored or would grant something.
std::optional<bool> AccountRecords::knownIsFirstPay() { return kIsFirstPay.read(); }
std::optional<bool> AccountRecords::knownIsGivenIsFirstPay() { return kIsGivenIsFirstPay.read(); }
// Empty on a failed read, where the plain getter would answer `kEarliestTime` and look like a
// real, very old time.
std::optional<std::int64_t> AccountRecords::knownPrevPayGiftTime() { return kPrevPayGiftTime.read(); }
std::optional<std::int64_t> AccountRecords::knownCurrentPayGiftTime() { return kCurrentPayGiftTime.read(); }
bool AccountRecords::getIsFirstPay() { return kIsFirstPay.get(); }
bool AccountRecords::setIsFirstPay(bool value) { return kIsFirstPay.set(value); }
bool AccountRecords::getIsGivenIsFirstPay() { return kIsGivenIsFirstPay.get(); }
bool AccountRecords::setIsGivenIsFirstPay(bool value) { return kIsGivenIsFirstPay.set(value); }
bool AccountRecords::getIsGotGiveCommentReward() { return kIsGotGiveCommentReward.get(); }
bool AccountRecords::setIsGotGiveCommentReward(bool value) { return kIsGotGiveCommentReward.set(value); }
int AccountRecords::getMoreGameReceiveVersion() { return kMoreGameReceiveVersion.get(); }
bool AccountRecords::setMoreGameReceiveVersion(int value) { return kMoreGameReceiveVersion.set(value); }
bool AccountRecords::getIsInBlackList() { return kIsInBlackList.get(); }
bool AccountRecords::setIsInBlackList(bool value) { return kIsInBlackList.set(value); }
bool AccountRecords::getIsRefillGiftPack() { return kIsRefillGiftPack.get(); }
bool AccountRecords::setIsRefillGiftPack(bool value) { return kIsRefillGiftPack.set(value); }
int AccountRecords::getRechargeCumulativeAmount() { return kRechargeCumulativeAmount.get(); }
// Replaces the stored amount and does not add to it, so a caller that keeps a running sum passes
// the new total. The getter answers 0 both for an account without any recharge and for a read that
// failed.
bool AccountRecords::setRechargeCumulativeAmount(int value) { return kRechargeCumulativeAmount.set(value); }

// The store

bool AccountRecords::isFirstPurchase(FirstPurchase tier) { return firstPurchaseColumn(tier).get(); }
// Empty when the flag cannot be read, whereas `isFirstPurchase` then answers true.
std::optional<bool> AccountRecords::knownFirstPurchase(FirstPurchase tier) { return firstPurchaseColumn(tier).read(); }
// True means that the tier is still unbought, so recording a purchase stores false. Passing true
// opens the tier as a first purchase again.
bool AccountRecords::setFirstPurchase(FirstPurchase tier, bool value) { return firstPurchaseColumn(tier).set(value); }

// From here on, the named accessors only fix the tier, so a change to how flags are read or stored
// belongs in the three functions above. The value keeps its sense: true stands for a purchase
// still to come.
bool AccountRecords::DB_getIsFirstPayOne() { return isFirstPurchase(FirstPurchase::DiamondOne); }
bool AccountRecords::DB_setIsFirstPayOne(bool value) { return setFirstPurchase(FirstPurchase::DiamondOne, value); }
bool AccountRecords::DB_getIsFirstPayTwo() { return isFirstPurchase(FirstPurchase::DiamondTwo); }
bool AccountRecords::DB_setIsFirstPayTwo(bool value) { return setFirstPurchase(FirstPurchase::DiamondTwo, value); }
bool AccountRecords::DB_getIsFirstPayThree() { return isFirstPurchase(FirstPurchase::DiamondThree); }
bool AccountRecords::DB_setIsFirstPayThree(bool value) { return setFirstPurchase(FirstPurchase::DiamondThree, value); }
bool AccountRecords::DB_getIsFirstPayFour() { return isFirstPurchase(FirstPurchase::DiamondFour); }
bool AccountRecords::DB_setIsFirstPayFour(bool value) { return setFirstPurchase(FirstPurchase::DiamondFour, value); }
bool AccountRecords::DB_getIsFirstPayFive() { return isFirstPurchase(FirstPurchase::DiamondFive); }
bool AccountRecords::DB_setIsFirstPayFive(bool value) { return setFirstPurchase(FirstPurchase::DiamondFive, value); }
bool AccountRecords::DB_getIsFirstPaySix() { return isFirstPurchase(FirstPurchase::DiamondSix); }
bool AccountRecords::DB_setIsFirstPaySix(bool value) { return setFirstPurchase(FirstPurchase::DiamondSix, value); }
bool AccountRecords::DB_getIsFirstCouponPayOne() { return isFirstPurchase(FirstPurchase::CouponOne); }
bool AccountRecords::DB_setIsFirstCouponPayOne(bool value) { return setFirstPurchase(FirstPurchase::CouponOne, value); }
bool AccountRecords::DB_getIsFirstCouponPayTwo() { return isFirstPurchase(FirstPurchase::CouponTwo); }
bool AccountRecords::DB_setIsFirstCouponPayTwo(bool value) { return setFirstPurchase(FirstPurchase::CouponTwo, value); }
bool AccountRecords::DB_getIsFirstCouponPayThree() { return isFirstPurchase(FirstPurchase::CouponThree); }
bool AccountRecords::DB_setIsFirstCouponPayThree(bool value) {
    return setFirstPurchase(FirstPurchase::CouponThree, value);
}
bool AccountRecords::DB_getIsFirstCouponPayFour() { return isFirstPurchase(FirstPurchase::CouponFour); }
bool AccountRecords::DB_setIsFirstCouponPayFour(bool value) {
    return setFirstPurchase(FirstPurchase::CouponFour, value);
}
bool AccountRecords::DB_getIsFirstCouponPayFive() { return isFirstPurchase(FirstPurchase::CouponFive); }
bool AccountRecords::DB_setIsFirstCouponPayFive(bool value) {
    return setFirstPurchase(FirstPurchase::CouponFive, value);
}
bool AccountRecords::DB_getIsFirstCouponPaySix() { return isFirstPurchase(FirstPurchase::CouponSix); }
bool AccountRecords::DB_setIsFirstCouponPaySix(bool value) { return setFirstPurchase(FirstPurchase::CouponSix, value); }
bool AccountRecords::DB_getIsFirstCouponPaySeven() { return isFirstPurchase(FirstPurchase::CouponSeven); }
bool AccountRecords::DB_setIsFirstCouponPaySeven(bool value) {
    return setFirstPurchase(FirstPurchase::CouponSeven, value);
}
bool AccountRecords::DB_getIsFirstCouponPayEight() { return isFirstPurchase(FirstPurchase::CouponEight); }
bool AccountRecords::DB_setIsFirstCouponPayEight(bool value) {
    return setFirstPurchase(FirstPurchase::CouponEight, value);
}
std::int64_t AccountRecords::DB_getRefreshCrossDaysTime() { return kRefreshCrossDaysTime.get(); }
bool AccountRecords::DB_setRefreshCrossDaysTime(std::int64_t time) { return kRefreshCrossDaysTime.set(time); }
std::int64_t AccountRecords::DB_getRefreshEveryWeekTime() { return kRefreshEveryWeekTime.get(); }
bool AccountRecords::DB_setRefreshEveryWeekTime(std::int64_t time) { return kRefreshEveryWeekTime.set(time); }
std::int64_t AccountRecords::DB_getLimitedTime() { return kLimitedTime.get(); }
bool AccountRecords::DB_setLimitedTime(std::int64_t time) { return kLimitedTime.set(time); }
std::int64_t AccountRecords::DB_getLifelongLimitedTime() { return kLifelongLimitedTime.get(); }
bool AccountRecords::DB_setLifelongLimitedTime(std::int64_t time) { return kLifelongLimitedTime.set(time); }
std::string AccountRecords::DB_getLifelongLimitedPackagesId() { return kLifelongLimitedPackagesId.get(); }
// The text goes to `setLiteral` and not to the `set` that the account id and the version use. The
// caller has to provide it in the form of a literal; the other lists of the store are stored in
// the same way.
bool AccountRecords::DB_setLifelongLimitedPackagesId(const std::string& literal) {
    return kLifelongLimitedPackagesId.setLiteral(literal);
}
std::string AccountRecords::DB_getOneTimeGiftBagId() { return kOneTimeGiftBagId.get(); }
bool AccountRecords::DB_setOneTimeGiftBagId(const std::string& literal) {
    return kOneTimeGiftBagId.setLiteral(literal);
}
std::string AccountRecords::DB_getAllPackagesId() { return kAllPackagesId.get(); }
bool AccountRecords::DB_setAllPackagesId(const std::string& literal) { return kAllPackagesId.setLiteral(literal); }
std::string AccountRecords::DB_getPurchasedNumber() { return kPurchasedNumber.get(); }
// The empty optional and the empty string differ here: the string is what a new save is seeded
// with, and the optional tells that nothing could be read. A caller that extends the list and
// writes it back needs that difference, or it would replace the whole list with its one new entry.
std::optional<std::string> AccountRecords::knownAllPackagesId() { return kAllPackagesId.read(); }
std::optional<std::string> AccountRecords::knownPurchasedNumber() { return kPurchasedNumber.read(); }
bool AccountRecords::DB_setPurchasedNumber(const std::string& literal) { return kPurchasedNumber.setLiteral(literal); }
std::string AccountRecords::DB_getWebPackagesIdAndLimitNum() { return kWebPackagesIdAndLimitNum.get(); }
// Lets a caller tell a list without entries from one that could not be read, as for the two lists
// above.
std::optional<std::string> AccountRecords::knownWebPackagesIdAndLimitNum() { return kWebPackagesIdAndLimitNum.read(); }
bool AccountRecords::DB_setWebPackagesIdAndLimitNum(const std::string& literal) {
    return kWebPackagesIdAndLimitNum.setLiteral(literal);
}
