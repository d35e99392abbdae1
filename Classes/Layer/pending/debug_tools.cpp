/*
 * Creating the test helper screen returns what notAvailable gives for it.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/debug/NewTestHelperLayer.h"

NewTestHelperLayer* NewTestHelperLayer::create() { return notAvailable<NewTestHelperLayer>(); }
