#include "map/objects/TreasureItem.h"

void TreasureItem::openIt(std::function<void(bool)>) {}
