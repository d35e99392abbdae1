#pragma once

namespace desktop {

/// A purchase platform that takes no money. Each paid order is a file in a folder of its own, named by its order id
/// and holding its product and time, until the game finishes it; restoring hands every such file over again. The
/// setting "purchaseOutcome" makes each purchase "succeed" (the default), "cancel" or "refuse". Defining it finishes
/// the keeping of an order that a kill left whole beside its file, and removes one that it cut short.
void definePretendPurchases();

}  // namespace desktop
