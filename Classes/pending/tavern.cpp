#include "Layer/tavern/BarLayer.h"
#include "Layer/common/NotAvailable.h"

BarLayer* BarLayer::create(std::function<void()> onClose) { return notAvailable<BarLayer>(std::move(onClose)); }
