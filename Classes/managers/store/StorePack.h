#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/RecordText.h"
#include "net/web/GiftPackageData.h"

namespace store {

/// How a pack is paid for.
enum class PackPrice {
    FirstCharge,  ///< a local pack of price type 0: nothing to pay, shown as the first-charge offer
    Diamonds,
    Money,
    Advert,
    Free,
    Coupons,
    Other,  ///< an unknown price type, which draws no price
};

/// A gift pack as the store's cards and popups describe it, whether from the store's own table or from the server's
/// list. The sale and the goods are read when it is made.
struct StorePack {
    bool server = false;
    int id = 0;
    int packType = 0;  ///< the "pack_type" of a local pack; 0 for a server pack
    PackPrice price = PackPrice::Other;
    /// Diamonds or coupons for those prices; the price level of a money pack.
    int amount = 0;
    int formerAmount = 0;  ///< 0 when there is none
    int limit = 0;         ///< 0 is no limit
    /// The purchases counted in the save, and those paid whose goods wait to be given. Those of the save are as it
    /// last told them while it cannot be read just now, and left out where it has told none since the game started.
    int purchased = 0;
    bool purchasedTold = true;
    int petId = 0;
    std::vector<records::Goods> goods;
    engine::Table row;                            ///< a local pack's row
    std::shared_ptr<GiftPackageData> serverPack;  ///< a server pack

    /// The local pack of that id; none when the table lacks it.
    static std::optional<StorePack> local(int id);
    static StorePack fromServer(std::shared_ptr<GiftPackageData> pack);
    /// The local pack of that id, else the listed server pack; none when neither has it.
    static std::optional<StorePack> find(int id);

    /// Whether another purchase is allowed. A free server pack without a limit is never on sale.
    bool onSale() const;
    /// The purchases left; never below 0.
    int left() const { return limit > purchased ? limit - purchased : 0; }
    /// What is left of a limited pack stands on purchases that the save has not told: a screen shows nothing of it.
    bool leftUntold() const { return limit != 0 && !purchasedTold; }
    std::string rewardText() const { return records::rewardText(goods); }
    /// The bag places that the goods take: one for each piece of equipment, one for any other goods.
    int bagSlots() const;
    /// The goods that the server sent without an id, or that the tables cannot make, are left out.
    static bool makesGoods(int goodsId);
};

/// The text of a price level in the player's currency, after its sign ("$4.99"); empty when the table lacks the level.
std::string priceLevelText(int level);
/// The sign of the player's currency.
const char* currencySign();

}  // namespace store
