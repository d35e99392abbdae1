#pragma once

#include "Layer/common/BaseLayer.h"

/// The board of announcements.
class AnnouncementLayer : public BaseLayer {
public:
    static AnnouncementLayer* create();
};
