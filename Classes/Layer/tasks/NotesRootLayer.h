#pragma once

#include "Layer/common/BaseLayer.h"

/// The notice board of tasks, achievements and ranks.
class NotesRootLayer : public BaseLayer {
public:
    static NotesRootLayer* create();
};
