#pragma once

#include <string>

/// Hands out the goods of every gift pack that has been paid for or claimed, exactly once, whichever screen is open.
/// Each such pack is a row of the credited orders whose goods are still owed; the goods and the mark that they were
/// given go into the save together. Goods that do not fit the bag stay owed and are offered again at the next chance.
class PackGrants {
public:
    /// Posted with the pack id once its goods have been given.
    static constexpr char kGrantedEvent[] = "IAP_PACK_GRANTED";

    static PackGrants* getInstance();

    /// Owes the goods of a pack that was paid for in the game; part of the caller's transaction, if it has one.
    static void owe(int packId);
    /// Offers the owed packs, one after another. Does nothing while one waits for room in the bag.
    void grantOwed();
    /// The pack whose goods are being offered; 0 when none is.
    int offering() const { return offeringPack_; }
    /// How many packs are owed.
    static int owedCount();

    /// Creates the table of credited orders when it is missing.
    static void ensureTable();
    static constexpr char kTable[] = "iap_credited_orders";

private:
    void finish(const std::string& orderId, int packId, int packType, bool granted);

    std::string offeringOrder_;
    int offeringPack_ = 0;
};
