#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The purchase platform of the application's platform part. It keeps each paid order unfinished until the game has
/// credited it and says so, and hands the unfinished ones over again when asked to restore them.
///
/// The platform answers a purchase twice: with the order, once paid (`purchaseDelivered`), and with one outcome that
/// ends the waiting (`purchaseOutcome`). Both arrive on the engine thread.
namespace purchases {

inline constexpr char kPlatformClass[] = "com/orvane/game/util/PurchaseUtil";

/// How a purchase ended, as the platform reports it. Other numbers name problems that this platform does not have.
enum Outcome { Succeeded = 0, Cancelled = 1, Refused = 5 };
/// Why a purchase was refused: the store declined the payment, it failed on its side, or an earlier order of the same
/// product is paid and not yet finished, so that the product is not sold again until that order is.
enum Refusal { Failed = 0, Declined = 5, Unfinished = 7 };

/// One outcome: of a purchase, or of each order handed over again, numbered 1, 2, ... within one restore.
struct PayStatusData {
    int result = Succeeded;
    int detail = 0;
    std::string orderId;
    int position = 0;
};

/// Asks the platform to sell a product (`ProductTypeTemp`) to a player of the web service; false when the platform
/// does not sell it.
bool buy(int productType, const std::string& webUserId = {});
/// The orders paid for and not yet finished.
int unfinishedCount();
/// Asks the platform to hand every unfinished order over again; each comes with an outcome.
void restoreAll();
/// Asks it to hand over one unfinished order again; false when it has no such order.
bool retry(const std::string& orderId, int position = 0);

/// Receives the outcome of each purchase; empty to stop.
void setOutcomeReceiver(std::function<void(const PayStatusData&)> receiver);

// Called by the platform.

/// An order is paid: credits it, and finishes it with the platform once the save holds the credit.
void purchaseDelivered(int productType, std::int64_t purchaseTime, const std::string& orderId);
void purchaseOutcome(int outcome, int detail = 0, const std::string& orderId = {}, int position = 0);

}  // namespace purchases
