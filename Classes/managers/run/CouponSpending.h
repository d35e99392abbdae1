#pragma once

#include <functional>
#include <map>
#include <string>

#include "state/WebServices.h"

/// What coupons buy. The numbers are stored with each spend.
enum class CouponPurchase {
    DiamondExchange = 1,  ///< detail: the diamonds, bonus included
    StorePack = 2,        ///< detail: "server:" or "local:" and the pack id
    Costume = 3,          ///< detail: the costume ids, as the wardrobe lists them
    TaskReplacement = 4,  ///< detail: the task's type, ':', its id
    Relic = 5,  ///< detail: the relic and the chosen goods (`relicSpendDetail`); given: the row of the goods owed
    SlotMachinePlay = 6,  ///< detail: the number of plays
    Revival = 7,          ///< detail: nothing; the hero rises on the screen that asked
};

/// The detail of a store pack bought for coupons: which list it is of, and its id.
inline constexpr char kServerPackDetail[] = "server:", kLocalPackDetail[] = "local:";
inline std::string couponPackDetail(bool server, int packId) {
    return (server ? kServerPackDetail : kLocalPackDetail) + std::to_string(packId);
}

/// The detail of a relic's goods: the relic's text ("difficulty;floor;serial", which names one relic for good), '|',
/// and the goods chosen as a reward text. An older save's detail holds the goods alone.
inline constexpr char kRelicDetailMark = '|';
inline std::string relicSpendDetail(const std::string& relicText, const std::string& rewards) {
    return relicText + kRelicDetailMark + rewards;
}
/// The goods that a relic's spend bought, as a reward text.
inline std::string relicGoodsOf(const std::string& detail) {
    const std::size_t mark = detail.find(kRelicDetailMark);
    return mark == std::string::npos ? detail : detail.substr(mark + 1);
}
/// The relic that a relic's spend bought from; empty for an older save's spend, which does not say.
inline std::string relicOf(const std::string& detail) {
    const std::size_t mark = detail.find(kRelicDetailMark);
    return mark == std::string::npos ? std::string() : detail.substr(0, mark);
}

/// The detail of a task's replacement: the task's list and its id.
inline std::string taskReplacementDetail(int type, const std::string& taskId) {
    return std::to_string(type) + ":" + taskId;
}

/// Whether the coupons that the web service holds pay for a price, as far as the game knows them.
enum class [[nodiscard]] CouponsHeld{Enough, TooFew, Unknown};
/// Compares a price with the balance that the service last told, and asks it for a fresh one. While its last answer
/// told none (it is down, or answers an error or no count) or none has come yet, the game does not know whether the
/// player holds enough: nothing is spent on it, nor is the player sent to buy coupons that they may hold. They are
/// told then that the service does not answer, and may try again once it has; `onToldOk` follows that notice.
CouponsHeld couponsHeldFor(int price, std::function<void()> onToldOk = {});

/// A spend of coupons that the web service keeps, and what it buys.
struct CouponSpend {
    CouponPurchase purchase;
    int coupons = 0;
    std::string detail;
};

/// What became of a spend, told once it is in the save.
struct [[nodiscard]] CouponSpendOutcome {
    enum [[nodiscard]] Result{
        Given,     ///< the coupons are taken and the goods are in the save
        Refused,   ///< the service took nothing
        NotSaved,  ///< the device could not hold it; the player has been told, and nothing more happens in this game
        Held,      ///< another program held the save, as the spend was to be decided or its goods kept; the player has
                   ///< been told, and nothing more happens in this game
        Undone,    ///< the goods could no longer be given, and the coupons go back to the player
        Unanswered,  ///< no answer came: the spend stays owed, and the next town asks again
    };
    Result result = Refused;
    /// What the goods came to, where the screen needs it: the new task's id, the slot machine's results.
    std::string given;
    /// The purchase is made, though its goods are not in the save yet: the service may have taken the coupons (no
    /// answer came, or the save could not hold the goods), or a spend made before it that waits so has paid for it
    /// already. Its goods come at the next start.
    bool goodsWait = false;
};

/// Spends the coupons that the web service keeps, so that nothing paid is lost. A spend is written into the save as
/// owed, under an id of its own, before the service is asked; the service's answer brings the goods and the end of the
/// debt into the save in one commit. A spend whose answer never came stays owed and is asked again, with the same id,
/// when the town next opens: the service answers a repeat as it answered the first time, so the goods come once.
class CouponSpending {
public:
    using Settled = std::function<void(const CouponSpendOutcome&)>;

    static CouponSpending& get();

    /// Asks the player to confirm, writes the spend as owed and asks the service. `onSettled` hears the outcome once it
    /// is in the save, or that no answer came. `onCancel` follows a refusal to confirm.
    void spend(const CouponSpend& spend, Settled onSettled, std::function<void()> onCancel = {});
    /// Asks the service again about every spend still owed, and gives back the coupons of those undone.
    void settleOwed();
    /// Before a save of the same player replaces this one (a download from the cloud), writes into that file the
    /// spends that the service may have taken and that are not settled yet, so that the next game still settles them
    /// once. False when the file could not take them: the save must not be replaced then.
    [[nodiscard]] static bool keepUnsettledIn(const std::string& fileName);

    /// The spends, settled or not, by state: owed until the service answers, then given, or undone and given back.
    static constexpr char kTable[] = "coupon_spends";
    enum State { kOwed = 0, kGiven = 1, kGivingBack = 2, kGivenBack = 3 };
    /// The id under which the coupons of an undone spend go back.
    static std::string givingBackId(const std::string& spendId) { return spendId + "-back"; }

private:
    void ask(const std::string& spendId, int coupons);
    void answered(const std::string& spendId, WebServices::CouponAnswer answer);
    void giveBack(const std::string& spendId, int coupons);

    /// A screen waiting for its spend, and what the spend buys.
    struct Waiting {
        Settled onSettled;
        CouponPurchase purchase = CouponPurchase::DiamondExchange;
    };
    /// The screens waiting for their spends, by spend id.
    std::map<std::string, Waiting> waiting_;
};

inline CouponSpending& couponSpending() { return CouponSpending::get(); }
