#pragma once

#include "Layer/common/BaseLayer.h"

class ItemData;

/// The summary of a run from which the hero returns alive; it finishes the return.
class TotalLayer : public BaseLayer {
public:
    /// The item is the one that he returns by, if any.
    static TotalLayer* create(ItemData* item);
};
