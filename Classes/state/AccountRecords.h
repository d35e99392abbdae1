#pragma once

#include <cstdint>
#include <string>

/// The account, in the root table that a reset of the game leaves alone, and the store's bookkeeping, in the game-state
/// row. Part of `GameController`; each call goes to the database at once.
class AccountRecords {
public:
    // The account (GameControllerAccount.cpp)

    static std::string getAccountID(const std::string& fileName);
    static void setAccountID(const std::string& id);
    static std::string getVersion(const std::string& fileName);
    static void setVersion(const std::string& version);
    static std::int64_t getIcloudDownloadTime();
    /// Written in the save `fileName`, the game database unless a download is named.
    static void setIcloudDownloadTime(std::int64_t time, const std::string& fileName);
    static void setIcloudDownloadTime(std::int64_t time);
    static std::int64_t getPrevPayGiftTime();
    static void setPrevPayGiftTime(std::int64_t time);
    static std::int64_t getCurrentPayGiftTime();
    static void setCurrentPayGiftTime(std::int64_t time);
    static std::int64_t getResetTime();
    static void setResetTime(std::int64_t time);
    static bool getIsFirstPay();
    static void setIsFirstPay(bool value);
    static bool getIsGivenIsFirstPay();
    static void setIsGivenIsFirstPay(bool value);
    static bool getIsGotGiveCommentReward();
    static void setIsGotGiveCommentReward(bool value);
    static int getMoreGameReceiveVersion();
    static void setMoreGameReceiveVersion(int value);
    static bool getIsInBlackList();
    static void setIsInBlackList(bool value);  ///< The game never calls it.
    static bool getIsRefillGiftPack();
    static void setIsRefillGiftPack(bool value);
    static int getRechargeCumulativeAmount();
    static void setRechargeCumulativeAmount(int value);

    // Store bookkeeping (GameControllerAccount.cpp). Text setters take a complete SQL literal, quotes included.

    /// The tiers whose first purchase is doubled: the six diamond tiers, then the eight coupon tiers, each flag true
    /// until the tier's first purchase is credited.
    enum class FirstPurchase {
        DiamondOne,
        DiamondTwo,
        DiamondThree,
        DiamondFour,
        DiamondFive,
        DiamondSix,
        CouponOne,
        CouponTwo,
        CouponThree,
        CouponFour,
        CouponFive,
        CouponSix,
        CouponSeven,
        CouponEight,
    };
    static constexpr int kFirstPurchaseFlags = 14;
    static bool isFirstPurchase(FirstPurchase tier);
    static void setFirstPurchase(FirstPurchase tier, bool value);

    static bool DB_getIsFirstPayOne();
    static void DB_setIsFirstPayOne(bool value);
    static bool DB_getIsFirstPayTwo();
    static void DB_setIsFirstPayTwo(bool value);
    static bool DB_getIsFirstPayThree();
    static void DB_setIsFirstPayThree(bool value);
    static bool DB_getIsFirstPayFour();
    static void DB_setIsFirstPayFour(bool value);
    static bool DB_getIsFirstPayFive();
    static void DB_setIsFirstPayFive(bool value);
    static bool DB_getIsFirstPaySix();
    static void DB_setIsFirstPaySix(bool value);
    static bool DB_getIsFirstCouponPayOne();
    static void DB_setIsFirstCouponPayOne(bool value);  ///< The game never calls it.
    static bool DB_getIsFirstCouponPayTwo();
    static void DB_setIsFirstCouponPayTwo(bool value);  ///< The game never calls it.
    static bool DB_getIsFirstCouponPayThree();
    static void DB_setIsFirstCouponPayThree(bool value);  ///< The game never calls it.
    static bool DB_getIsFirstCouponPayFour();             ///< The game never calls it.
    static void DB_setIsFirstCouponPayFour(bool value);   ///< The game never calls it.
    static bool DB_getIsFirstCouponPayFive();             ///< The game never calls it.
    static void DB_setIsFirstCouponPayFive(bool value);   ///< The game never calls it.
    static bool DB_getIsFirstCouponPaySix();              ///< The game never calls it.
    static void DB_setIsFirstCouponPaySix(bool value);    ///< The game never calls it.
    static bool DB_getIsFirstCouponPaySeven();            ///< The game never calls it.
    static void DB_setIsFirstCouponPaySeven(bool value);  ///< The game never calls it.
    static bool DB_getIsFirstCouponPayEight();            ///< The game never calls it.
    static void DB_setIsFirstCouponPayEight(bool value);  ///< The game never calls it.
    static std::int64_t DB_getRefreshCrossDaysTime();
    static void DB_setRefreshCrossDaysTime(std::int64_t time);
    static std::int64_t DB_getRefreshEveryWeekTime();
    static void DB_setRefreshEveryWeekTime(std::int64_t time);
    static std::int64_t DB_getLimitedTime();
    static void DB_setLimitedTime(std::int64_t time);
    static std::int64_t DB_getLifelongLimitedTime();
    static void DB_setLifelongLimitedTime(std::int64_t time);
    static std::string DB_getLifelongLimitedPackagesId();
    static void DB_setLifelongLimitedPackagesId(const std::string& literal);
    static std::string DB_getOneTimeGiftBagId();
    static void DB_setOneTimeGiftBagId(const std::string& literal);
    static std::string DB_getAllPackagesId();
    static void DB_setAllPackagesId(const std::string& literal);
    static std::string DB_getPurchasedNumber();
    static void DB_setPurchasedNumber(const std::string& literal);
    static std::string DB_getWebPackagesIdAndLimitNum();
    static void DB_setWebPackagesIdAndLimitNum(const std::string& literal);
};
