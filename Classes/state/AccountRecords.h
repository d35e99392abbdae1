#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The account, in the root table that a reset of the game leaves alone, and the store's bookkeeping, in the game-state
/// row. Part of `GameController`; each call goes to the database at once.
class AccountRecords {
public:
    // The account (GameControllerAccount.cpp)

    static std::string getAccountID(const std::string& fileName);
    [[nodiscard]] static bool setAccountID(const std::string& id);
    static std::string getVersion(const std::string& fileName);
    [[nodiscard]] static bool setVersion(const std::string& version);
    static std::int64_t getIcloudDownloadTime();
    /// Written in the save `fileName`, the game database unless a download is named.
    [[nodiscard]] static bool setIcloudDownloadTime(std::int64_t time, const std::string& fileName);
    [[nodiscard]] static bool setIcloudDownloadTime(std::int64_t time);
    static std::int64_t getPrevPayGiftTime();
    [[nodiscard]] static bool setPrevPayGiftTime(std::int64_t time);
    static std::int64_t getCurrentPayGiftTime();
    [[nodiscard]] static bool setCurrentPayGiftTime(std::int64_t time);
    static std::int64_t getResetTime();
    [[nodiscard]] static bool setResetTime(std::int64_t time);
    /// The number of the last video counted against a daily cap whose reward the save kept, of whatever kind, by which
    /// a start finds whether its count is due. Stored under the name of the town's video, which was the first.
    static std::int64_t getVideoKept();
    [[nodiscard]] static bool setVideoKept(std::int64_t video);
    // What the store decides on, as the save holds it now: nothing when it could not be read.
    static std::optional<bool> knownIsFirstPay();
    static std::optional<bool> knownIsGivenIsFirstPay();
    static std::optional<std::int64_t> knownPrevPayGiftTime();
    static std::optional<std::int64_t> knownCurrentPayGiftTime();

    static bool getIsFirstPay();
    [[nodiscard]] static bool setIsFirstPay(bool value);
    static bool getIsGivenIsFirstPay();
    [[nodiscard]] static bool setIsGivenIsFirstPay(bool value);
    static bool getIsGotGiveCommentReward();
    [[nodiscard]] static bool setIsGotGiveCommentReward(bool value);
    static int getMoreGameReceiveVersion();
    [[nodiscard]] static bool setMoreGameReceiveVersion(int value);
    static bool getIsInBlackList();
    [[nodiscard]] static bool setIsInBlackList(bool value);  ///< The game never calls it.
    static bool getIsRefillGiftPack();
    [[nodiscard]] static bool setIsRefillGiftPack(bool value);
    static int getRechargeCumulativeAmount();
    [[nodiscard]] static bool setRechargeCumulativeAmount(int value);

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
    /// Nothing when the save could not be read just now: a price or a bonus must not stand on the flag's fallback.
    static std::optional<bool> knownFirstPurchase(FirstPurchase tier);
    [[nodiscard]] static bool setFirstPurchase(FirstPurchase tier, bool value);

    static bool DB_getIsFirstPayOne();
    [[nodiscard]] static bool DB_setIsFirstPayOne(bool value);
    static bool DB_getIsFirstPayTwo();
    [[nodiscard]] static bool DB_setIsFirstPayTwo(bool value);
    static bool DB_getIsFirstPayThree();
    [[nodiscard]] static bool DB_setIsFirstPayThree(bool value);
    static bool DB_getIsFirstPayFour();
    [[nodiscard]] static bool DB_setIsFirstPayFour(bool value);
    static bool DB_getIsFirstPayFive();
    [[nodiscard]] static bool DB_setIsFirstPayFive(bool value);
    static bool DB_getIsFirstPaySix();
    [[nodiscard]] static bool DB_setIsFirstPaySix(bool value);
    static bool DB_getIsFirstCouponPayOne();
    [[nodiscard]] static bool DB_setIsFirstCouponPayOne(bool value);  ///< The game never calls it.
    static bool DB_getIsFirstCouponPayTwo();
    [[nodiscard]] static bool DB_setIsFirstCouponPayTwo(bool value);  ///< The game never calls it.
    static bool DB_getIsFirstCouponPayThree();
    [[nodiscard]] static bool DB_setIsFirstCouponPayThree(bool value);  ///< The game never calls it.
    static bool DB_getIsFirstCouponPayFour();                           ///< The game never calls it.
    [[nodiscard]] static bool DB_setIsFirstCouponPayFour(bool value);   ///< The game never calls it.
    static bool DB_getIsFirstCouponPayFive();                           ///< The game never calls it.
    [[nodiscard]] static bool DB_setIsFirstCouponPayFive(bool value);   ///< The game never calls it.
    static bool DB_getIsFirstCouponPaySix();                            ///< The game never calls it.
    [[nodiscard]] static bool DB_setIsFirstCouponPaySix(bool value);    ///< The game never calls it.
    static bool DB_getIsFirstCouponPaySeven();                          ///< The game never calls it.
    [[nodiscard]] static bool DB_setIsFirstCouponPaySeven(bool value);  ///< The game never calls it.
    static bool DB_getIsFirstCouponPayEight();                          ///< The game never calls it.
    [[nodiscard]] static bool DB_setIsFirstCouponPayEight(bool value);  ///< The game never calls it.
    static std::int64_t DB_getRefreshCrossDaysTime();
    [[nodiscard]] static bool DB_setRefreshCrossDaysTime(std::int64_t time);
    static std::int64_t DB_getRefreshEveryWeekTime();
    [[nodiscard]] static bool DB_setRefreshEveryWeekTime(std::int64_t time);
    static std::int64_t DB_getLimitedTime();
    [[nodiscard]] static bool DB_setLimitedTime(std::int64_t time);
    static std::int64_t DB_getLifelongLimitedTime();
    [[nodiscard]] static bool DB_setLifelongLimitedTime(std::int64_t time);
    static std::string DB_getLifelongLimitedPackagesId();
    [[nodiscard]] static bool DB_setLifelongLimitedPackagesId(const std::string& literal);
    static std::string DB_getOneTimeGiftBagId();
    [[nodiscard]] static bool DB_setOneTimeGiftBagId(const std::string& literal);
    static std::string DB_getAllPackagesId();
    /// Nothing when the save could not be read just now.
    static std::optional<std::string> knownAllPackagesId();
    [[nodiscard]] static bool DB_setAllPackagesId(const std::string& literal);
    static std::string DB_getPurchasedNumber();
    /// Nothing when the save could not be read just now.
    static std::optional<std::string> knownPurchasedNumber();
    [[nodiscard]] static bool DB_setPurchasedNumber(const std::string& literal);
    static std::string DB_getWebPackagesIdAndLimitNum();
    /// Nothing when the save could not be read just now.
    static std::optional<std::string> knownWebPackagesIdAndLimitNum();
    [[nodiscard]] static bool DB_setWebPackagesIdAndLimitNum(const std::string& literal);
};
