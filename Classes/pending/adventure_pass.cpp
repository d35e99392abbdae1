/*
 * Answers a request for the adventure licence screen through notAvailable(), with no action handed
 * over for when it closes.
 */
#include "Layer/achievements/AdventureLicenseLayer.h"
#include "Layer/common/NotAvailable.h"

AdventureLicenseLayer* AdventureLicenseLayer::create() { return notAvailable<AdventureLicenseLayer>(); }
