#pragma once

#include <string>

/// Hands out the goods of every gift pack that has been paid for or claimed, exactly once, whichever screen is open.
/// Each such pack is a row of the credited orders whose goods are still owed; once its pack is listed, the mark that
/// they were given and the goods owed go into the save together, and the goods wait with the other goods owed
/// (`managers/owed/OwedGoods`). Goods that do not fit the bag stay owed, even when the player lets them go, and are
/// offered again at the next chance.
class PackGrants {
public:
    /// Posted with the pack id once its goods have been given.
    static constexpr char kGrantedEvent[] = "IAP_PACK_GRANTED";

    static PackGrants* getInstance();

    /// Owes the goods of a pack that was paid for in the game; part of the caller's transaction, if it has one.
    [[nodiscard]] static bool owe(int packId);
    /// Owes the goods of the packs that are listed, and offers the goods owed, one after another. Offers nothing while
    /// one waits for room in the bag.
    void grantOwed();
    /// The pack whose goods are being offered; 0 when none is.
    int offering() const;
    /// How many packs are owed.
    static int owedCount();

    /// Creates the table of credited orders when it is missing.
    [[nodiscard]] static bool ensureTable();
    static constexpr char kTable[] = "iap_credited_orders";
};
