#pragma once

#include "Layer/common/SlideInUILayer.h"

/// The dialogue of an event. The id 0 asks for the event of the cell.
class EventLayer : public SlideInUILayer {
public:
    static EventLayer* create(engine::Vec2 cell, int eventId);
};
