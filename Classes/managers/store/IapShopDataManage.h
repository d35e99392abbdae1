#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "engine/core/Value.h"

namespace store {
struct DrawnPacks;
}

/// A record of the store; nothing fills the list of them.
struct iapEntity {};

/// The products that the purchase platform can be asked to buy. Any other number is the id of a server package.
enum ProductTypeTemp : int {
    kDiamondTierOne = 50001,
    kDiamondTierSix = 50006,
    kCouponTierOne = 50101,
    kCouponTierEight = 50108,
    kGiftPack102001 = 102001,
    kGiftPack102002 = 102002,
    kGiftPack102003 = 102003,
    kGiftPack102004 = 102004,
    kGiftPack102005 = 102005,
    kGiftPack104006 = 104006,
    kGiftPack104007 = 104007,
    kOneTimeGiftPack = 104050,
    kExplorerSupply = 200001,
    kAdventurePass = 200002,
};

/// The real-money store: its pack and price tables, the drawn pack list and the crediting of purchases.
class IapShopDataManage {
public:
    /// The "pack_type" of a gift pack.
    enum IapShopType {
        Daily = 1,
        Weekly = 2,
        TimeLimited = 3,
        Preferential = 4,
        Advertising = 5,
        FirstPurchase = 6,
        SecondPayGift = 8,
        CumulativeRecharge = 11,
    };

    /// Told when a purchase is paid and the save could not keep what it bought: the order waits for a restore.
    static constexpr int kPaymentWaitsText = 700172;

    static IapShopDataManage* getInstance();
    virtual ~IapShopDataManage();

    // Lookups (IapShopData.cpp)

    /// The first pack of that kind, with its key as "id"; empty when there is none.
    engine::Value getPayDataByType(IapShopType kind) const;
    /// The row of that pack; empty when the id is unknown.
    engine::Value getPackageConfByID(const std::string& id) const;
    /// How often a pack of the drawn list has been bought; 0 when it is not in the list.
    int getPackagePurchasedNumberById(const std::string& id) const;
    /// The same as a screen shows it: as the save tells it now, or, while it cannot, as it last told it; nothing when
    /// it has not told the drawn list since the game started.
    std::optional<int> shownPackagePurchasedNumberById(const std::string& id) const;
    /// Counts one purchase at every place of that pack in the drawn list, in the purchase's commit; false when the save
    /// refused it.
    [[nodiscard]] bool updatePackagePurchasedNumberById(const std::string& id) const;
    /// Whether a pack that costs nothing can still be taken.
    bool isFreePacks() const;
    /// The recharge total at which the cumulative gift may be taken.
    int getReceiveAmount() const;
    bool canReceiveRefillGiftPack() const;
    void setIapNum(int index, const std::string& amount);
    std::vector<int> getIapNum() const { return tierAmounts; }
    /// The price levels of each currency ("CNY", "USD"), cheapest first.
    engine::Table getPriceLevel() const;
    /// The price of a level in the player's currency, as a number.
    float priceOfLevel(int level) const;
    std::vector<iapEntity*> returnReviveVector() const;  ///< The game never calls it.

    // Closures run by the crediting (IapShopData.cpp)

    /// Replaces what runs after each credited purchase.
    void setPlaySuccessCallBackLampIcon(std::function<void(bool)> onPurchase);
    /// Runs once after the next purchase has been credited; replaces the one stored before.
    void playSuccessCallBack(std::function<void()> onCredited);
    /// The game never calls it.
    void callBack(std::function<void(bool)> onResult) { resultCallback = std::move(onResult); }
    std::function<void(bool)> getCallBack() const { return resultCallback; }  ///< The game never calls it.

    // The daily pay gift (IapShopData.cpp)

    [[nodiscard]] bool setDrawTime();
    bool IsCanDraw() const;
    [[nodiscard]] bool setPlayTime(std::int64_t purchaseTime);

    // The drawn pack list (IapShopDraws.cpp)

    /// Draws the lists that are due anew, or all of them when forced, and fills `tagPackageLists`. While the save
    /// cannot be read just now nothing is drawn and the lists stay as the save last told them: answers false then.
    [[nodiscard]] bool refreshOrCreateIapPackage(bool force);
    /// The time-limited packs are on sale this long after the list was drawn, and the weekly ones count down weeks
    /// from then.
    static constexpr long long kLimitedSaleSeconds = 75'600, kWeekSeconds = 604'800;
    /// What is left of the time-limited packs' sale at the server time `now`: below 0 once it is over.
    static long long limitedSaleSecondsLeft(long long now);
    /// What is left, at the server time `now`, of the week of the weekly packs: until the next whole week after the
    /// draw, so that an old draw does not end the week every second.
    static int weekSecondsLeft(long long now);
    std::string createDailyGiftPacks() const;
    std::string createAdvertisingGiftPacks() const;
    std::string createWeeklyPackage() const;                       ///< The game never calls it.
    std::string createTimeLimitedGiftPacks() const;                ///< The game never calls it.
    std::vector<std::string> createPreferentialGiftPacks() const;  ///< The game never calls it.
    std::string createOneTimeGiftPacks() const { return {}; }
    std::string createLifelongTimeLimitedGiftPacks() const { return {}; }
    void addTagPackageVector(const std::string& id);
    /// The ids of the drawn list whose "tag_type" is `tag` (1 to 5), from the last refresh.
    const std::vector<std::string>& tagPackages(int tag) const;
    /// The progress that decides which packs may be drawn.
    static int referenceFloor();

    // Crediting (IapShopCrediting.cpp)

    /// Credits a completed purchase, at most once for each order id. `onSettled(true)` says the platform may finish
    /// the order; false leaves it unfinished, to be delivered again.
    void playSuccess(int productType, std::int64_t purchaseTime, const std::string& orderId,
                     std::function<void(bool)> onSettled = {});
    /// Whether an order has been credited already.
    static bool isOrderCredited(const std::string& orderId);
    /// Whether the save can be read for what buying the product decides on, as a tier's first-purchase bonus; when it
    /// cannot, the player is told so, and the purchase is not to be begun.
    [[nodiscard]] static bool readyToBuy(int productType);

private:
    IapShopDataManage();
    friend struct std::default_delete<IapShopDataManage>;

    std::vector<engine::Value> candidates(IapShopType kind, bool anyFloor) const;
    /// The drawn list as the save tells it now, kept; or, while it cannot, the one last kept.
    const store::DrawnPacks* shownDrawnPacks() const;
    /// Draws the list anew or carries it on; false when the save refused a part of it.
    [[nodiscard]] bool drawPackages(const store::DrawnPacks& stored, bool force);
    /// Writes the purchase and its order id to the save together; false when the save refused it.
    [[nodiscard]] bool credit(int productType, std::int64_t purchaseTime, const std::string& orderId);

    std::vector<std::unique_ptr<iapEntity>> reviveEntities;
    std::function<void(bool)> lampIconCallback;
    engine::Table priceLevelTable;
    std::function<void(bool)> resultCallback;
    std::function<void()> successCallback;
    std::vector<int> tierAmounts;
    engine::Table giftPackTable;
    /// The ids of tags 4, 1, 2, 5 and 3, in that order.
    std::vector<std::string> tagPackageLists[5];
    /// The drawn list as the save last told it; none since the game started.
    mutable std::unique_ptr<store::DrawnPacks> drawnLastRead_;
};
