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

/// How a purchase ended, as the platform reports it.
enum Outcome { Succeeded = 0, Cancelled = 1, Refused = 2 };

/// Asks the platform to sell a product (`ProductTypeTemp`).
void buy(int productType);
/// The orders paid for and not yet finished.
int unfinishedCount();
/// Asks the platform to hand every unfinished order over again.
void restoreAll();
/// Asks it to hand over one unfinished order again.
void retry(const std::string& orderId);

/// Receives the outcome of each purchase; empty to stop.
void setOutcomeReceiver(std::function<void(Outcome)> receiver);

// Called by the platform.

/// An order is paid: credits it, and finishes it with the platform once the save holds the credit.
void purchaseDelivered(int productType, std::int64_t purchaseTime, const std::string& orderId);
void purchaseOutcome(int outcome);

}  // namespace purchases
