#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "foundation/Answers.h"
#include "foundation/CommonSounds.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/PriceTiers.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "foundation/WholeRange.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/profile/ChannelView.h"
#include "managers/run/CountsBefore.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

constexpr const char* kOrdersTable = PackGrants::kTable;
/// The price tier of the one-time pack, the explorer supply and the adventure pass.
constexpr std::size_t kOneTimeTier = 3;
constexpr int kOneTimePrice = priceTiers::kYuan[kOneTimeTier];

using FirstPurchase = GameController::FirstPurchase;

/// A diamond or coupon tier: its place among the tier amounts, its price tier and its first-purchase flag.
struct Tier {
    int index;  ///< into the tier amounts
    std::size_t priceTier;
    FirstPurchase flag;

    int price() const { return priceTiers::kYuan[priceTier]; }
    bool isFirst() const { return GameController::isFirstPurchase(flag); }
    /// Nothing when the save could not be read: the bonus must not stand on the flag's fallback.
    std::optional<bool> knownFirst() const { return GameController::knownFirstPurchase(flag); }
    [[nodiscard]] bool clearFirst() const { return GameController::setFirstPurchase(flag, false); }
};

constexpr std::array<Tier, 6> kDiamondTiers = {{
    {0, 0, FirstPurchase::DiamondOne},
    {1, 1, FirstPurchase::DiamondTwo},
    {2, 2, FirstPurchase::DiamondThree},
    {3, 3, FirstPurchase::DiamondFour},
    {4, 4, FirstPurchase::DiamondFive},
    {5, 6, FirstPurchase::DiamondSix},
}};

constexpr std::array<Tier, 8> kCouponTiers = {{
    {0, 0, FirstPurchase::CouponOne},
    {1, 1, FirstPurchase::CouponTwo},
    {2, 2, FirstPurchase::CouponThree},
    {3, 3, FirstPurchase::CouponFour},
    {4, 4, FirstPurchase::CouponFive},
    {5, 5, FirstPurchase::CouponSix},
    {6, 6, FirstPurchase::CouponSeven},
    {7, 7, FirstPurchase::CouponEight},
}};

/// The local packs sold for money, with the price tier of each.
constexpr std::array<std::pair<int, std::size_t>, 8> kPackTiers = {{{kGiftPack102001, 0},
                                                                    {kGiftPack102002, 1},
                                                                    {kGiftPack102003, 2},
                                                                    {kGiftPack102004, 2},
                                                                    {kGiftPack102005, 2},
                                                                    {kGiftPack104006, 0},
                                                                    {kGiftPack104007, 2},
                                                                    {kOneTimeGiftPack, kOneTimeTier}}};

/// The price level that each price tier stands for. 198 has no level of its own and takes the free level 5.
constexpr std::array<int, priceTiers::kCount> kPriceLevels = {1, 2, 3, 4, 6, 5, 7, 8};

const Tier* diamondTier(int product) {
    const int k = product - kDiamondTierOne;
    return k >= 0 && k < static_cast<int>(kDiamondTiers.size()) ? &kDiamondTiers[static_cast<std::size_t>(k)] : nullptr;
}

const Tier* couponTier(int product) {
    const int k = product - kCouponTierOne;
    return k >= 0 && k < static_cast<int>(kCouponTiers.size()) ? &kCouponTiers[static_cast<std::size_t>(k)] : nullptr;
}

int packPrice(int product) {
    for (const auto [pack, tier] : kPackTiers)
        if (pack == product) return priceTiers::kYuan[tier];
    return 0;
}

std::optional<int> priceLevel(int price) {
    if (const std::optional<std::size_t> tier = priceTiers::tierOf(price)) return kPriceLevels[*tier];
    return std::nullopt;
}

/// The tier's amount, doubled on its first purchase, as the store has always multiplied it.
int tierAmount(bool first, int base) {
    const float factor = first ? 2.0f : 1.0f;
    return whole::of(factor * static_cast<float>(base));
}
int tierAmount(const Tier& tier, int base) { return tierAmount(tier.isFirst(), base); }

/// A table that could not be made holds no order: the crediting's insert into it then fails its commit, and the next
/// purchase makes it again.
void ensureOrdersTable() { notActedOn(PackGrants::ensureTable(), "retried"); }

/// Whether the order was credited already; nothing when the save could not be read.
std::optional<bool> orderCredited(const std::string& orderId) {
    if (orderId.empty()) return false;
    ensureOrdersTable();
    const std::optional<sql::Rows> rows = sql::tryRead(sql::select(kOrdersTable, sql::equals("orderId", orderId)));
    if (!rows) return std::nullopt;
    return !rows->empty();
}

/// What the crediting has to tell once the save holds it.
struct Announcements {
    int packId = 0;
    int serverPackage = 0;
    bool explorerSupply = false;
    bool refreshStore = false;
};

/// The analytics' report of a tier bought: its key and the amount that it brought.
struct TierReport {
    CONSUME_KEY key;
    int amount;
};

/// What a purchase was worth and what it brought.
struct Sale {
    int price = 0;
    int reportIndex = 0;  ///< into the tier amounts
    Announcements notices;
    std::optional<TierReport> tier;
    bool counted = true;  ///< whether the save took the purchase count
    bool written = true;  ///< whether the save took what the product brings
};

/// A pack, a supply or the adventure pass, all bought with money.
[[nodiscard]] Sale creditPack(const IapShopDataManage& store, int productType) {
    Sale sale{.price = packPrice(productType)};
    Announcements& notices = sale.notices;
    if (sale.price != 0) notices.packId = productType;
    if (productType == kOneTimeGiftPack) {
        const std::string bought = DataController::getOneTimeGiftBagId();
        const std::string id = std::to_string(kOneTimeGiftPack);
        sale.written = DataController::setOneTimeGiftBagId(bought.empty() ? id : bought + "_" + id);
    } else if (productType == kExplorerSupply) {
        sale.written = ExploreSupplyManager::getInstance()->setAdventurerIsPay(1);
        ExploreSupplyManager::getInstance()->refreshESVectorAndSort();
        notices.explorerSupply = true;
        sale.price = kOneTimePrice;
    } else if (productType == kAdventurePass) {
        AdventureLicenseManager::getInstance()->setAdventureLicenseIsPay(1);
        AdventureLicenseManager::getInstance()->updateAdventureData();
        sale.price = kOneTimePrice;
    }
    if (notices.packId != 0) {
        sale.counted = store.updatePackagePurchasedNumberById(std::to_string(notices.packId));
    } else if (GiftPackageManager::getInstance()->getPackageDataById(productType)) {
        // A server package: counted, and its goods owed, but no price of ours to report.
        notices.serverPackage = productType;
        sale.counted = GiftPackageManager::getInstance()->addPackagePurchasedNumberById(productType);
    }
    notices.refreshStore = true;
    return sale;
}

/// Gives what the product brings.
[[nodiscard]] Sale creditProduct(const IapShopDataManage& store, int productType) {
    const std::vector<int> tierAmounts = store.getIapNum();
    if (const Tier* tier = diamondTier(productType)) {
        const int amount = tierAmount(*tier, tierAmounts[static_cast<std::size_t>(tier->index)]);
        const bool written = tier->clearFirst() && GameController::addDiamond(amount);
        return {tier->price(), tier->index, {}, TierReport{static_cast<CONSUME_KEY>(tier->priceTier), amount},
                true,          written};
    }
    if (const Tier* coupons = couponTier(productType)) {
        const int amount = tierAmount(*coupons, tierAmounts[static_cast<std::size_t>(coupons->index)]);
        const bool written = coupons->clearFirst();
        return {coupons->price(),
                coupons->index,
                {},
                TierReport{static_cast<CONSUME_KEY>(coupons->priceTier), amount},
                true,
                written};
    }
    return creditPack(store, productType);
}

/// Adds the payment to the recharge total; false when the save did not take it.
[[nodiscard]] bool countPayment(const IapShopDataManage& store, const Sale& sale) {
    if (const std::optional<int> level = priceLevel(sale.price)) {
        const double value = store.priceOfLevel(*level);
        return GameController::setRechargeCumulativeAmount(GameController::getRechargeCumulativeAmount() +
                                                           static_cast<int>(value + 0.5));
    }
    return true;
}

/// Tells the channel of the payment.
void reportPayment(const IapShopDataManage& store, const Sale& sale, const std::string& orderId) {
    const std::vector<int> tierAmounts = store.getIapNum();
    channelView().reportPayment(sale.price, tierAmounts[static_cast<std::size_t>(sale.reportIndex)], orderId);
    logInfo("IapShopDataManage   playSuccess end dispatcher   1");
}

/// What a purchase changes in memory besides the save. Out of a run the town is read back from the save after a
/// refusal; in a run the counts wait in memory for the run's commit, so what the crediting counted there is taken back,
/// and the supply and the pass, which keep no run copy, are read again.
class HeldBefore {
public:
    void putBack() const {
        if (!inDungeon()) return;
        counts_.putBack();
        notActedOn(ExploreSupplyManager::getInstance()->readSqlData(TOLM_MODE_NORMAL), "loading");
        AdventureLicenseManager::getInstance()->readSqlData(TOLM_MODE_NORMAL);
        events::postValue(SET_DIAMOND_EVENT, GameController::DB_getDiamond(DataController::DB_NAME));
    }

private:
    CountsBefore counts_;
};

/// Notes the order as credited, with whether its pack is still owed; false when the save refused it.
[[nodiscard]] bool recordOrder(int productType, const std::string& orderId, const Announcements& notices) {
    const bool owesPack = notices.packId != 0 || notices.serverPackage != 0;
    // An order without an id cannot be recognised again; its pack is owed all the same.
    if (orderId.empty() && owesPack && !PackGrants::owe(productType)) return false;
    return orderId.empty() ||
           sql::run(sql::insert(kOrdersTable,
                                {{"orderId", orderId}, {"productType", productType}, {"packGranted", !owesPack}}));
}

/// The platform has taken a payment whose purchase waits for the restore. A restore of several orders that all wait
/// tells it once while its box stands.
void tellPaymentWaits() {
    static auto* const told = new Notice;
    if (told->showing()) return;
    *told = notices().tell(localText(IapShopDataManage::kPaymentWaitsText));
}

void announce(const Announcements& notices) {
    if (notices.explorerSupply) events::post("EXPLORER_SUPPLY_LAYER_REFRESH");
    if (notices.packId != 0) events::postValue("IAP_SENT_REWARD", notices.packId);
    if (notices.serverPackage != 0) events::postValue("IAP_WEB_PACKAGE_SENT_REWARD", notices.serverPackage);
    if (notices.packId != 0 || notices.serverPackage != 0) PackGrants::getInstance()->grantOwed();
    if (notices.refreshStore) events::post("IAP_REFRESH_LAYER");
    events::post("IAP_TIPS_LAYER_CLOSE");
}

}  // namespace

bool IapShopDataManage::isOrderCredited(const std::string& orderId) { return orderCredited(orderId).value_or(false); }

bool IapShopDataManage::readyToBuy(int productType) {
    // The platform takes the payment before the save is asked to keep what it bought, and a tier's bonus stands on its
    // first-purchase flag: a purchase is begun only while the save can be read and written, so that another program
    // that holds it, against the reads or with a write of its own under way, refuses the purchase before it is paid.
    sql::Transaction asking;
    if (!saveCycle::openedOrTold(asking)) {
        logInfo("The purchase of product {} is not begun: another program holds the save", productType);
        return false;
    }
    asking.abandon();
    return true;
}

void IapShopDataManage::playSuccess(int productType, std::int64_t purchaseTime, const std::string& orderId,
                                    std::function<void(bool)> onSettled) {
    const auto settle = [onSettled](bool finished) {
        if (onSettled) onSettled(finished);
    };
    logInfo("IapShopDataManage   playSuccess start dispatcher   0");
    // What was given and what a tier brings are decided on the save as it stands, and the coupon service is asked to
    // credit a tier only while the save can keep what it brings. While another program holds the save, against the
    // reads or with a write of its own under way, the order is left unfinished, to be delivered again by the restore,
    // and nothing is asked of the coupon service; the platform has taken the payment, and the player is told that it
    // waits.
    const Tier* coupons = couponTier(productType);
    std::optional<bool> alreadyCredited, firstOfTier;
    {
        sql::Transaction deciding;
        if (saveCycle::opened(deciding)) {
            alreadyCredited = orderCredited(orderId);
            firstOfTier = coupons ? coupons->knownFirst() : std::optional<bool>(false);
        }
        deciding.abandon();
    }
    if (!alreadyCredited || !firstOfTier) {
        logError("The purchase {} of product {} waits: another program holds the save", orderId, productType);
        tellPaymentWaits();
        events::post("IAP_TIPS_LAYER_CLOSE");
        return settle(false);
    }
    if (*alreadyCredited) {
        events::post("IAP_TIPS_LAYER_CLOSE");
        settle(true);
        // A pack whose goods were still owed when the game last ended is given now.
        return PackGrants::getInstance()->grantOwed();
    }
    if (!coupons) {
        return settle(credit(productType, purchaseTime, orderId));
    }
    // Coupons are kept by the web service, which keys the change by the order; the purchase counts as credited only
    // once the service has taken it, and the tier stays doubled until then.
    const int amount = tierAmount(*firstOfTier, tierAmounts[static_cast<std::size_t>(coupons->index)]);
    GameController::getInstance()->addCoupon(amount, orderId,
                                             [this, productType, purchaseTime, orderId, settle](bool changed) {
                                                 const bool credited = isOrderCredited(orderId);
                                                 // The platform has taken the payment: the order waits for the
                                                 // restore, as one that the save could not keep.
                                                 if (!changed && !credited) tellPaymentWaits();
                                                 if (!changed || credited) {
                                                     events::post("IAP_TIPS_LAYER_CLOSE");
                                                     return settle(changed);
                                                 }
                                                 settle(credit(productType, purchaseTime, orderId));
                                             },
                                             {});
}

bool IapShopDataManage::credit(int productType, std::int64_t purchaseTime, const std::string& orderId) {
    SoundController::PlaySoundWithType(kTradeSound);
    const HeldBefore before;
    Sale sale;
    sql::Transaction transaction;
    ensureOrdersTable();
    bool written = setPlayTime(purchaseTime);
    if (GameController::getIsFirstPay()) written = GameController::setIsFirstPay(false) && written;
    AchievementManager::getInstance()->doAchieveFirstPay();
    logInfo("IapShopDataManage   playSuccess start dispatcher   1");
    sale = creditProduct(*this, productType);
    written = countPayment(*this, sale) && sale.written && written;
    if (!written || !sale.counted || !recordOrder(productType, orderId, sale.notices)) transaction.abandon();
    if (!saveCycle::committed(transaction)) {
        logError("The purchase {} of product {} could not be saved; it stays unfinished", orderId, productType);
        before.putBack();
        // The platform has taken the payment: the order waits for the restore, so nothing is lost and the player must
        // not try again as if nothing had happened.
        tellPaymentWaits();
        return false;
    }

    // The payment is reported only once the save holds what it bought, so that an order delivered again after a
    // refusal is reported once.
    if (sale.tier) UMengUtil::pay_Crystal(orderId, sale.tier->key, 1, sale.tier->amount, productType);
    announce(sale.notices);
    if (sale.price != 0) reportPayment(*this, sale, orderId);
    if (successCallback) {
        const std::function<void()> onCredited = std::move(successCallback);
        successCallback = nullptr;
        onCredited();
    }
    if (lampIconCallback) lampIconCallback(true);
    return true;
}
