#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/web/GiftPackageData.h"

/// The server's packs as it last listed them, and how often each has been bought. A screen that shows one keeps it
/// while a new list replaces them.
class GiftPackageManager {
public:
    static GiftPackageManager* getInstance();

    /// The first with the id.
    std::shared_ptr<GiftPackageData> getPackageDataById(int id) const;
    /// How often the pack has been bought, whether or not it is still listed; 0 when never.
    int getPackagePurchasedNumberById(int id) const;
    /// The same as a screen shows it: as the save tells it now, or, while it cannot, as it last told it; nothing when
    /// it has not told the counts since the game started.
    std::optional<int> shownPackagePurchasedNumberById(int id) const;
    /// Counts one more purchase, in the purchase's commit; false when the save refused it.
    [[nodiscard]] bool addPackagePurchasedNumberById(int id);
    /// The price of a listed pack in the player's currency, as a whole number; 0 for an unlisted pack or a price level
    /// that the price table lacks.
    int getPackageRechargeAmountById(int id) const;  ///< The game never calls it.

    std::vector<std::shared_ptr<GiftPackageData>> packages;

private:
    /// The counts as the save last told them; none since the game started.
    mutable std::optional<std::string> countsLastRead_;
};
